/*
 * Turns a key press into the one byte that the key rules judge: keys that never type are ruled out
 * first, Backspace and Enter are known by key code, and the rest go by the event's text. Ctrl with
 * a letter is worked out from the key code only when the event has no text.
 */
#include "ui/TypedKey.h"

#include <QKeyEvent>

#include "entry/KeyRules.h"
#include "platform/text/CodePage1251.h"

namespace vd {

namespace {

constexpr unsigned char kRefused = 0;

bool TypesNoCharacter(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
    case Qt::Key_Escape:
      return true;
    default:
      return false;
  }
}

std::optional<unsigned char> ControlCharacter(const QKeyEvent& event) {
  const int key = event.key();
  if ((event.modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) {
    // Ctrl+V gives 86 - 65 + 1 = 22.
    return static_cast<unsigned char>(key - Qt::Key_A + 1);
  }
  return std::nullopt;
}

}  // namespace

std::optional<unsigned char> TypedKey(const QKeyEvent& event) {
  if (TypesNoCharacter(event)) return std::nullopt;
  switch (event.key()) {
    case Qt::Key_Backspace:
      return kKeyBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kKeyEnter;
    default:
      break;
  }
  // Counted in whole code points, so a character stored as a surrogate pair is one code, not
  // several.
  const QList<uint> codes = event.text().toUcs4();
  if (codes.isEmpty()) return ControlCharacter(event);
  if (codes.size() > 1) return kRefused;
  const int byte = Cp1251Byte(static_cast<char32_t>(codes.front()));
  return byte < 0 ? kRefused : static_cast<unsigned char>(byte);
}

}  // namespace vd

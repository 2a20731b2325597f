#include "ui/TypedKey.h"

#include <QKeyEvent>

#include "platform/CodePage1251.h"

namespace vd {

namespace {

bool TypesNoCharacter(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
      return true;
    default:
      break;
  }
  const Qt::KeyboardModifiers mods = event.modifiers();
  return (mods & Qt::AltModifier) && !(mods & Qt::ControlModifier);
}

std::optional<unsigned char> ControlCharacter(const QKeyEvent& event) {
  const int key = event.key();
  if ((event.modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) {
    return static_cast<unsigned char>(key - Qt::Key_A + 1);
  }
  return std::nullopt;
}

}  // namespace

std::optional<unsigned char> TypedKey(const QKeyEvent& event) {
  if (TypesNoCharacter(event)) return std::nullopt;
  const QString text = event.text();
  if (text.isEmpty()) return ControlCharacter(event);
  const char32_t code = text.toUcs4().value(0);
  const int byte = Cp1251Byte(code);
  return byte < 0 ? 0 : static_cast<unsigned char>(byte);
}

}  // namespace vd

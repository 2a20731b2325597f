#include "settings/HeatingFile.h"

#include <array>

#include "platform/files/StringList.h"
#include "platform/text/Utf8.h"

namespace vd {

namespace {

constexpr int kLines = 4;

// The file holds a character per byte; the lines come back in UTF-8.
std::size_t Characters(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); ++count) NextCodePoint(text, pos);
  return count;
}

std::array<std::string*, kLines> Fields(THeatingTexts& texts) {
  return {&texts.Laying, &texts.AmbientC, &texts.Derating, &texts.Device};
}

}  // namespace

std::optional<THeatingTexts> LoadHeatingTexts() noexcept {
  try {
    TStringList list;
    // One character more than taken tells a longer line from one of the longest length.
    list.LoadFromFile(kHeatingFile,
                      TReadLimit{.lines = kLines, .lineChars = kHeatingLineChars + 1});
    if (list.Count() < kLines) return std::nullopt;
    THeatingTexts texts;
    int line = 0;
    for (std::string* field : Fields(texts)) {
      *field = list.Get(line++);
      if (Characters(*field) > kHeatingLineChars) return std::nullopt;
    }
    return texts;
  } catch (...) {
    return std::nullopt;
  }
}

void SaveHeatingTexts(const THeatingTexts& texts) {
  THeatingTexts copy = texts;
  TStringList list;
  for (const std::string* field : Fields(copy)) list.Add(*field);
  list.SaveToFile(kHeatingFile);
}

}  // namespace vd

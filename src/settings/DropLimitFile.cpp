#include "settings/DropLimitFile.h"

#include "platform/files/StringList.h"

namespace vd {

std::optional<std::string> LoadDropLimitText() noexcept {
  try {
    TStringList list;
    // One character more than taken tells a longer line from one of the longest length.
    list.LoadFromFile(kDropLimitFile, TReadLimit{.lines = 1, .lineChars = kDropLimitLineChars + 1});
    if (list.Count() == 0) return std::nullopt;
    std::string line = list.Get(0);
    if (line.size() > kDropLimitLineChars) return std::nullopt;
    return line;
  } catch (...) {
    return std::nullopt;
  }
}

void SaveDropLimitText(const std::string& text) {
  TStringList list;
  list.Add(text);
  list.SaveToFile(kDropLimitFile);
}

TDropLimit StoredDropLimit() {
  if (const std::optional<std::string> text = LoadDropLimitText()) {
    if (std::optional<TDropLimit> limit = TDropLimit::FromText(*text)) return *limit;
  }
  return *TDropLimit::FromText(kDefaultDropLimit);
}

}  // namespace vd

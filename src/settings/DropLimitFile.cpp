#include "settings/DropLimitFile.h"

#include "platform/files/StringList.h"

namespace vd {

std::optional<std::string> LoadDropLimitText() noexcept {
  try {
    TStringList list;
    // A percentage is a few characters; a file that holds more is no limit of ours.
    list.LoadFromFile(kDropLimitFile, TReadLimit{.lines = 1, .lineChars = 64});
    if (list.Count() == 0) return std::nullopt;
    return list.Get(0);
  } catch (...) {
    return std::nullopt;
  }
}

void SaveDropLimitText(const std::string& text) {
  TStringList list;
  list.Add(text);
  list.SaveToFile(kDropLimitFile);
}

}  // namespace vd

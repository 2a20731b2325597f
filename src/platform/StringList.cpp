#include "platform/StringList.h"

#include <utility>

#include "platform/CodePage1251.h"
#include "platform/FileBytes.h"
#include "platform/PlatformError.h"

namespace vd {

namespace {

constexpr std::string_view kLineBreak = "\r\n";

std::vector<std::string> SplitLines(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

}  // namespace

void TStringList::LoadFromFile(const std::string& name) { LoadFromBytes(ReadFileBytes(name)); }

void TStringList::LoadFromBytes(std::string_view bytes) {
  lines_ = SplitLines(DecodeCp1251(bytes.substr(0, bytes.find('\0'))));
}

void TStringList::SaveToFile(const std::string& name) const {
  ReplaceFileBytes(name, EncodeCp1251(GetTextStr()));
}

const std::string& TStringList::Get(int index) const {
  if (index < 0 || index >= Count()) throw ListIndexError(index);
  return lines_[static_cast<std::size_t>(index)];
}

void TStringList::Add(std::string line) { lines_.push_back(std::move(line)); }

void TStringList::Clear() noexcept { lines_.clear(); }

int TStringList::Count() const noexcept { return static_cast<int>(lines_.size()); }

std::string TStringList::GetTextStr() const {
  std::string text;
  for (const auto& line : lines_) {
    text += line;
    text += kLineBreak;
  }
  return text;
}

void TStringList::SetTextStr(std::string_view text) { lines_ = SplitLines(text); }

}  // namespace vd

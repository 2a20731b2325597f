#include "platform/text/LineCollector.h"

#include <algorithm>

#include "platform/text/CodePage1251.h"

namespace vd {

namespace {

// find_first_of("\r\n") without its general-purpose set lookup: a file of empty lines calls this
// once per byte.
std::size_t FindBreak(std::string_view text, std::size_t pos) {
  for (; pos < text.size(); ++pos) {
    if (text[pos] == '\r' || text[pos] == '\n') return pos;
  }
  return std::string_view::npos;
}

}  // namespace

TLineCollector::TLineCollector(std::string& chars, std::vector<std::size_t>& ends,
                               std::size_t maxLines, std::size_t maxLineChars, bool decode)
    : chars_(chars),
      ends_(ends),
      maxLines_(maxLines),
      maxLineChars_(maxLineChars),
      decode_(decode) {}

bool TLineCollector::Take(std::string_view piece) {
  std::size_t pos = 0;
  if (crPending_ && !piece.empty()) {
    crPending_ = false;
    if (piece.front() == '\n') pos = 1;
  }
  while (pos < piece.size() && !Complete()) {
    const std::size_t end = FindBreak(piece, pos);
    if (end != pos) AppendToLine(piece.substr(pos, end - pos));
    if (end == std::string_view::npos) break;
    EndLine();
    pos = end + 1;
    if (piece[end] == '\r') {
      if (pos == piece.size()) {
        crPending_ = true;
      } else if (piece[pos] == '\n') {
        ++pos;
      }
    }
  }
  return !Complete();
}

void TLineCollector::Finish() {
  if (lineChars_ > 0 && ends_.size() < maxLines_) EndLine();
}

// Every line wanted is in, or the last one wanted has all the characters kept of it: the rest of
// that line would be dropped anyway.
bool TLineCollector::Complete() const noexcept {
  return ends_.size() >= maxLines_ ||
         (ends_.size() + 1 == maxLines_ && lineChars_ > 0 && lineChars_ >= maxLineChars_);
}

void TLineCollector::AppendToLine(std::string_view piece) {
  const std::size_t room = maxLineChars_ - std::min(lineChars_, maxLineChars_);
  const std::string_view kept = piece.substr(0, room);
  if (decode_) {
    AppendDecodedCp1251(chars_, kept);
  } else {
    chars_ += kept;
  }
  lineChars_ += piece.size();
}

void TLineCollector::EndLine() {
  ends_.push_back(chars_.size());
  lineChars_ = 0;
}

}  // namespace vd

/*
 * Keeps lines as one character buffer plus end offsets. Loading and SetTextStr cut their input
 * into a temporary list and move it in as the last step, so an exception on the way leaves the old
 * lines in place. Saving goes the other way: GetTextStr joins the lines, and the encoded result
 * replaces the file.
 */
#include "platform/files/StringList.h"

#include <new>
#include <stdexcept>
#include <utility>

#include "platform/files/FileBytes.h"
#include "platform/number/PlatformError.h"
#include "platform/text/CodePage1251.h"
#include "platform/text/LineCollector.h"

namespace vd {

namespace {

constexpr std::string_view kLineBreak = "\r\n";

// Without a NUL, find gives npos and the whole text comes back, so a shorter result means a NUL
// was found.
std::string_view BeforeNul(std::string_view text) { return text.substr(0, text.find('\0')); }

}  // namespace

void TStringList::LoadFromFile(const std::string& name, TReadLimit limit) {
  TStringList read;
  try {
    TLineCollector lines(read.chars_, read.ends_, limit.lines, limit.lineChars, true);
    ReadFileChunks(name, [&lines](std::string_view chunk) {
      const std::string_view text = BeforeNul(chunk);
      // Take runs first, so the characters before a NUL are handed over before the size comparison
      // ends the reading.
      return lines.Take(text) && text.size() == chunk.size();
    });
    lines.Finish();
  } catch (const std::bad_alloc&) {
    // A file too large for memory is one that cannot be opened: the message names the file,
    // not the allocator.
    throw FileOpenError(name);
  } catch (const std::length_error&) {
    // A string or vector asked to grow past its maximum size throws this instead of bad_alloc.
    throw FileOpenError(name);
  }
  *this = std::move(read);
}

void TStringList::LoadFromBytes(std::string_view bytes) {
  TStringList read;
  TLineCollector lines(read.chars_, read.ends_, TReadLimit{}.lines, TReadLimit{}.lineChars, true);
  lines.Take(BeforeNul(bytes));
  lines.Finish();
  *this = std::move(read);
}

void TStringList::SaveToFile(const std::string& name) const {
  ReplaceFileBytes(name, EncodeCp1251(GetTextStr()));
}

std::string TStringList::Get(int index) const {
  if (index < 0 || index >= Count()) throw ListIndexError(index);
  const auto line = static_cast<std::size_t>(index);
  const std::size_t start = line == 0 ? 0 : ends_[line - 1];
  return chars_.substr(start, ends_[line] - start);
}

void TStringList::Add(std::string_view line) {
  // Breaks inside line are not looked for: "a\r\nb" counts as one line here but comes back as two
  // after a save and a load.
  chars_ += line;
  ends_.push_back(chars_.size());
}

void TStringList::Clear() noexcept {
  chars_.clear();
  ends_.clear();
}

int TStringList::Count() const noexcept { return static_cast<int>(ends_.size()); }

std::string TStringList::GetTextStr() const {
  std::string text;
  text.reserve(chars_.size() + ends_.size() * kLineBreak.size());
  std::size_t start = 0;
  for (const std::size_t end : ends_) {
    text.append(chars_, start, end - start);
    text += kLineBreak;
    start = end;
  }
  return text;
}

void TStringList::SetTextStr(std::string_view text) {
  TStringList cut;
  TLineCollector lines(cut.chars_, cut.ends_, TReadLimit{}.lines, TReadLimit{}.lineChars, false);
  lines.Take(BeforeNul(text));
  lines.Finish();
  *this = std::move(cut);
}

}  // namespace vd

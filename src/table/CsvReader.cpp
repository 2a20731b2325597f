#include "table/CsvReader.h"

#include <array>
#include <cstddef>

#include "table/TableFileError.h"
#include "table/TableMessages.h"

namespace vd {

namespace {

bool IsBreak(char c) noexcept { return c == '\r' || c == '\n'; }

// The header's most frequent separator outside quotes; blank lines before it do not count.
char DetectSeparator(std::string_view text) noexcept {
  constexpr std::array<char, 3> kCandidates{';', '\t', ','};
  std::array<std::size_t, 3> counts{};
  bool quoted = false;
  const std::size_t start = text.find_first_not_of("\r\n");
  for (const char c : text.substr(start == std::string_view::npos ? text.size() : start)) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (IsBreak(c)) break;
    for (std::size_t i = 0; i < kCandidates.size(); ++i) counts[i] += c == kCandidates[i];
  }
  std::size_t best = 0;
  for (std::size_t i = 1; i < kCandidates.size(); ++i) {
    if (counts[i] > counts[best]) best = i;
  }
  return kCandidates[best];
}

class CsvScanner {
 public:
  CsvScanner(std::string_view text, char separator) noexcept : text_(text), separator_(separator) {}

  std::vector<TCsvRecord> Records() {
    std::vector<TCsvRecord> records;
    while (pos_ < text_.size()) {
      TCsvRecord record;
      record.Line = line_;
      ReadRecord(record.Fields);
      const bool blank = record.Fields.size() == 1 && record.Fields[0].empty();
      if (!blank) records.push_back(std::move(record));
    }
    return records;
  }

 private:
  void ReadRecord(std::vector<std::string>& fields) {
    for (;;) {
      fields.push_back(Peek() == '"' ? QuotedField() : PlainField());
      if (Peek() != separator_ || AtEnd()) break;
      ++pos_;
    }
    SkipBreak();
  }

  std::string PlainField() {
    const std::size_t start = pos_;
    while (!AtEnd() && text_[pos_] != separator_ && !IsBreak(text_[pos_])) ++pos_;
    return Checked(std::string(text_.substr(start, pos_ - start)));
  }

  std::string QuotedField() {
    const long startLine = line_;
    ++pos_;
    std::string field;
    for (;;) {
      if (AtEnd()) throw ETableFileError(startLine, std::string(kUnclosedQuote));
      const char c = text_[pos_];
      if (c == '"') {
        if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
          field += '"';
          pos_ += 2;
          continue;
        }
        ++pos_;
        break;
      }
      if (c == '\n' || (c == '\r' && (pos_ + 1 == text_.size() || text_[pos_ + 1] != '\n'))) {
        ++line_;
      }
      field += c;
      ++pos_;
      // Checked as it grows, so that a quote never closed cannot gather the whole file first.
      if (field.size() > kMaxFieldCharacters * 4) Checked(field);
    }
    if (!AtEnd() && text_[pos_] != separator_ && !IsBreak(text_[pos_])) {
      throw ETableFileError(line_, std::string(kAfterClosingQuote));
    }
    return Checked(std::move(field));
  }

  // UTF-8: every character has exactly one byte that is no continuation byte.
  std::string Checked(std::string field) const {
    std::size_t characters = 0;
    for (const char c : field) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    if (characters > kMaxFieldCharacters) {
      throw ETableFileError(line_, std::string(kFieldTooLong));
    }
    return field;
  }

  void SkipBreak() noexcept {
    if (AtEnd()) return;
    if (text_[pos_] == '\r') ++pos_;
    if (!AtEnd() && text_[pos_] == '\n') ++pos_;
    ++line_;
  }

  bool AtEnd() const noexcept { return pos_ >= text_.size(); }
  char Peek() const noexcept { return AtEnd() ? '\0' : text_[pos_]; }

  std::string_view text_;
  char separator_;
  std::size_t pos_ = 0;
  long line_ = 1;
};

}  // namespace

TCsvDocument ReadCsv(std::string_view text) {
  TCsvDocument document;
  document.Separator = DetectSeparator(text);
  document.Records = CsvScanner(text, document.Separator).Records();
  return document;
}

}  // namespace vd

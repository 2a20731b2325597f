#include "table/file/CsvReader.h"

#include <array>
#include <cstddef>

#include "table/TableMessages.h"
#include "table/file/FormulaGuard.h"
#include "table/file/TableFileError.h"

namespace vd {

namespace {

bool IsBreak(char c) noexcept { return c == '\r' || c == '\n'; }

class CsvScanner {
 public:
  CsvScanner(std::string_view text, char separator) noexcept : text_(text), separator_(separator) {}

  void Records(const std::function<void(TCsvRecord&)>& take) {
    TCsvRecord record;
    while (pos_ < text_.size()) {
      record.Line = line_;
      record.Fields.clear();
      ReadRecord(record.Fields);
      const bool blank = record.Fields.size() == 1 && record.Fields[0].empty();
      if (!blank) take(record);
    }
  }

 private:
  void ReadRecord(std::vector<std::string>& fields) {
    for (;;) {
      // Each field costs a string even when empty: a line of nothing but separators must not
      // take gigabytes.
      if (fields.size() == kMaxCsvFields) {
        throw ETableFileError(line_, std::string(kTooManyFields));
      }
      fields.push_back(Peek() == '"' ? QuotedField() : PlainField());
      if (Peek() != separator_ || AtEnd()) break;
      ++pos_;
    }
    SkipBreak();
  }

  std::string PlainField() {
    const std::size_t start = pos_;
    while (!AtEnd() && text_[pos_] != separator_ && !IsBreak(text_[pos_])) ++pos_;
    return std::string(UnguardedCell(text_.substr(start, pos_ - start)));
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
    }
    if (!AtEnd() && text_[pos_] != separator_ && !IsBreak(text_[pos_])) {
      throw ETableFileError(line_, std::string(kAfterClosingQuote));
    }
    const std::string_view unguarded = UnguardedCell(field);
    if (unguarded.size() != field.size()) field.erase(0, 1);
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

// The header's most frequent separator outside quotes; blank lines before it do not count.
char DetectCsvSeparator(std::string_view text) noexcept {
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

void ForEachCsvRecord(std::string_view text, char separator,
                      const std::function<void(TCsvRecord&)>& take) {
  CsvScanner(text, separator).Records(take);
}

TCsvDocument ReadCsv(std::string_view text) {
  TCsvDocument document;
  document.Separator = DetectCsvSeparator(text);
  ForEachCsvRecord(text, document.Separator,
                   [&document](TCsvRecord& record) { document.Records.push_back(record); });
  return document;
}

}  // namespace vd

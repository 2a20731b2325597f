#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vd {

// One line of a table file as fields; a quoted field may span several lines of the file.
struct TCsvRecord {
  long Line = 0;  // the line of the file where the record starts
  std::vector<std::string> Fields;
};

struct TCsvDocument {
  char Separator = ';';
  std::vector<TCsvRecord> Records;  // lines with nothing on them are left out
};

// CSV as spreadsheets write it (RFC 4180 and practice): the separator is the one of ";",
// "," and tab that the first line holds most often outside quotes (";" when it holds none).
char DetectCsvSeparator(std::string_view text) noexcept;

// Gives each record of the text in turn, lines with nothing on them left out: fields in double
// quotes may hold separators, doubled quotes and line breaks; lines end in CR LF, LF or CR. A
// quote inside an unquoted field is taken as it stands. Each field is given as it was before
// the formula guard of CsvWriter.h. Fields are not bounded here: the caller knows which of them
// it keeps. Throws ETableFileError for an unclosed quote, text after a closing quote, or a record
// of more than kMaxCsvFields fields.
void ForEachCsvRecord(std::string_view text, char separator,
                      const std::function<void(TCsvRecord&)>& take);

// The whole text at once, with its separator detected.
TCsvDocument ReadCsv(std::string_view text);

}  // namespace vd

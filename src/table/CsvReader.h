#pragma once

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

// Reads CSV as spreadsheets write it (RFC 4180 and practice): the separator is the one of ";",
// "," and tab that the first line holds most often outside quotes (";" when it holds none);
// fields in double quotes may hold separators, doubled quotes and line breaks; lines end in
// CR LF, LF or CR. A quote inside an unquoted field is taken as it stands. Throws ETableFileError
// for an unclosed quote, text after a closing quote, or a field longer than kMaxFieldCharacters.
TCsvDocument ReadCsv(std::string_view text);

}  // namespace vd

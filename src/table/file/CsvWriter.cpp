#include "table/file/CsvWriter.h"

#include "table/file/FormulaGuard.h"

namespace vd {

TCsvWriter::TCsvWriter() : text_("\xEF\xBB\xBF") {}

void TCsvWriter::Field(std::string_view text) {
  if (!lineStart_) text_ += ';';
  lineStart_ = false;
  const std::string cell = GuardedCell(text);
  // A reader guesses the separator from the first line outside quotes: there, the other
  // separators that a user's column name may hold go in quotes too.
  const std::string_view special = firstLine_ ? ";\"\r\n,\t" : ";\"\r\n";
  if (cell.find_first_of(special) == std::string::npos) {
    text_ += cell;
    return;
  }
  text_ += '"';
  for (const char c : cell) {
    if (c == '"') text_ += '"';
    text_ += c;
  }
  text_ += '"';
}

void TCsvWriter::EndLine() {
  text_ += "\r\n";
  lineStart_ = true;
  firstLine_ = false;
}

}  // namespace vd

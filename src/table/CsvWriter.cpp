#include "table/CsvWriter.h"

#include "table/FormulaGuard.h"

namespace vd {

TCsvWriter::TCsvWriter() : text_("\xEF\xBB\xBF") {}

void TCsvWriter::Field(std::string_view text) {
  if (!lineStart_) text_ += ';';
  lineStart_ = false;
  const std::string cell = GuardedCell(text);
  if (cell.find_first_of(";\"\r\n") == std::string::npos) {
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
}

}  // namespace vd

#include "table/CsvWriter.h"

namespace vd {

TCsvWriter::TCsvWriter() : text_("\xEF\xBB\xBF") {}

void TCsvWriter::Field(std::string_view text) {
  if (!lineStart_) text_ += ';';
  lineStart_ = false;
  if (text.find_first_of(";\"\r\n") == std::string_view::npos) {
    text_ += text;
    return;
  }
  text_ += '"';
  for (const char c : text) {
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

#pragma once

#include <string>
#include <string_view>

namespace vd {

// CSV as a spreadsheet with Russian settings opens it as columns: UTF-8 with the byte order
// mark, ";" between fields, CR LF after each line; a field that holds ";", a quote or a line
// break goes in quotes with its quotes doubled; a text that a spreadsheet would take for a
// formula is guarded first (FormulaGuard.h). On the first line a field with "," or a tab is
// quoted as well, so that a reader that guesses the separator from that line finds ";".
class TCsvWriter {
 public:
  TCsvWriter();

  void Field(std::string_view text);
  void EndLine();

  const std::string& Text() const noexcept { return text_; }
  std::string Take() noexcept { return std::move(text_); }

 private:
  std::string text_;
  bool lineStart_ = true;
  bool firstLine_ = true;
};

}  // namespace vd

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vd {

// Cuts text into lines by the settings files' reading rules, one piece at a time, so that a file
// can be taken chunk by chunk: a CR at the end of one piece and an LF at the start of the next
// are one break. Lines go to the end of chars (their characters, without breaks) and ends (where
// each ends in chars). The caller cuts the text at its first NUL before handing it over.
class TLineCollector {
 public:
  // decode: the pieces are Windows-1251 bytes, else UTF-8 text taken as it is.
  TLineCollector(std::string& chars, std::vector<std::size_t>& ends, std::size_t maxLines,
                 std::size_t maxLineChars, bool decode);

  // Takes the next piece; false once every line wanted is known and no piece is needed any more.
  bool Take(std::string_view piece);
  // The text has ended: text after the last break becomes the last line.
  void Finish();

 private:
  bool Complete() const noexcept;
  void AppendToLine(std::string_view piece);
  void EndLine();

  std::string& chars_;
  std::vector<std::size_t>& ends_;
  std::size_t maxLines_;
  std::size_t maxLineChars_;
  bool decode_;
  std::size_t lineChars_ = 0;  // characters of the open line seen so far, kept or not
  bool crPending_ = false;  // the last piece ended in CR: an LF opening the next one belongs to it
};

}  // namespace vd

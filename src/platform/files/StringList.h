#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace vd {

// How much of a file a reader keeps: its first `lines` lines, each cut after `lineChars`
// characters. Reading stops as soon as those are known, so a long file costs no more than a short
// one. The default keeps everything.
struct TReadLimit {
  std::size_t lines = std::numeric_limits<std::size_t>::max();
  std::size_t lineChars = std::numeric_limits<std::size_t>::max();
};

// A list of text lines, read from and written to single-byte Windows-1251 files.
// Reading: the text ends at the first NUL byte; lines break at CR LF, a lone CR or a lone LF;
// a break at the very end adds no empty line. The file is read a chunk at a time and no further
// than the first NUL or the reader's limit. Writing: every line followed by CR LF, the whole file
// replaced at once (see ReplaceFileBytes), so a failed write leaves the old file exactly as it
// was. The lines are kept one after the other in one buffer, with one offset each.
class TStringList {
 public:
  // Replaces the lines with those of the file, as far as limit keeps them. "Cannot open file
  // <name>" when the file cannot be opened or read, or memory runs out while it is read; the
  // lines are then unchanged.
  void LoadFromFile(const std::string& name, TReadLimit limit = {});
  // The lines of a file's raw bytes: what LoadFromFile does once the file is read.
  void LoadFromBytes(std::string_view bytes);
  // "Cannot create file <name>" when the file cannot be written; the old file stays intact.
  void SaveToFile(const std::string& name) const;

  // "List index out of bounds (<index>)" outside 0..Count()-1.
  std::string Get(int index) const;
  void Add(std::string_view line);
  void Clear() noexcept;
  int Count() const noexcept;

  // Every line followed by CR LF; empty for an empty list.
  std::string GetTextStr() const;
  // Replaces the lines with those of text, cut by the reading rules.
  void SetTextStr(std::string_view text);

 private:
  std::string chars_;              // the characters of every line, without breaks
  std::vector<std::size_t> ends_;  // where each line ends in chars_
};

}  // namespace vd

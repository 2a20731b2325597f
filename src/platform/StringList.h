#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vd {

// A list of text lines, read from and written to single-byte Windows-1251 files.
// Reading: the text ends at the first NUL byte; lines break at CR LF, a lone CR or a lone LF;
// a break at the very end adds no empty line. Writing: every line followed by CR LF, the whole
// file replaced at once (a new file beside the target, flushed, then renamed over it), so a failed
// write leaves the old file exactly as it was.
class TStringList {
 public:
  // Replaces the lines with those of the file; "Cannot open file <name>" leaves them unchanged.
  void LoadFromFile(const std::string& name);
  // The lines of a file's raw bytes: what LoadFromFile does once the file is read.
  void LoadFromBytes(std::string_view bytes);
  // "Cannot create file <name>" when the file cannot be written; the old file stays intact.
  void SaveToFile(const std::string& name) const;

  // "List index out of bounds (<index>)" outside 0..Count()-1.
  const std::string& Get(int index) const;
  void Add(std::string line);
  void Clear() noexcept;
  int Count() const noexcept;

  // Every line followed by CR LF; empty for an empty list.
  std::string GetTextStr() const;
  // Replaces the lines with those of text, cut by the reading rules.
  void SetTextStr(std::string_view text);

 private:
  std::vector<std::string> lines_;
};

}  // namespace vd

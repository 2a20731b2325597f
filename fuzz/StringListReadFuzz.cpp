// Any bytes read as a settings file: no crash, no hang, and what the program would write back
// reads as the same lines. The same bytes handed over in small pieces (as a file is read, a chunk
// at a time) and kept under a limit give the first lines of the whole read, cut to the limit.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/StringList.h"
#include "platform/text/CodePage1251.h"
#include "platform/text/LineCollector.h"

namespace {

void CheckPiecesAndLimit(std::string_view bytes, const vd::TStringList& whole) {
  const auto setting = [&bytes](std::size_t i) {
    return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u;
  };
  const std::size_t piece = 1 + setting(0) % 7;
  const std::size_t maxLines =
      setting(1) % 8 == 7 ? std::numeric_limits<std::size_t>::max() : setting(1) % 8;
  const std::size_t maxChars =
      setting(2) % 6 == 5 ? std::numeric_limits<std::size_t>::max() : 1 + setting(2) % 6;

  const std::string_view text = bytes.substr(0, bytes.find('\0'));
  std::string chars;
  std::vector<std::size_t> ends;
  vd::TLineCollector lines(chars, ends, maxLines, maxChars, true);
  for (std::size_t pos = 0; pos < text.size(); pos += piece) {
    if (!lines.Take(text.substr(pos, piece))) break;
  }
  lines.Finish();

  const auto expectedCount =
      std::min<std::size_t>(static_cast<std::size_t>(whole.Count()), maxLines);
  if (ends.size() != expectedCount) std::abort();
  std::size_t start = 0;
  for (std::size_t i = 0; i < ends.size(); ++i) {
    const std::string kept =
        vd::EncodeCp1251(std::string_view(chars).substr(start, ends[i] - start));
    const std::string full = vd::EncodeCp1251(whole.Get(static_cast<int>(i)));
    if (kept != full.substr(0, std::min(full.size(), maxChars))) std::abort();
    start = ends[i];
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  vd::TStringList list;
  list.LoadFromBytes(bytes);

  const std::string text = list.GetTextStr();
  vd::TStringList again;
  again.LoadFromBytes(vd::EncodeCp1251(text));
  if (again.Count() != list.Count()) std::abort();
  for (int i = 0; i < list.Count(); ++i) {
    if (again.Get(i) != list.Get(i)) std::abort();
  }

  const std::string_view beforeNul = bytes.substr(0, bytes.find('\0'));
  if (vd::EncodeCp1251(vd::DecodeCp1251(beforeNul)) != beforeNul) std::abort();

  CheckPiecesAndLimit(bytes, list);
  return 0;
}

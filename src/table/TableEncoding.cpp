#include "table/TableEncoding.h"

#include <algorithm>

#include "platform/text/CodePage1251.h"
#include "platform/text/Utf8.h"
#include "table/TableFileError.h"
#include "table/TableMessages.h"

namespace vd {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kReplacementBytes = "\xEF\xBF\xBD";

// The line of the first ill-formed sequence, 0 when the text is well-formed UTF-8.
long FirstIllFormedLine(std::string_view bytes) noexcept {
  long line = 1;
  for (std::size_t pos = 0; pos < bytes.size();) {
    const std::size_t start = pos;
    if (bytes[pos] == '\n') ++line;
    if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
      ++pos;
      continue;
    }
    if (NextCodePoint(bytes, pos) == kReplacementCharacter &&
        bytes.substr(start, pos - start) != kReplacementBytes) {
      return line;
    }
  }
  return 0;
}

bool StartsWith(std::string_view bytes, std::string_view prefix) noexcept {
  return bytes.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::string DecodeTableBytes(std::string_view bytes) {
  if (StartsWith(bytes, "\xFF\xFE") || StartsWith(bytes, "\xFE\xFF")) {
    throw ETableFileError(0, std::string(kUtf16File));
  }
  if (StartsWith(bytes, kUtf8Mark)) {
    bytes.remove_prefix(kUtf8Mark.size());
    if (const long line = FirstIllFormedLine(bytes)) {
      throw ETableFileError(line, std::string(kBrokenUtf8));
    }
    return std::string(bytes);
  }
  if (FirstIllFormedLine(bytes) == 0) return std::string(bytes);
  return DecodeCp1251(bytes);
}

}  // namespace vd

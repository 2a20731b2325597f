#include "table/file/TableEncoding.h"

#include "platform/text/CodePage1251.h"
#include "platform/text/Utf8.h"
#include "table/TableMessages.h"
#include "table/file/TableFileError.h"

namespace vd {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kReplacementBytes = "\xEF\xBF\xBD";

// What the bytes hold as UTF-8: the line of the first ill-formed sequence (0 when there is
// none), and how many sequences of several bytes are well-formed and how many ill-formed. Lines
// end as the CSV reader ends them: CR LF, LF or CR.
struct TUtf8Survey {
  long FirstIllFormedLine = 0;
  std::size_t WellFormed = 0;
  std::size_t IllFormed = 0;
};

TUtf8Survey SurveyUtf8(std::string_view bytes) noexcept {
  TUtf8Survey survey;
  long line = 1;
  for (std::size_t pos = 0; pos < bytes.size();) {
    const std::size_t start = pos;
    const char c = bytes[pos];
    if (static_cast<unsigned char>(c) < 0x80) {
      const bool crLf = c == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n';
      line += (c == '\n' || c == '\r') && !crLf;
      ++pos;
      continue;
    }
    if (NextCodePoint(bytes, pos) == kReplacementCharacter &&
        bytes.substr(start, pos - start) != kReplacementBytes) {
      if (survey.FirstIllFormedLine == 0) survey.FirstIllFormedLine = line;
      ++survey.IllFormed;
    } else {
      ++survey.WellFormed;
    }
  }
  return survey;
}

bool StartsWith(std::string_view bytes, std::string_view prefix) noexcept {
  return bytes.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::string DecodeTableBytes(std::string_view bytes) {
  if (StartsWith(bytes, "\xFF\xFE") || StartsWith(bytes, "\xFE\xFF")) {
    throw ETableFileError(0, std::string(kUtf16File));
  }
  const bool marked = StartsWith(bytes, kUtf8Mark);
  if (marked) bytes.remove_prefix(kUtf8Mark.size());
  const TUtf8Survey survey = SurveyUtf8(bytes);
  if (survey.FirstIllFormedLine == 0) return std::string(bytes);
  if (marked) throw ETableFileError(survey.FirstIllFormedLine, std::string(kBrokenUtf8));
  // Windows-1251 gives well-formed pairs only by chance (a capital letter before "»" or "№"),
  // while a Cyrillic word in it is ill-formed UTF-8: a file that is mostly well-formed is UTF-8
  // with something else pasted into it, and no one encoding reads it right.
  if (survey.WellFormed > survey.IllFormed) {
    throw ETableFileError(survey.FirstIllFormedLine, std::string(kMixedUtf8));
  }
  return DecodeCp1251(bytes);
}

}  // namespace vd

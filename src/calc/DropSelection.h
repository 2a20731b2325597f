#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "calc/DropCalculation.h"
#include "calc/DropLimit.h"
#include "platform/number/DecimalSeparator.h"
#include "platform/number/NumberFormat.h"

namespace vd {

// Which conductor the run needs, and how long it may be, against an allowed drop. Every trial is
// the calculation of the main window with one input text replaced: the text is read as that input
// reads it (a cross-section as the drop-down box's text, a length as the numeric edit's Single)
// and goes through ComputeDrop, so the main window given the same text shows the same results.
// Texts are read and written in the format given, the user's when none is.

enum class TVerdict { vdWithin, vdExceeds, vdFailed };

// One trial request.
struct TTrial {
  std::string Text;  // the cross-section or length text tried
  TVerdict Verdict = TVerdict::vdFailed;
  TDropResults Results;  // unless vdFailed
  std::string Error;     // vdFailed: the platform's message (conversion or arithmetic error)
};

TTrial TrySection(const TDropInputs& request, std::string_view sectionText, const TDropLimit& limit,
                  TNumberFormat format = UserNumberFormat());
TTrial TryLength(const TDropInputs& request, std::string_view lengthText, const TDropLimit& limit,
                 TNumberFormat format = UserNumberFormat());

// The first item of the cross-section list whose trial is within the limit.
struct TSmallestSection {
  bool Found = false;  // false: no item is within, and Trial is the last item's
  TTrial Trial;
};
TSmallestSection FindSmallestSection(const TDropInputs& request, const TDropLimit& limit,
                                     TNumberFormat format = UserNumberFormat());

enum class TLengthReach {
  lrFound,      // Longest is within, Next (one step longer) is not
  lrNone,       // even the shortest length, Next, is not within
  lrBeyondCap,  // the cap itself, Longest, is within
};

// The longest length written with one decimal, at the request's cross-section.
struct TLongestLength {
  TLengthReach Reach = TLengthReach::lrNone;
  TTrial Longest;
  TTrial Next;
};
TLongestLength FindLongestLength(const TDropInputs& request, const TDropLimit& limit,
                                 TNumberFormat format = UserNumberFormat());
// The same search over trials that another judge gives their verdicts (a table's row judges a
// length by the drop from the source): tryLength runs the trial of a length text in `format`.
// The verdicts must turn from within to not within once as the length grows, as the drop does.
TLongestLength FindLongestLength(const std::function<TTrial(const std::string&)>& tryLength,
                                 TNumberFormat format);

// The whole answer for one request: its own verdict (from the request's stored drop), the smallest
// section and the longest length at the request's section.
struct TDropCheck {
  TVerdict Verdict = TVerdict::vdWithin;
  TSmallestSection Section;
  TLongestLength Length;
};
TDropCheck CheckDrop(const TDropInputs& request, const TDropResults& results,
                     const TDropLimit& limit, TNumberFormat format = UserNumberFormat());

// Lengths are tried in steps of 0.1 m from 0.1 m up to this cap.
inline constexpr long kLengthCapMetres = 100000;

// A length of `tenths` tenths of a metre as the user types it: "183,4", and "183" for a whole
// number, with the format's decimal separator.
std::string LengthText(long tenths, TNumberFormat format = UserNumberFormat());

}  // namespace vd

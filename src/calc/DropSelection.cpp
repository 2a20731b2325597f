#include "calc/DropSelection.h"

#include "calc/CrossSections.h"
#include "platform/number/FloatMath.h"
#include "platform/number/NumberText.h"
#include "platform/number/PlatformError.h"
#include "platform/text/Utf8.h"

namespace vd {

namespace {

constexpr long kTenthsPerMetre = 10;
constexpr long kCapTenths = kLengthCapMetres * kTenthsPerMetre;

// Runs one trial; the errors of the platform (a text that is no number, an arithmetic error) are
// the trial's outcome, as they would be the outcome of the main window's request.
template <class Change>
TTrial Try(const TDropInputs& request, std::string_view text, const TDropLimit& limit,
           Change change) {
  TTrial trial;
  trial.Text = text;
  try {
    TDropInputs inputs = request;
    change(inputs);
    trial.Results = ComputeDrop(inputs);
    trial.Verdict =
        limit.Admits(trial.Results.DropFraction) ? TVerdict::vdWithin : TVerdict::vdExceeds;
  } catch (const EPlatformError& error) {
    trial.Verdict = TVerdict::vdFailed;
    trial.Error = error.Message();
  }
  return trial;
}

bool Within(const TTrial& trial) { return trial.Verdict == TVerdict::vdWithin; }

}  // namespace

TTrial TrySection(const TDropInputs& request, std::string_view sectionText, const TDropLimit& limit,
                  TNumberFormat format) {
  return Try(request, sectionText, limit, [sectionText, format](TDropInputs& inputs) {
    inputs.Section = StoreDouble(StrToFloat(sectionText, format));
  });
}

TTrial TryLength(const TDropInputs& request, std::string_view lengthText, const TDropLimit& limit,
                 TNumberFormat format) {
  return Try(request, lengthText, limit, [lengthText, format](TDropInputs& inputs) {
    // The numeric edit reads a text that is no number as 0.
    inputs.Length = TextToSingle(lengthText, format).value_or(0.0f);
  });
}

TSmallestSection FindSmallestSection(const TDropInputs& request, const TDropLimit& limit,
                                     TNumberFormat format) {
  TSmallestSection smallest;
  for (const std::string_view section : kCrossSections) {
    smallest.Trial = TrySection(request, section, limit, format);
    if (Within(smallest.Trial)) {
      smallest.Found = true;
      break;
    }
  }
  return smallest;
}

// Bisection keeps a length within (low) and one that is not (high) and ends with the two one
// step apart: whatever the trials in between give, the pair it reports is a true boundary. The
// drop grows with the length, so that boundary is the only one.
TLongestLength FindLongestLength(const std::function<TTrial(const std::string&)>& tryLength,
                                 TNumberFormat format) {
  TLongestLength longest;
  TTrial low = tryLength(LengthText(1, format));
  if (!Within(low)) {
    longest.Reach = TLengthReach::lrNone;
    longest.Next = std::move(low);
    return longest;
  }
  TTrial high = tryLength(LengthText(kCapTenths, format));
  if (Within(high)) {
    longest.Reach = TLengthReach::lrBeyondCap;
    longest.Longest = std::move(high);
    return longest;
  }
  long lowTenths = 1;
  long highTenths = kCapTenths;
  while (highTenths - lowTenths > 1) {
    const long middle = lowTenths + (highTenths - lowTenths) / 2;
    TTrial trial = tryLength(LengthText(middle, format));
    if (Within(trial)) {
      lowTenths = middle;
      low = std::move(trial);
    } else {
      highTenths = middle;
      high = std::move(trial);
    }
  }
  longest.Reach = TLengthReach::lrFound;
  longest.Longest = std::move(low);
  longest.Next = std::move(high);
  return longest;
}

TLongestLength FindLongestLength(const TDropInputs& request, const TDropLimit& limit,
                                 TNumberFormat format) {
  return FindLongestLength(
      [&](const std::string& text) { return TryLength(request, text, limit, format); }, format);
}

TDropCheck CheckDrop(const TDropInputs& request, const TDropResults& results,
                     const TDropLimit& limit, TNumberFormat format) {
  TDropCheck check;
  check.Verdict = limit.Admits(results.DropFraction) ? TVerdict::vdWithin : TVerdict::vdExceeds;
  check.Section = FindSmallestSection(request, limit, format);
  check.Length = FindLongestLength(request, limit, format);
  return check;
}

std::string LengthText(long tenths, TNumberFormat format) {
  std::string text = std::to_string(tenths / kTenthsPerMetre);
  const long tenth = tenths % kTenthsPerMetre;
  if (tenth != 0) {
    AppendUtf8(text, format.Separator);
    text += static_cast<char>('0' + tenth);
  }
  return text;
}

}  // namespace vd

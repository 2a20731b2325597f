#include "sizing/CheckWithHeating.h"

#include <array>
#include <string>

#include "calc/CrossSections.h"
#include "platform/text/Utf8.h"

namespace vd {

namespace {

// Each section's drop trial, made once and only when asked for: the heating search stops at the
// first section that it allows, as the drop's does.
class TSectionTrials {
 public:
  TSectionTrials(const TCheckedRequest& request, const TDropLimit& limit, TNumberFormat format)
      : request_(request), limit_(limit), format_(format) {}

  const TTrial& At(std::size_t index) {
    std::optional<TTrial>& trial = trials_[index];
    if (!trial) trial = TrySection(request_.Inputs, kCrossSections[index], limit_, format_);
    return *trial;
  }

  // The trial's current; none where the trial failed, or, for `withinDrop`, where it exceeds the
  // allowed drop too.
  std::optional<double> Current(std::size_t index, bool withinDrop) {
    const TTrial& trial = At(index);
    if (trial.Verdict == TVerdict::vdFailed) return std::nullopt;
    if (withinDrop && trial.Verdict != TVerdict::vdWithin) return std::nullopt;
    return trial.Results.LineCurrent;
  }

 private:
  const TCheckedRequest& request_;
  const TDropLimit& limit_;
  TNumberFormat format_;
  std::array<std::optional<TTrial>, kCrossSections.size()> trials_;
};

std::optional<std::size_t> DropIndex(const TSmallestSection& section, TNumberFormat format) {
  if (!section.Found) return std::nullopt;
  return CrossSectionIndex(section.Trial.Text, format);
}

THeatingSelection SelectByHeating(const TCheckedRequest& request, const TDropLimit& limit,
                                  const TDropCheck& drop, const THeatingConditions& conditions,
                                  TNumberFormat format) {
  THeatingSelection selection;
  selection.OwnIndex = CrossSectionIndex(request.SectionText, format);
  if (selection.OwnIndex) {
    selection.Own = CheckHeating(request.Results.LineCurrent, *selection.OwnIndex, conditions,
                                 request.PrecisionText, format);
  }
  TSectionTrials trials(request, limit, format);
  selection.ByDrop = DropIndex(drop.Section, format);
  selection.ByHeating = SmallestSectionByHeating(
      [&trials](std::size_t index) { return trials.Current(index, false); }, conditions);
  selection.Chosen = SmallestSectionByHeating(
      [&trials](std::size_t index) { return trials.Current(index, true); }, conditions);
  selection.Decides = DecidingCriterion(selection.ByDrop, selection.ByHeating);
  if (selection.Chosen) selection.ChosenTrial = trials.At(*selection.Chosen);
  return selection;
}

}  // namespace

std::optional<std::size_t> CrossSectionIndex(std::string_view sectionText, TNumberFormat format) {
  // The list's texts have the comma.
  std::string text;
  for (std::size_t pos = 0; pos < sectionText.size();) {
    const std::size_t start = pos;
    if (NextCodePoint(sectionText, pos) == format.Separator) {
      text += ',';
    } else {
      text += sectionText.substr(start, pos - start);
    }
  }
  for (std::size_t i = 0; i < kCrossSections.size(); ++i) {
    if (kCrossSections[i] == text) return i;
  }
  return std::nullopt;
}

TCheckWithHeating CheckWithHeating(const TCheckedRequest& request, const TDropLimit& limit,
                                   const THeatingEntry& heating, TNumberFormat format) {
  TCheckWithHeating check;
  check.Drop = CheckDrop(request.Inputs, request.Results, limit, format);
  const std::optional<THeatingConditions> conditions =
      HeatingConditions(heating, request.Inputs.MaterialIndex);
  if (conditions) {
    check.Heating = SelectByHeating(request, limit, check.Drop, *conditions, format);
  }
  return check;
}

}  // namespace vd

#pragma once

#include <optional>
#include <string>

#include "calc/CheckedRequest.h"
#include "calc/DropLimit.h"
#include "calc/DropSelection.h"
#include "settings/HeatingFile.h"
#include "sizing/CheckWithHeating.h"
#include "sizing/HeatingEntry.h"

namespace vd {

// What the page's check view shows, row by row, in the order of its markup; then the heating
// inputs above the limit and the rows that heating added, at the end so that the first ones keep
// their numbers.
enum class TCheckRow {
  crLimit,
  crInputs,
  crResults,
  crVerdict,
  crSection,
  crLengthCaption,
  crLength,
  crNext,
  crLaying,
  crAmbient,
  crDerating,
  crDevice,
  crHeating,
  crSectionCaption,
};

// The page's check window: the main view's last completed request, the allowed drop and the
// heating inputs (read from their files at the first use, as the desktop window reads them when
// it opens) and the check of one against the others, made again whenever any changes.
class TPageCheck {
 public:
  void Follow(const TCheckedRequest& request);
  // The main view's results were cleared: no completed request until the next one.
  void Forget();
  // Takes a typed limit, which the file then keeps (the page stores the file), or says why not.
  std::optional<TLimitRefusal> SetLimit(const std::string& text);
  // Takes a heating input's text, which its file then keeps, or says why not.
  std::optional<std::string> SetHeating(THeatingField field, const std::string& text);
  std::string Text(TCheckRow row);
  bool HasRequest() const { return request_.has_value(); }
  TVerdict Verdict() const { return check_.Drop.Verdict; }
  // Whether the heating line tells a section within; none where heating is not checked.
  std::optional<bool> HeatingWithin() const;
  std::string Report();

 private:
  const TDropLimit& Limit();
  const THeatingTexts& HeatingTexts();
  const THeatingEntry& Heating();
  void Recheck();

  std::optional<TCheckedRequest> request_;
  std::optional<TDropLimit> limit_;
  std::optional<THeatingTexts> heatingTexts_;
  THeatingEntry heating_;
  TCheckWithHeating check_;
};

}  // namespace vd

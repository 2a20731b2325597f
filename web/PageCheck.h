#pragma once

#include <optional>
#include <string>

#include "PageCheckRows.h"
#include "calc/CheckedRequest.h"
#include "calc/DropLimit.h"
#include "calc/DropSelection.h"
#include "settings/HeatingFile.h"
#include "sizing/CheckWithHeating.h"
#include "sizing/HeatingEntry.h"

namespace vd {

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
  std::string Report();
  // "within", "exceeds" (the desktop window colours a failed request's verdict so too) or "" with
  // no completed request.
  const char* VerdictMark() const;
  // The heating line's mark the same way: "" also where heating is not checked.
  const char* HeatingMark() const;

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

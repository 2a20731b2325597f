#pragma once

#include <optional>
#include <string>

#include "PageCheckRows.h"
#include "calc/CheckedRequest.h"
#include "calc/DropLimit.h"
#include "calc/DropSelection.h"

namespace vd {

// The page's check window: the main view's last completed request, the allowed drop (read from
// its file at the first use, as the desktop window reads it when it opens) and the check of one
// against the other, made again whenever either changes.
class TPageCheck {
 public:
  void Follow(const TCheckedRequest& request);
  // The main view's results were cleared: no completed request until the next one.
  void Forget();
  // Takes a typed limit, which the file then keeps (the page stores the file), or says why not.
  std::optional<TLimitRefusal> SetLimit(const std::string& text);
  std::string Text(TCheckRow row);
  std::string Report();
  // "within", "exceeds" (the desktop window colours a failed request's verdict so too) or "" with
  // no completed request.
  const char* VerdictMark() const;

 private:
  const TDropLimit& Limit();
  void Recheck();

  std::optional<TCheckedRequest> request_;
  std::optional<TDropLimit> limit_;
  TDropCheck check_;
};

}  // namespace vd

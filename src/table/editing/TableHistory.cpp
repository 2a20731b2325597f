#include "table/editing/TableHistory.h"

#include <utility>

namespace vd {

void TTableHistory::Prepare() { steps_.reserve(done_ + 1); }

void TTableHistory::Add(TTableStep&& step) noexcept {
  // The saved table lay among the steps undone: no step leads back to it now.
  if (clean_ && *clean_ > done_) clean_.reset();
  steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
  steps_.push_back(std::move(step));
  ++done_;
}

void TTableHistory::Clear() noexcept {
  steps_.clear();
  done_ = 0;
  clean_ = 0;
}

}  // namespace vd

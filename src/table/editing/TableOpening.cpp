#include "table/editing/TableOpening.h"

#include <utility>

#include "table/editing/SectionTableDocument.h"

namespace vd {

TTableOpening::TTableOpening(TSectionTable table, const TTableSettings& settings)
    : table_(std::move(table)),
      settings_(settings),
      tree_(std::make_unique<TTableTree>(table_)),
      steps_(std::make_unique<TTableStateInSteps>(table_, *tree_, settings_)) {}

void TTableOpening::Restart(const TTableSettings& settings) {
  steps_.reset();
  settings_ = settings;
  steps_ = std::make_unique<TTableStateInSteps>(table_, *tree_, settings_);
}

bool TTableOpening::Advance(std::size_t rows) { return steps_->Advance(rows); }

void TTableOpening::TakeInto(TSectionTableDocument& document) {
  TTableState state = steps_->Take();
  document.SetComputedTable(std::move(table_), std::move(state));
}

}  // namespace vd

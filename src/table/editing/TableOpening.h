#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "table/SectionTable.h"
#include "table/compute/TableComputation.h"
#include "table/compute/TableTree.h"

namespace vd {

class TSectionTableDocument;

// A table read from a file, computed in steps so that a shell paints and answers input between
// them, then made a document's table at once: what SetTable gives, the same bits. The settings
// are the document's, given again (Restart) when they change before the table is taken.
class TTableOpening {
 public:
  TTableOpening(TSectionTable table, const TTableSettings& settings);
  TTableOpening(const TTableOpening&) = delete;
  TTableOpening& operator=(const TTableOpening&) = delete;

  // The settings changed: the computation starts again under the new ones.
  void Restart(const TTableSettings& settings);
  // Up to `rows` rows more (TTableStateInSteps::Advance): true when the table is computed.
  bool Advance(std::size_t rows);
  // The computed table made the document's, as SetTable makes it; the opening is spent.
  void TakeInto(TSectionTableDocument& document);

 private:
  TSectionTable table_;
  TTableSettings settings_;
  std::unique_ptr<TTableTree> tree_;
  std::unique_ptr<TTableStateInSteps> steps_;
};

}  // namespace vd

#pragma once

#include "calc/DropLimit.h"

namespace vd {

// The table's allowed drop as its settings file keeps it (SectionTableFile.h), read by the
// table's rule; kDefaultDropLimit where none is kept or its text is no limit. Both views open
// their table with it.
TDropLimit StoredTableLimit();

}  // namespace vd

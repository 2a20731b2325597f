#pragma once

#include <string_view>

#include "table/SectionTable.h"

namespace vd {

// A table file's bytes to its sections: the encoding (TableEncoding.h), the CSV (CsvReader.h),
// then the header line, whose fields name the columns in any order. The results of an earlier
// run are passed over, whatever their length; the user's own columns are kept as they came (but
// for nameless ones with nothing in them), to be written back after the inputs. Throws
// ETableFileError for a file that is too large, cannot be decoded or split, lacks a required
// column or names one twice, has an input field longer than kMaxFieldCharacters, or has a line
// with more fields than the header.
TSectionTable ReadSectionTable(std::string_view bytes);

}  // namespace vd

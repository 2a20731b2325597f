#pragma once

#include <string>
#include <vector>

namespace vd {

// The JSON keys of the user's own columns (TSectionTable::OtherColumns), one per column in the
// same order and no two alike, so that a JSON reader keeps every value: each column under its
// header as written; a header that an earlier column already has, the empty one included, gets
// " (2)", " (3)", … after it, the smallest that no header and no earlier key has. So "Прим.",
// "Прим.", "Прим. (2)" are keyed "Прим.", "Прим. (3)", "Прим. (2)": a column whose header is
// unique always keeps it.
std::vector<std::string> OtherColumnKeys(const std::vector<std::string>& headers);

}  // namespace vd

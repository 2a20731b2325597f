#pragma once

#include <string>
#include <string_view>

namespace vd {

// Removes from folder (empty for the current one, else ending in a separator) the staged files
// for the target base (UTF-8) whose writer process has ended (see StagingNames.h): a crash or a
// kill while a file was written or before it took the target's place. Files of running writers,
// of processes this user may not query, folders and links are left alone, and so is whatever
// this user may not delete.
void RemoveDeadWritersFiles(const std::wstring& folder, std::string_view base);

}  // namespace vd

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vd {

// The table of sections that the system ended the program with unsaved, kept beside
// sections.kdt until the next start offers it back: the table's own file on the first line (empty
// for a table that never had one), CR LF, then the table as its CSV. Written by the settings
// files' safe replace, so that an end during the write leaves the previous copy whole. The copy
// goes once the table is saved or its changes are let go.
inline constexpr const char* kSectionTableRecoveryFile = "sections-recovery.kdt";

struct TSectionTableRecovery {
  std::string FileName;
  std::string Csv;
};

// "Cannot create file sections-recovery.kdt" leaves the copy that was there.
void SaveSectionTableRecovery(const std::string& fileName, std::string_view csv);
// Nothing when there is no copy, or none that can be read.
std::optional<TSectionTableRecovery> LoadSectionTableRecovery() noexcept;
void RemoveSectionTableRecovery() noexcept;

}  // namespace vd

#pragma once

#include <string>
#include <string_view>

#include "platform/files/FileBytes.h"
#include "table/SectionTable.h"

namespace vd {

// Table files on disk. Every failure is an ETableFileError (line 0) that says, in the table's
// Russian, what keeps the file from being read or written (TableFileFaults.h).

// The file's bytes, refused past kMaxTableBytes before they are all held: at most one byte more
// is kept, to show that the file goes on.
std::string ReadTableBytes(const std::string& name, TReadable readable);

// The sections of a table file on a disk (TableReader.h).
TSectionTable LoadSectionTable(const std::string& name);

// Replaces the file with the bytes, whole or not at all (ReplaceFileBytes).
void SaveTableBytes(const std::string& name, std::string_view bytes);

}  // namespace vd

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "table/SectionTable.h"
#include "table/editing/SectionTableDocument.h"

namespace vd {

// What both views do around a table's file and a row's delete, so that they open, save and ask
// alike: each view only shows the message or the question, and writes the bytes where it keeps
// them (a file on the desktop, a download in the page).

// A table file as opened by the user: its rows, or the message that says why it cannot be read.
struct TOpenedTable {
  std::optional<TSectionTable> Table;
  std::string Message;
};

// The table file at `path`, whose faults name it `name`, as the user knows it: a fault of a line
// says "name:line: ", one of the whole file "name: " (FileFaultText). Other failures throw.
TOpenedTable OpenTableFile(const std::string& path, std::string_view name);
// The same for a file's bytes that the view holds already (the page's file chooser).
TOpenedTable OpenTableBytes(std::string_view bytes, std::string_view name);

// The bytes of the document's file, as "Сохранить" writes it: the rows with their results.
std::string TableFileBytes(const TSectionTableDocument& document);

// The question before the row is deleted; nullopt when no row is fed from it.
std::optional<std::string> DeleteQuestion(const TSectionTableDocument& document, int row);

}  // namespace vd

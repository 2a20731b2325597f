#include "TableSession.h"

#include "platform/number/PlatformError.h"
#include "table/editing/TableEditing.h"
#include "table/file/TableFile.h"
#include "table/file/TableFileError.h"
#include "table/file/TableFileFaults.h"
#include "table/file/TableReader.h"
#include "table/output/TableFormats.h"

namespace vd {

namespace {

// The table that `read` gives, or the message of the fault that kept it from being read.
template <class Read>
TOpenedTable Opened(Read read, std::string_view name) {
  try {
    return {read(), {}};
  } catch (const ETableFileError& error) {
    return {std::nullopt, FileFaultText(name, error.Line(), error.what())};
  } catch (const EPlatformError& error) {
    return {std::nullopt, error.Message()};
  }
}

}  // namespace

TOpenedTable OpenTableFile(const std::string& path, std::string_view name) {
  return Opened([&path] { return LoadSectionTable(path); }, name);
}

TOpenedTable OpenTableBytes(std::string_view bytes, std::string_view name) {
  return Opened([bytes] { return ReadSectionTable(bytes); }, name);
}

std::string TableFileBytes(const TSectionTableDocument& document) {
  return TableCsv(document.Table(), document.Result(), document.Tree());
}

std::optional<std::string> DeleteQuestion(const TSectionTableDocument& document, int row) {
  std::string question = DeleteQuestion(document.Table(), document.Tree(), row);
  if (question.empty()) return std::nullopt;
  return question;
}

}  // namespace vd

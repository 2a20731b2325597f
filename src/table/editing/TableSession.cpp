#include "TableSession.h"

#include "platform/number/PlatformError.h"
#include "table/editing/TableEditing.h"
#include "table/file/TableFile.h"
#include "table/file/TableFileError.h"
#include "table/file/TableFileFaults.h"
#include "table/output/TableFormats.h"

namespace vd {

TOpenedTable OpenTableFile(const std::string& path, std::string_view name) {
  try {
    return {LoadSectionTable(path), {}};
  } catch (const ETableFileError& error) {
    return {std::nullopt, FileFaultText(name, error.Line(), error.what())};
  } catch (const EPlatformError& error) {
    return {std::nullopt, error.Message()};
  }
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

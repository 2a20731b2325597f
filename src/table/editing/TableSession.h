#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/SectionTableFile.h"
#include "table/SectionTable.h"
#include "table/editing/MainInputs.h"
#include "table/editing/SectionTableDocument.h"
#include "table/editing/TableEditing.h"
#include "table/editing/TableOpening.h"

namespace vd {

// A table being edited in one of the views, with what the view keeps around its rows: the file
// it came from and whether it holds changes since (the modified mark that the document's history
// keeps, undo back to the saved step clearing it), and its allowed drop as sections.kdt keeps
// it. Both views hold one and ask it; each only shows the messages and the questions, and writes
// the bytes where it keeps them (a file on the desktop, a download and the browser's storage in
// the page).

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

class TTableSession {
 public:
  // No rows and no file, under the limit that `kept` holds (kDefaultDropLimit where it holds
  // none or its text is no limit) and the main window's precision.
  TTableSession(const TSectionTableSettings& kept, std::string precisionText);

  TSectionTableDocument& Document() noexcept { return document_; }
  const TSectionTableDocument& Document() const noexcept { return document_; }
  // The file the rows came from or were last saved to, as the view names it (a path on the
  // desktop, a name in the page); empty for a table of no file.
  const std::string& FileName() const noexcept { return fileName_; }
  // Changed since the file was opened or saved: what the view marks with "*".
  bool Modified() const noexcept { return document_.Modified(); }

  // A table read from its file: nothing to save.
  void Take(TSectionTable table, std::string fileName);
  // The same, computed in steps beside the session (TableOpening.h) under its settings.
  void Take(TTableOpening& opening, std::string fileName);
  // Rows kept from an earlier run, or by another view, with the file they belong to; changed
  // since that file was saved when `modified`.
  void TakeKept(TSectionTable table, std::string fileName, bool modified);
  // "Новая таблица": no rows, no file, nothing to save.
  void New();

  // The bytes of the table's file (TableFileBytes).
  std::string FileBytes() const;
  // The bytes were written to the file of that name: nothing left to save.
  void SavedAs(std::string fileName);
  // What sections.kdt keeps of the session: the limit as typed, the file's name, the default
  // laying and medium temperature.
  TSectionTableSettings SettingsToKeep() const;

  // The allowed drop of rows that give none, as the user types it: the text of the limit in
  // force changes nothing, one that is no limit is refused (kBadLimit says why).
  enum class TLimitChange { lcSame, lcTaken, lcRefused };
  TLimitChange SetLimit(std::string_view text);
  std::string LimitText() const;
  void SetPrecision(std::string precisionText);
  // The laying and the medium's temperature of rows that give none (TableHeatingDefaults.h): a
  // laying picked, true when it changed; a temperature typed as the limit is, one outside the
  // norm's table refused (kBadAmbient says why).
  bool SetDefaultLaying(std::optional<TLaying> laying);
  std::optional<TLaying> DefaultLaying() const noexcept {
    return document_.Settings().DefaultLaying;
  }
  TLimitChange SetDefaultAmbient(std::string_view text);
  std::string DefaultAmbientText() const;

  // A row after the current row (-1: none) from the main window's inputs, fed from the current
  // row when asked (RowToAdd); AddRow puts it in and says where.
  TAddedRow RowToAdd(int current, bool fedFromCurrent, const TMainInputs& inputs,
                     char32_t separator) const;
  int AddRow(int current, bool fedFromCurrent, const TMainInputs& inputs, char32_t separator);

  // The question before the row is deleted (DeleteQuestion).
  std::optional<std::string> DeleteQuestion(int row) const;

 private:
  TSectionTableDocument document_;
  std::string fileName_;
};

}  // namespace vd

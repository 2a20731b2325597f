#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "table/SectionTable.h"
#include "table/editing/MainInputs.h"
#include "table/editing/SectionTableDocument.h"

namespace vd {

// The rows as the page keeps them in the browser's storage, beside the settings files: the CSV
// that "Сохранить как…" writes. The limit and the last file's name are in sections.kdt, as on the
// desktop.
inline constexpr const char* kPageTableFile = "sections.csv";

// The page's view of the table of sections: one table, built at its first use from what the
// storage kept, edited through the core's document. Everything the view shows comes from here
// as JSON, so that the page's script only lays it out.
class TPageSectionTable {
 public:
  // Builds the table at its first use, then takes the precision in force. False when the kept
  // rows cannot be read: the table starts empty and their file stays until a change replaces it.
  bool Open(const std::string& precisionText);
  // The table built afresh from the files the page put here (another tab's, or the kept ones of
  // a module that failed), changed since it was last saved when the page says so. False as Open.
  bool Reopen(const std::string& precisionText, bool modified);
  bool IsOpen() const noexcept { return document_ != nullptr; }
  // Changed since the last file was opened or saved, in this module or before it.
  bool Modified() const noexcept { return keptModified_ || document_->Modified(); }
  TSectionTableDocument& Document() { return *document_; }
  const TSectionTableDocument& Document() const { return *document_; }

  // What the view shows: {"summary": text, "rows": [{"s": status, "d": depth, "m": mark,
  // "e": the fault's shown column or -1, "c": [the texts of the shown columns]}]}.
  std::string ViewJson() const;
  // What the last change of the rows changed: {"summary", "count": the rows, "changed":
  // [[row, {as a row of ViewJson}]…]}; ViewJson itself when every row changed.
  std::string ChangedViewJson() const;
  // What the view shows after an edit, in one answer: {"changed": 1 | 0 | -1 (an error),
  // "modified", "name", "view": ChangedViewJson, or null when nothing changed}; with "refusal"
  // when the edit was refused with that text.
  std::string CommitJson(int changed, std::string_view refusal = {}) const;
  // The shown columns and the table's bounds (ShownColumnsJson), with what the page's script
  // needs beside: each column's "keyKind" (the main module's kind of input for its key rule, or
  // -1), "nameColumn" (the row's header) and "limitKeyKind" (the limit box's key rule).
  static std::string ColumnsJson();
  // A cell's editor, by shown column: {"type": "text" | "number" | "list" | "words",
  // "items": [...], "item": n, "keys": whether typed keys go through the column's rule}. Lists
  // offer items and take any text; words take only their items (item: the one the cell means,
  // -1 for none). Throws for a result column.
  std::string EditorJson(int row, int column) const;
  // The input column of a shown column; throws for a result column.
  static TTableColumn InputOfShown(int column);
  // The printed report's lines: {"title", "file", "settings", "summary", "model"}.
  std::string ReportJson() const;
  // The main window's inputs for a row, with the page's decimal separator. Throws as
  // MainInputsOfRow.
  std::string MainInputsJson(int row) const;

  // The allowed drop of rows that give none; nullopt when taken, else the refusal's text.
  std::optional<std::string> SetLimit(std::string_view text);
  std::string LimitText() const;

  // The table of a file's bytes, opened by the user under `name`, in two steps so that
  // the page paints between them: Read takes the rows (when they cannot be read, the message
  // that says why, as OpenTableFile, and the table stays as it was), TakeRead computes them and
  // makes them the table.
  std::string Read(std::string_view bytes, const std::string& name);
  void TakeRead();
  // "Новая таблица": no rows, no file, nothing to save.
  void New();
  // The rows downloaded under the name: nothing left to save.
  void Saved(const std::string& name);
  const std::string& FileName() const noexcept { return fileName_; }

  // The limit's file with the last file's name, written into the module's files (the settings'
  // readers and writers work on files); the page then keeps it in its storage beside the rows,
  // which it takes as the CSV's bytes (TableFileBytes).
  void WriteSettings() const;

 private:
  void AppendRowJson(std::string& out, int row) const;
  std::unique_ptr<TSectionTableDocument> document_;
  std::string fileName_;
  // A table read and not yet taken, with its file's name.
  std::optional<TSectionTable> read_;
  std::string readName_;
  // Changes that an earlier module or visit made and no save followed.
  bool keptModified_ = false;
};

}  // namespace vd

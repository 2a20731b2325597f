#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "table/SectionTable.h"
#include "table/editing/MainInputs.h"
#include "table/editing/SectionTableDocument.h"
#include "table/editing/TableSession.h"
#include "table/output/TableCsvWriting.h"

namespace vd {

// The page's view of the table of sections: one table session (TableSession.h), built from what
// the page keeps in the browser's storage, which it hands over as bytes: the rows as the CSV that
// "Сохранить как…" writes, and sections.kdt's bytes with the limit and the last file's name, as
// on the desktop. Everything the view shows comes from here as JSON, so that the page's script
// only lays it out; the module keeps no file of its own.
class TPageSectionTable {
 public:
  // The table built afresh from what the page keeps (its first opening, another tab's table, the
  // kept copy of a module that failed): the rows' bytes (none kept: no rows), sections.kdt's
  // bytes, and whether the rows hold changes not saved to a file. False when the rows cannot be
  // read: the table starts empty, and the page keeps their bytes until a change replaces them.
  bool TakeKept(const std::string& precisionText, std::optional<std::string_view> rows,
                std::string_view settings, bool modified);
  // The main view's precision, in force whenever the view opens.
  void FollowPrecision(const std::string& precisionText);
  TTableSession& Session() { return *session_; }
  const TTableSession& Session() const { return *session_; }
  TSectionTableDocument& Document() { return session_->Document(); }
  const TSectionTableDocument& Document() const { return session_->Document(); }

  // The view's rows are the document's in the order it shows them (its Shown order, each row
  // under its feeder): every row the page names, and every row named here, is a place in it.
  // What the view shows: {"summary": text, "rows": [{"s": status, "h": the heating's status or
  // -1 where it is not checked (HeatingMark), "d": the name's indent level (IndentLevel), "m":
  // mark, "e": the fault's shown column or -1, "c": [the texts of the shown columns]}]}.
  std::string ViewJson() const;
  // The same for the `count` rows shown from the place `first` on (fewer at the end), so that the
  // page can take a long table's rows between its paints.
  std::string ViewRowsJson(int first, int count) const;
  // What the last change of the rows changed: {"summary", "count": the rows, "changed":
  // [[place, {as a row of ViewJson}]…]}, the places whose rows moved among them; ViewJson
  // itself when every row changed.
  std::string ChangedViewJson() const;
  // What the view shows after an edit, in one answer: {"changed": 1 | 0 | -1 (an error),
  // "modified", "name", "view": ChangedViewJson, or null when nothing changed}; with "refusal"
  // when the edit was refused with that text, and "place" when given: where the row it edited
  // or moved is shown now.
  std::string CommitJson(int changed, std::string_view refusal = {}, int place = -1) const;
  // A row from the main view's inputs after the current row (-1: none), fed from it when asked,
  // answered as CommitJson with "at": its place (-1 on an error).
  std::string AddRowJson(int current, bool fedFromCurrent, const TMainInputs& inputs);
  // The shown columns and the table's bounds (ShownColumnsJson), with what the page's script
  // needs beside: each column's "keyKind" (the main module's kind of input for its key rule, or
  // -1), "nameColumn" (the row's header), "limitKeyKind" and "ambientKeyKind" (the key rules of
  // the boxes above the table) and "layingItems" (the default laying's list).
  static std::string ColumnsJson();
  // A cell's editor, by place and shown column: {"type": "text" | "number" | "list" | "words",
  // "items": [...], "item": n, "keys": whether typed keys go through the column's rule}. Lists
  // offer items and take any text; words take only their items (item: the one the cell means,
  // -1 for none). Throws for a result column.
  std::string EditorJson(int place, int column) const;
  // The input column of a shown column; throws for a result column.
  static TTableColumn InputOfShown(int column);
  // The printed report's lines: {"title", "file", "settings", "summary", "model"}.
  std::string ReportJson() const;
  // The main window's inputs for the row shown at the place, with the page's decimal separator.
  // Throws as MainInputsOfRow.
  std::string MainInputsJson(int place) const;

  // The allowed drop of rows that give none; nullopt when taken, else the refusal's text.
  std::optional<std::string> SetLimit(std::string_view text);
  // Their medium's temperature, the same way.
  std::optional<std::string> SetDefaultAmbient(std::string_view text);

  // The table of a file's bytes, opened by the user under `name`, in steps so that the page
  // paints between them: Read takes the rows (when they cannot be read, the message that says
  // why, as OpenTableFile, and the table stays as it was), TakeRead builds their tree at its first
  // call, computes up to `rows` of them at each later one (TableOpening.h) and, true, has made
  // them the table.
  std::string Read(std::string_view bytes, const std::string& name);
  bool TakeRead(std::size_t rows);

  // sections.kdt's bytes, for the page to keep beside the rows (TTableSession::FileBytes).
  std::string SettingsBytes() const;

  // The rows' bytes (TTableSession::FileBytes) written up to `rows` rows at each call, so that
  // the page paints between them: true when every row is written, and TakeWrittenRows has them.
  // The page changes no row meanwhile; a table taken or read, or new settings, start it afresh.
  bool WriteRows(std::size_t rows);
  std::string TakeWrittenRows();

 private:
  void AppendRowJson(std::string& out, int row) const;
  // The settings changed while a table is being opened: its computation follows them, and the
  // rows' bytes being written start again.
  void RestartOpening();
  std::optional<TTableSession> session_;
  // A table read and not yet taken, with its file's name; being computed.
  std::optional<TSectionTable> read_;
  std::unique_ptr<TTableOpening> opening_;
  std::string readName_;
  std::optional<TTableCsvWriting> writing_;
};

}  // namespace vd

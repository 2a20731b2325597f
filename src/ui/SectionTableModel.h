#pragma once

#include <QAbstractTableModel>
#include <optional>

#include "table/editing/SectionTableDocument.h"
#include "table/editing/ShownColumns.h"
#include "table/editing/TableSession.h"

namespace vd {

// The table of sections for Qt's views: a thin adapter over the core's session of the table
// (TableSession.h), which the window holds, and its document (SectionTableDocument.h). Every
// change goes through here, so that the views hear of it. The input columns hold the row's texts as
// typed; the result columns show what ComputeTable says, read-only. The document computes the whole
// table again at every change, so what the view shows is what the command writes for the same
// texts; nothing is computed here. The model's rows are the document's in the order it shows
// them (its Shown order, each row under its feeder): the editing calls below take the document's
// rows, and DocumentRow and PlaceOf go between the two. An edit that moves rows in the tree moves
// the view's current cell and selection with them.
class TSectionTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit TSectionTableModel(TTableSession& session, QObject* parent = nullptr);
  ~TSectionTableModel() override;

  // The model's columns are the table's shown columns (ShownColumns.h), in their order.
  static const TShownColumn* ShownColumn(int column);
  static std::optional<TTableColumn> InputColumn(int column);
  static std::optional<TResultColumn> ResultColumn(int column);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  const TTableSession& Session() const noexcept { return session_; }
  const TSectionTableDocument& Document() const noexcept { return document_; }
  const TSectionTable& Table() const noexcept { return document_.Table(); }
  const TTableResult& Result() const noexcept { return document_.Result(); }
  const TTableTree& Tree() const noexcept { return document_.Tree(); }
  const TTableSettings& Settings() const noexcept { return document_.Settings(); }
  // The document's row at one of the model's rows, and the model's row of a document's row.
  int DocumentRow(int place) const { return document_.Shown().RowAt(place); }
  int PlaceOf(int row) const { return document_.Shown().PlaceOf(row); }

  void SetTable(TSectionTable table);
  // The session's changes (TableSession.h). OpenFile gives the message when the file cannot be
  // read, and leaves the table as it was then.
  std::string OpenFile(const std::string& path);
  void TakeKept(TSectionTable table, std::string fileName);
  void New();
  void SavedAs(std::string fileName);
  TTableSession::TLimitChange SetLimit(std::string_view text);
  void SetPrecision(std::string precisionText);
  bool SetDefaultLaying(std::optional<TLaying> laying);
  TTableSession::TLimitChange SetDefaultAmbient(std::string_view text);
  // A row from the main window's inputs after the current row: where it went.
  int AddRow(int current, bool fedFromCurrent, const TMainInputs& inputs, char32_t separator);
  void InsertSection(int at, TSectionRow row);
  void RemoveSection(int row);
  // Swaps two rows of the file (a row moved among its siblings: ShownSibling).
  void SwapRows(int row, int other);
  // Several cells and rows added at the end, as one step (SectionTableDocument.h).
  bool SetTexts(std::vector<TCellText> cells, std::vector<TSectionRow> appended = {});
  // A step of the document's history taken back or done again: false when there is none.
  bool Undo();
  bool Redo();

  // Changed since the last SetTable or MarkSaved.
  bool Modified() const noexcept { return document_.Modified(); }
  void MarkSaved();
  void MarkModified();

 signals:
  void ModifiedChanged(bool modified);
  void Recomputed();

 private:
  QVariant CellData(int row, const TShownColumn& column, int role) const;
  QVariant RowMark(const TRowResult& row, int role) const;
  // ModifiedChanged when a change of the document made it modified, or saved it.
  void SignalModified(bool wasModified);
  void AllRowsChanged();
  // A change of the settings: every row shown afresh.
  void SettingsChanged();
  // A change that may add or remove rows, shown afresh.
  template <class Change>
  bool ResetBy(Change change);
  // A change of the session that replaces every row.
  template <class Change>
  void Replace(Change change);
  // A change of cells that may move rows in the tree (a name or a feeder among them): the view's
  // current cell, selection and open editor stay with their rows.
  template <class Change>
  bool ReorderBy(Change change);

  TTableSession& session_;
  TSectionTableDocument& document_;
};

}  // namespace vd

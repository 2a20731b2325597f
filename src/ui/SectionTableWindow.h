#pragma once

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/Form.h"
#include "settings/RecentTables.h"
#include "table/SectionTable.h"
#include "table/editing/MainInputs.h"
#include "table/editing/TableSession.h"
#include "ui/RecentTablesMenu.h"
#include "ui/SectionTableModel.h"
#include "ui/SectionTableView.h"

namespace vd {

class TForm1;

// "Участки сети": the table of sections over the core's table (SectionTableModel.h), edited in
// place under the main window's key rules, its results computed again at every committed cell.
// New rows take the main window's inputs, and "В главное окно" hands a row back to it, so both
// windows, and the check window that follows the main one, show the same figures. The table's
// allowed drop and its last file live in their own file (SectionTableFile.h). Built on first
// use; modeless; destroyed when closed, after asking about unsaved changes; a save that fails
// keeps it open with them. The last files opened are offered again (RecentTablesMenu.h), and a
// table file dropped on the window opens (TableFileDrop.h). When the system ends the program,
// unsaved changes are kept for the next start (SectionTableRecovery.h).
class TSectionTableWindow : public TForm {
  Q_OBJECT

 public:
  // Form1 must exist.
  TSectionTableWindow();
  ~TSectionTableWindow() override;

  QComboBox* LimitBox = nullptr;
  // The laying and the medium's temperature of rows that give none (TableHeatingDefaults.h).
  QComboBox* LayingBox = nullptr;
  QLineEdit* AmbientBox = nullptr;
  TSectionTableView* View = nullptr;
  QLabel* SummaryLabel = nullptr;
  QMenu* FileMenu = nullptr;
  QMenu* EditMenu = nullptr;
  QMenu* RowsMenu = nullptr;
  QAction* NewItem = nullptr;
  QAction* OpenItem = nullptr;
  QAction* SaveItem = nullptr;
  QAction* SaveAsItem = nullptr;
  QAction* CopyItem = nullptr;
  QAction* PrintItem = nullptr;
  QAction* CloseItem = nullptr;
  QAction* UndoItem = nullptr;
  QAction* RedoItem = nullptr;
  QAction* PasteItem = nullptr;
  QAction* ClearItem = nullptr;
  QAction* FillItem = nullptr;
  QAction* AddItem = nullptr;
  QAction* AddFedItem = nullptr;
  QAction* DeleteItem = nullptr;
  QAction* UpItem = nullptr;
  QAction* DownItem = nullptr;
  QAction* ToMainItem = nullptr;
  TRecentTablesMenu* RecentMenu = nullptr;

  TSectionTableModel& Model() noexcept { return model_; }
  const std::string& FileName() const noexcept { return session_.FileName(); }

  void FormClose(TCloseAction& action) override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 public:
  void FormDestroy() override;

  // The commands without their file dialogs; false when the file could not be read.
  bool OpenFile(const std::string& name);
  void SaveFile(const std::string& name);
  // The program is being ended by the system: unsaved changes are kept beside sections.kdt
  // (SectionTableRecovery.h) for the next start.
  void KeepUnsavedChanges();
  // Changes kept so, back in the window, unsaved, with the file they belong to.
  void TakeKeptChanges(const std::string& fileName, TSectionTable table);
  // The printed report of what the window shows.
  QString Report() const;
  // The main window's precision changed: the results are the main window's texts, in its decimals.
  void FollowPrecision(const std::string& precisionText);
  // Asks about unsaved changes: Yes saves (a save cancelled or failed keeps them), No lets them
  // go, Cancel keeps them; false keeps the window, and the program when it is leaving.
  bool ChangesSettled();

 private:
  void BuildMenu();
  void BuildControls();
  QLayout* BuildDefaultBoxes();
  void BindEvents();
  QAction* AddCommand(QMenu* menu, const char* caption, const QKeySequence& keys,
                      std::function<void()> handler);

  // Asks about unsaved changes first, as the close does.
  void NewClick();
  void OpenRecent(const std::string& name);
  void RememberRecent(const std::string& name);
  void KeepRecent(const TRecentTables& recent);
  void OpenClick();
  // False when the table was not saved: cancelled, refused, or the file could not be written
  // (which a box says).
  bool SaveClick();
  bool SaveAsClick();
  bool SaveTo(const QString& name);
  // The save dialog from start; empty when cancelled.
  QString ChooseSaveName(const QString& start);
  bool ReplaceAgreed(const QString& name);
  void Saved(const std::string& name);
  void CopyClick();
  void PrintClick();
  void UndoClick();
  void RedoClick();
  void PasteClick();
  void ClearClick();
  void FillClick();
  void AddClick();
  void AddFedClick();
  void DeleteClick();
  void UpClick();
  void DownClick();
  void MoveRow(int step);
  void ToMainClick();
  void FollowRowInMainWindow();

  // Every command but the close acts on what the user sees: the cell being edited, a typed
  // limit and temperature are committed first. False when one was refused (its box said why).
  bool CommitEdits();
  // False when the typed limit was refused.
  bool CommitLimit();
  // The committed limit back in its box: the ways out drop a limit typed but not committed.
  void ShowLimit();
  // The laying picked in its list.
  void CommitLaying();
  // False when the typed temperature was refused; and its committed text back, as the limit's.
  bool CommitAmbient();
  void ShowAmbient();
  void AddRow(bool fedFromCurrent);
  // The cell of the row shown at the place.
  void EditCell(int place, TTableColumn column);
  // The current cell's row as the view shows it, and the document's row there; -1 for none.
  int CurrentRow() const;
  int CurrentDocumentRow() const;
  // The cells a command of several takes: the selected ones (the current one without a
  // selection), by row and by shown column in the order the view shows them.
  struct TSelectedCells {
    int First = 0;
    int Last = -1;
    std::vector<int> Columns;
  };
  TSelectedCells SelectedCells() const;
  // The shown columns from the current one to the right edge, as the view shows them.
  std::vector<int> ColumnsFromCurrent() const;
  // After a step undone or redone, or cells changed: the current cell as near as the rows
  // allow, and the cells that changed selected.
  void SelectCells(int first, int last, const std::vector<int>& columns);
  void RememberSettings();
  void RememberChoices();
  void RememberLayout();
  void ShowTitle();
  void ShowSummary();

  TForm1& main_;
  // The table, its file and its modified mark; changed through model_, so that the view follows.
  TTableSession session_;
  TSectionTableModel model_;
  bool committing_ = false;
  // The columns' widths came from sections.kdt or the user: a file opened keeps them.
  bool widthsKept_ = false;
  bool fitting_ = false;
  QTimer layoutSave_;
};

// The window while one exists.
extern TSectionTableWindow* SectionTableWindow;

// The main window's inputs, kind, connection and material, for a row of the table.
TMainInputs MainWindowInputs(TForm1& main);
// Puts a row into the main window's inputs and runs its calculation request there.
void PutRowIntoMainWindow(TForm1& main, const TSectionRow& row);

}  // namespace vd

#include "ui/SectionTableWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

#include "calc/MainView.h"
#include "platform/files/FileBytes.h"
#include "platform/files/FileError.h"
#include "platform/number/DecimalSeparator.h"
#include "platform/number/PlatformError.h"
#include "platform/qt/Application.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RussianQtDialogs.h"
#include "settings/RecentTables.h"
#include "settings/SectionTableFile.h"
#include "settings/SectionTableRecovery.h"
#include "table/TableMessages.h"
#include "table/editing/MainInputs.h"
#include "table/editing/RowInMainWindow.h"
#include "table/editing/ShownColumns.h"
#include "table/editing/ShownOrder.h"
#include "table/editing/TableBlockEdits.h"
#include "table/editing/TableCellKeys.h"
#include "table/editing/TableEditing.h"
#include "table/editing/TableHeatingDefaults.h"
#include "table/editing/TableSession.h"
#include "table/file/TableFileFaults.h"
#include "table/file/TableTsv.h"
#include "table/output/TableTexts.h"
#include "texts/WindowTexts.h"
#include "ui/DropCheckWindow.h"
#include "ui/EditorShortcuts.h"
#include "ui/FocusedWheel.h"
#include "ui/FrozenColumn.h"
#include "ui/HeldTableRow.h"
#include "ui/KeyPressFilter.h"
#include "ui/OwnBoxes.h"
#include "ui/RecentTablesMenu.h"
#include "ui/SectionTableDelegate.h"
#include "ui/SectionTableLayout.h"
#include "ui/SectionTablePrinting.h"
#include "ui/TableFileDrop.h"
#include "ui/UMain.h"

namespace vd {

TSectionTableWindow* SectionTableWindow = nullptr;

namespace {

using C = TTableColumn;

constexpr int kGap = 8;
// A change of the columns' widths is kept once the user stops dragging.
constexpr int kLayoutSaveDelayMs = 500;
constexpr int kMessageTime = 10000;  // ms

QString Q(const std::string& text) { return QString::fromStdString(text); }

// A command's member and handler, joined to its caption and keys in texts::kSectionTableCommands
// by its name.
struct TCommandBinding {
  std::string_view name;
  QAction** item;
  std::function<void()> handler;
};

const TCommandBinding& BindingNamed(std::span<const TCommandBinding> bindings,
                                    std::string_view name) {
  for (const TCommandBinding& binding : bindings) {
    if (binding.name == name) return binding;
  }
  throw std::logic_error("the table window has no command " + std::string(name));
}

bool IsSeparator(const texts::TCommandText& command) {
  return std::string_view(command.caption) == "-";
}

QKeySequence DesktopKeys(const texts::TCommandText& command) {
  return QKeySequence(QString::fromUtf8(command.desktopKeys), QKeySequence::PortableText);
}

TModalResult Ask(const TForm& window, const std::string& message,
                 TMsgDlgButtons buttons = TMsgDlgButtons::mbYesNo,
                 TModalResult defaultAnswer = TModalResult::mrYes) {
  return OwnBox(message, TMsgDlgType::mtWarning, buttons, window.Left() + 4 * kGap,
                window.Top() + 8 * kGap, defaultAnswer);
}

void Tell(const TForm& window, const std::string& message) {
  OwnBox(message, TMsgDlgType::mtError, TMsgDlgButtons::mbOK, window.Left() + 4 * kGap,
         window.Top() + 8 * kGap);
}

std::string Named(const char* const (&parts)[2], const QString& name) {
  return parts[0] + name.toStdString() + parts[1];
}

}  // namespace

TMainInputs MainWindowInputs(TForm1& main) {
  TMainInputs inputs;
  inputs.Ac = main.Calc.AcMode;
  for (std::size_t i = 0; i < inputs.Texts.size(); ++i) {
    inputs.Texts[i] = main.GetInputText(static_cast<TInputField>(i));
  }
  inputs.Material = main.GetMaterialIndex();
  inputs.Connection = main.GetConnection();
  return inputs;
}

void PutRowIntoMainWindow(TForm1& main, const TSectionRow& row) {
  const TMainInputs inputs = MainInputsOfRow(row, DecimalSeparator());
  PutIntoMainView(main, inputs);
  main.RunRequest();
}

TSectionTableWindow::TSectionTableWindow()
    : main_(*Form1),
      session_(LoadSectionTableSettings(), Form1->Calc.PrecisionText),
      model_(session_) {
  setAccessibleName(QString::fromUtf8(texts::kSectionTableTitle));
  setFont(main_.font());
  BuildMenu();
  BuildControls();
  BindEvents();
  ShowTitle();
  ShowSummary();
  const TSectionTableLayout layout = LoadSectionTableLayout();
  const std::optional<QSize> size = ReadSizeText(layout.WindowSize.value_or(""));
  resize(size.value_or(kSectionTableWindowSize));
  const QScopedValueRollback<bool> fitting(fitting_, true);
  widthsKept_ = ApplyColumnWidthsText(*View, layout.ColumnWidths.value_or(""));
}

QAction* TSectionTableWindow::AddCommand(QMenu* menu, const char* caption, const QKeySequence& keys,
                                         std::function<void()> handler) {
  QAction* item = menu->addAction(QString::fromUtf8(caption));
  item->setShortcut(keys);
  // The shortcuts hold wherever the focus is in the window, in a cell's editor too, but for
  // the keys that the editors use (BindEvents).
  item->setShortcutContext(Qt::WindowShortcut);
  connect(item, &QAction::triggered, this, Guarded(std::move(handler)));
  return item;
}

void TSectionTableWindow::BuildMenu() {
  const TCommandBinding bindings[] = {
      {"NewItem", &NewItem, [this] { NewClick(); }},
      {"OpenItem", &OpenItem, [this] { OpenClick(); }},
      {"SaveItem", &SaveItem, [this] { SaveClick(); }},
      {"SaveAsItem", &SaveAsItem, [this] { SaveAsClick(); }},
      {"CopyItem", &CopyItem, [this] { CopyClick(); }},
      {"PrintItem", &PrintItem, [this] { PrintClick(); }},
      // The close drops a typed limit and asks about a committed cell (FormClose).
      {"CloseItem", &CloseItem, [this] { Close(); }},
      {"UndoItem", &UndoItem, [this] { UndoClick(); }},
      {"RedoItem", &RedoItem, [this] { RedoClick(); }},
      {"PasteItem", &PasteItem, [this] { PasteClick(); }},
      {"ClearItem", &ClearItem, [this] { ClearClick(); }},
      {"FillItem", &FillItem, [this] { FillClick(); }},
      {"AddItem", &AddItem, [this] { AddClick(); }},
      {"AddFedItem", &AddFedItem, [this] { AddFedClick(); }},
      {"DeleteItem", &DeleteItem, [this] { DeleteClick(); }},
      {"UpItem", &UpItem, [this] { UpClick(); }},
      {"DownItem", &DownItem, [this] { DownClick(); }},
      {"ToMainItem", &ToMainItem, [this] { ToMainClick(); }},
  };
  for (const texts::TMenuText& menuText : texts::kSectionTableMenus) {
    QMenu* menu = menuBar()->addMenu(QString::fromUtf8(menuText.caption));
    if (std::string_view(menuText.name) == "FileMenu") FileMenu = menu;
    if (std::string_view(menuText.name) == "EditMenu") EditMenu = menu;
    if (std::string_view(menuText.name) == "RowsMenu") RowsMenu = menu;
    for (const texts::TCommandText& command : texts::kSectionTableCommands) {
      if (std::string_view(command.menu) != menuText.name) continue;
      if ((command.shells & texts::shDesktop) == 0) continue;
      if (IsSeparator(command)) {
        menu->addSeparator();
        continue;
      }
      const TCommandBinding& binding = BindingNamed(bindings, command.name);
      std::function<void()> handler = binding.handler;
      if (binding.item != &CloseItem) {
        handler = [this, handler] {
          if (CommitEdits()) handler();
        };
      }
      *binding.item = AddCommand(menu, command.caption, DesktopKeys(command), std::move(handler));
    }
  }
  RedoItem->setShortcuts({RedoItem->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  RecentMenu = new TRecentTablesMenu(this, [this](const std::string& name) {
    if (CommitEdits()) OpenRecent(name);
  });
  FileMenu->insertMenu(SaveItem, RecentMenu);
}

void TSectionTableWindow::BuildControls() {
  QWidget* client = Client();
  LimitBox = new QComboBox(client);
  LimitBox->setEditable(true);
  LimitBox->setInsertPolicy(QComboBox::NoInsert);
  LimitBox->setCompleter(nullptr);
  for (const char* item : texts::kCheckLimitItems) LimitBox->addItem(QString::fromUtf8(item));
  const QString limit = Q(session_.LimitText());
  LimitBox->setCurrentIndex(LimitBox->findText(limit));
  LimitBox->setEditText(limit);
  LimitBox->setAccessibleName(QString::fromUtf8(texts::kSectionTableLimitName));
  auto* limitCaption = new QLabel(QString::fromUtf8(texts::kSectionTableLimitCaption), client);
  limitCaption->setBuddy(LimitBox);
  QLayout* defaults = BuildDefaultBoxes();

  View = new TSectionTableView(client);
  View->setModel(&model_);
  auto* delegate = new TSectionTableDelegate(View);
  View->setItemDelegate(delegate);
  connect(delegate, &TSectionTableDelegate::PasteRefused, this, Guarded([this] {
            statusBar()->showMessage(Q(std::string(kSeveralCellsPasted)), kMessageTime);
          }));
  View->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                        QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  // A block of cells is selected for Delete and Ctrl+D, as in a spreadsheet.
  View->setSelectionMode(QAbstractItemView::ContiguousSelection);
  View->setAccessibleName(QString::fromUtf8(texts::kSectionTableViewName));
  View->verticalHeader()->setDefaultSectionSize(View->fontMetrics().height() + 8);
  FitColumnWidths(*View);
  PlaceResultsBesideNames(*View);
  View->setWordWrap(false);
  // The names stay in place when the table scrolls sideways.
  new TFrozenColumn(View);

  SummaryLabel = new QLabel(client);
  SummaryLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* top = new QHBoxLayout;
  top->addWidget(limitCaption);
  top->addWidget(LimitBox);
  top->addSpacing(2 * kGap);
  top->addLayout(defaults);
  top->addStretch();
  auto* column = new QVBoxLayout(client);
  column->setContentsMargins(kGap, kGap, kGap, kGap);
  column->addLayout(top);
  column->addWidget(View);
  column->addWidget(SummaryLabel);
  setTabOrder(LimitBox, LayingBox);
  setTabOrder(LayingBox, AmbientBox);
  setTabOrder(AmbientBox, View);
  // The table has the keyboard when the window opens.
  View->setFocus();
}

// The laying's list and the temperature's field, with their captions, as the limit's.
QLayout* TSectionTableWindow::BuildDefaultBoxes() {
  QWidget* client = Client();
  LayingBox = new QComboBox(client);
  for (const std::string_view item : DefaultLayingItems()) {
    LayingBox->addItem(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
  }
  LayingBox->setCurrentIndex(DefaultLayingItem(session_.DefaultLaying()));
  LayingBox->setAccessibleName(QString::fromUtf8(texts::kSectionTableLayingName));
  TakeWheelOnlyWithFocus(LayingBox);
  auto* layingCaption = new QLabel(QString::fromUtf8(texts::kSectionTableLayingCaption), client);
  layingCaption->setBuddy(LayingBox);

  AmbientBox = new QLineEdit(client);
  AmbientBox->setAcceptDrops(false);
  AmbientBox->setAccessibleName(QString::fromUtf8(texts::kSectionTableAmbientName));
  // Three characters and a margin: "-5", "50".
  AmbientBox->setFixedWidth(AmbientBox->fontMetrics().horizontalAdvance(QStringLiteral("-000")) +
                            3 * kGap);
  ShowAmbient();
  auto* ambientCaption = new QLabel(QString::fromUtf8(texts::kSectionTableAmbientCaption), client);
  ambientCaption->setBuddy(AmbientBox);

  auto* boxes = new QHBoxLayout;
  boxes->addWidget(layingCaption);
  boxes->addWidget(LayingBox);
  boxes->addSpacing(2 * kGap);
  boxes->addWidget(ambientCaption);
  boxes->addWidget(AmbientBox);
  return boxes;
}

void TSectionTableWindow::BindEvents() {
  BindKeyPress(LimitBox, [this](QObject* /*sender*/, unsigned char& key) {
    // The default limit takes the keys of a row's own.
    Application->Guard([&] { key = AllowedDropKey(key, LimitBox->currentText().toStdString()); });
  });
  connect(LimitBox->lineEdit(), &QLineEdit::editingFinished, this,
          Guarded([this] { CommitLimit(); }));
  connect(LimitBox, &QComboBox::activated, this, Guarded([this] { CommitLimit(); }));
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), LimitBox);
  escape->setContext(Qt::WidgetWithChildrenShortcut);
  connect(escape, &QShortcut::activated, this, Guarded([this] {
            ShowLimit();
            LimitBox->lineEdit()->selectAll();
          }));
  connect(LayingBox, &QComboBox::activated, this, Guarded([this] { CommitLaying(); }));
  // The default temperature takes the keys of a row's own.
  BindKeyPress(AmbientBox, [this](QObject* /*sender*/, unsigned char& key) {
    Application->Guard([&] {
      key = TableCellKey(TTableColumn::tcAmbient, key, AmbientBox->text().toStdString());
    });
  });
  connect(AmbientBox, &QLineEdit::editingFinished, this, Guarded([this] { CommitAmbient(); }));
  auto* ambientEscape = new QShortcut(QKeySequence(Qt::Key_Escape), AmbientBox);
  ambientEscape->setContext(Qt::WidgetShortcut);
  connect(ambientEscape, &QShortcut::activated, this, Guarded([this] {
            ShowAmbient();
            AmbientBox->selectAll();
          }));
  // Deleting a word, opening a list, stepping through the limits, undoing what was typed,
  // pasting into the text: an editor's keys while it is edited; the rows are deleted and moved,
  // the table's steps undone and its cells pasted, cleared and filled from the grid.
  new TEditorShortcuts(
      this, {DeleteItem, UpItem, DownItem, UndoItem, RedoItem, PasteItem, ClearItem, FillItem},
      [this] {
        const QWidget* focus = QApplication::focusWidget();
        return View->EditorHasKeys() || focus == LimitBox || LimitBox->isAncestorOf(focus) ||
               focus == LayingBox || focus == AmbientBox;
      });
  connect(&model_, &TSectionTableModel::ModifiedChanged, this, Guarded([this] { ShowTitle(); }));
  connect(&model_, &TSectionTableModel::Recomputed, this, Guarded([this] { ShowSummary(); }));
  connect(&model_, &TSectionTableModel::Recomputed, this,
          Guarded([this] { FollowRowInMainWindow(); }));
  new TTableFileDrop(this, [this](const std::string& name) {
    if (CommitEdits() && ChangesSettled()) OpenFile(name);
  });
  layoutSave_.setSingleShot(true);
  layoutSave_.setInterval(kLayoutSaveDelayMs);
  connect(&layoutSave_, &QTimer::timeout, this, Guarded([this] { RememberLayout(); }));
  connect(View->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
    if (fitting_) return;
    widthsKept_ = true;
    layoutSave_.start();
  });
}

// A window no longer whole takes no commit from the limit box losing the focus.
TSectionTableWindow::~TSectionTableWindow() {
  LimitBox->lineEdit()->disconnect(this);
  LimitBox->disconnect(this);
  AmbientBox->disconnect(this);
}

void TSectionTableWindow::FormClose(TCloseAction& action) {
  // Before the question takes the focus from the limit box, which would commit it.
  ShowLimit();
  ShowAmbient();
  if (!ChangesSettled()) {
    action = TCloseAction::caNone;
    return;
  }
  action = TCloseAction::caFree;
  if (SectionTableWindow == this) SectionTableWindow = nullptr;
}

void TSectionTableWindow::FormDestroy() {
  RememberLayout();
  ReleaseTableRow(this);
  if (SectionTableWindow == this) SectionTableWindow = nullptr;
}

bool TSectionTableWindow::ChangesSettled() {
  View->CommitEdit();
  if (!model_.Modified()) return true;
  switch (Ask(*this, texts::kSectionTableSaveQuestion, TMsgDlgButtons::mbYesNoCancel)) {
    case TModalResult::mrYes:
      return SaveClick();
    case TModalResult::mrNo:
      // Let go by the user's word: no copy of them is offered again.
      RemoveSectionTableRecovery();
      return true;
    default:
      return false;
  }
}

bool TSectionTableWindow::OpenFile(const std::string& name) {
  const std::string message = model_.OpenFile(name);
  if (!message.empty()) {
    Tell(*this, message);
    return false;
  }
  ShowTitle();
  if (model_.rowCount() > 0) View->setCurrentIndex(model_.index(0, 0));
  // Widths the user has set stay; otherwise the columns take the file's texts.
  if (!widthsKept_) {
    const QScopedValueRollback<bool> fitting(fitting_, true);
    FitColumnWidths(*View);
  }
  RememberChoices();
  RememberRecent(name);
  return true;
}

void TSectionTableWindow::SaveFile(const std::string& name) {
  ReplaceFileBytes(name, session_.FileBytes());
  Saved(name);
}

void TSectionTableWindow::Saved(const std::string& name) {
  model_.SavedAs(name);
  ShowTitle();
  RemoveSectionTableRecovery();
  RememberChoices();
  RememberRecent(name);
}

bool TSectionTableWindow::SaveTo(const QString& name) {
  try {
    ReplaceFileBytes(name.toStdString(), session_.FileBytes());
  } catch (const EFileError& error) {
    const auto& parts = texts::kSectionTableNotSaved;
    Tell(*this, parts[0] + QDir::toNativeSeparators(name).toStdString() + parts[1] +
                    WriteFaultReason(error.Problem()) + parts[2]);
    return false;
  }
  Saved(name.toStdString());
  return true;
}

void TSectionTableWindow::KeepUnsavedChanges() {
  // A cell being typed holds what the user last saw.
  View->CommitEdit();
  if (!model_.Modified()) return;
  SaveSectionTableRecovery(session_.FileName(), session_.FileBytes());
}

void TSectionTableWindow::TakeKeptChanges(const std::string& fileName, TSectionTable table) {
  model_.TakeKept(std::move(table), fileName);
  ShowTitle();
  if (model_.rowCount() > 0) View->setCurrentIndex(model_.index(0, 0));
}

QString TSectionTableWindow::Report() const {
  return SectionTableReport(model_, Q(session_.FileName()));
}

void TSectionTableWindow::NewClick() {
  if (!ChangesSettled()) return;
  model_.New();
  ShowTitle();
}

// A file gone since it was listed is said and listed no more; the table stays as it is.
void TSectionTableWindow::OpenRecent(const std::string& name) {
  if (!QFileInfo::exists(Q(name))) {
    TRecentTables recent = LoadRecentTables();
    recent.Remove(name);
    KeepRecent(recent);
    Tell(*this, Named(texts::kSectionTableRecentGone, QDir::toNativeSeparators(Q(name))));
    return;
  }
  if (ChangesSettled()) OpenFile(name);
}

// The list is the user's convenience: a file that cannot take it keeps the last one, unsaid.
void TSectionTableWindow::KeepRecent(const TRecentTables& recent) {
  try {
    SaveRecentTables(recent);
  } catch (const EPlatformError&) {
  }
  RecentMenu->ShowList();
}

void TSectionTableWindow::RememberRecent(const std::string& name) {
  TRecentTables recent = LoadRecentTables();
  recent.Add(QFileInfo(Q(name)).absoluteFilePath().toStdString());
  KeepRecent(recent);
}

void TSectionTableWindow::OpenClick() {
  if (!ChangesSettled()) return;
  const TRussianQtDialogs russian;
  const QString name = QFileDialog::getOpenFileName(
      this, QString::fromUtf8(texts::kSectionTableOpenTitle),
      Q(LoadSectionTableSettings().LastFile.value_or(session_.FileName())),
      QString::fromUtf8(texts::kSectionTableFileFilter));
  if (!name.isEmpty()) OpenFile(name.toStdString());
}

bool TSectionTableWindow::SaveClick() {
  return session_.FileName().empty() ? SaveAsClick() : SaveTo(Q(session_.FileName()));
}

// The file dialog asks no question of its own: the name may still get its suffix, and the
// question here names the file. A name refused goes back to the dialog.
bool TSectionTableWindow::SaveAsClick() {
  QString name = Q(session_.FileName().empty() ? LoadSectionTableSettings().LastFile.value_or("")
                                               : session_.FileName());
  for (;;) {
    name = ChooseSaveName(name);
    if (name.isEmpty()) return false;
    if (QFileInfo(name).suffix().isEmpty()) name += QStringLiteral(".csv");
    if (!QFileInfo::exists(name) || ReplaceAgreed(name)) return SaveTo(name);
  }
}

QString TSectionTableWindow::ChooseSaveName(const QString& start) {
  const TRussianQtDialogs russian;
  return QFileDialog::getSaveFileName(this, QString::fromUtf8(texts::kSectionTableSaveTitle), start,
                                      QString::fromUtf8(texts::kSectionTableFileFilter), nullptr,
                                      QFileDialog::DontConfirmOverwrite);
}

// Over the table's own file, Enter says Yes, as "Сохранить" would; over another file, No.
bool TSectionTableWindow::ReplaceAgreed(const QString& name) {
  const bool own =
      !session_.FileName().empty() && QFileInfo(name) == QFileInfo(Q(session_.FileName()));
  return Ask(*this, Named(texts::kSectionTableReplaceQuestion, QFileInfo(name).fileName()),
             TMsgDlgButtons::mbYesNo,
             own ? TModalResult::mrYes : TModalResult::mrNo) == TModalResult::mrYes;
}

void TSectionTableWindow::CopyClick() {
  QApplication::clipboard()->setText(Q(
      TableTsv(model_.Table(), model_.Result(), model_.Tree(), model_.Document().Shown().Rows())));
}

void TSectionTableWindow::PrintClick() {
  const TRussianQtDialogs russian;
  PreviewAndPrintSectionTable(this, {Report(), Q(session_.FileName()), QDate::currentDate()});
}

void TSectionTableWindow::UndoClick() {
  const QModelIndex current = View->currentIndex();
  if (model_.Undo()) SelectCells(current.row(), current.row(), {current.column()});
}

void TSectionTableWindow::RedoClick() {
  const QModelIndex current = View->currentIndex();
  if (model_.Redo()) SelectCells(current.row(), current.row(), {current.column()});
}

// A spreadsheet's block over the cells from the current one, as one step; a cell refused is
// said in the status bar, and nothing is pasted.
void TSectionTableWindow::PasteClick() {
  const int row = CurrentRow();
  if (row < 0) return;
  const std::vector<int> columns = ColumnsFromCurrent();
  TPastedBlock block =
      PastedBlock(model_.Document(), row, columns, QApplication::clipboard()->text().toStdString());
  if (!block.Refusal.empty()) {
    statusBar()->showMessage(Q(block.Refusal), kMessageTime);
    return;
  }
  int last = row;
  std::size_t width = 0;
  for (const TCellText& cell : block.Cells) last = std::max(last, model_.PlaceOf(cell.Row));
  for (const TCellText& cell : block.Cells) {
    const auto at = std::find(columns.begin(), columns.end(), ShownIndex(cell.Column));
    width = std::max(width, static_cast<std::size_t>(at - columns.begin()) + 1);
  }
  last += static_cast<int>(block.Appended.size());
  if (!model_.SetTexts(std::move(block.Cells), std::move(block.Appended))) return;
  SelectCells(row, last, {columns.begin(), columns.begin() + static_cast<std::ptrdiff_t>(width)});
}

void TSectionTableWindow::ClearClick() {
  const TSelectedCells cells = SelectedCells();
  model_.SetTexts(ClearedCells(model_.Document(), cells.First, cells.Last, cells.Columns));
}

void TSectionTableWindow::FillClick() {
  const TSelectedCells cells = SelectedCells();
  model_.SetTexts(FilledDownCells(model_.Document(), cells.First, cells.Last, cells.Columns));
}

void TSectionTableWindow::AddClick() { AddRow(false); }

void TSectionTableWindow::AddFedClick() { AddRow(true); }

// After the current row, its name ready to be typed over.
void TSectionTableWindow::AddRow(bool fedFromCurrent) {
  const int at = model_.AddRow(CurrentDocumentRow(), fedFromCurrent, MainWindowInputs(main_),
                               DecimalSeparator());
  EditCell(model_.PlaceOf(at), C::tcName);
}

void TSectionTableWindow::DeleteClick() {
  const int place = CurrentRow();
  if (place < 0) return;
  const int row = model_.DocumentRow(place);
  const std::optional<std::string> question = session_.DeleteQuestion(row);
  if (question && Ask(*this, *question) != TModalResult::mrYes) return;
  model_.RemoveSection(row);
  if (model_.rowCount() > 0) {
    View->setCurrentIndex(model_.index(std::min(place, model_.rowCount() - 1), 0));
  }
}

void TSectionTableWindow::UpClick() { MoveRow(-1); }

void TSectionTableWindow::DownClick() { MoveRow(1); }

// Among the rows fed from the same row, with the rows below it: swapped in the file with the
// sibling shown next to it, the current cell following it.
void TSectionTableWindow::MoveRow(int step) {
  const int row = CurrentDocumentRow();
  if (row < 0) return;
  const int sibling = ShownSibling(model_.Tree(), model_.Document().Shown(), row, step);
  if (sibling < 0) return;
  const int column = View->currentIndex().column();
  model_.SwapRows(row, sibling);
  View->setCurrentIndex(model_.index(model_.PlaceOf(sibling), column));
}

void TSectionTableWindow::ToMainClick() {
  const int row = CurrentDocumentRow();
  if (row < 0) return;
  // Held first: the check window that follows the main window's request must find it.
  TRowInMainWindow held = RowInMainWindow(model_.Table(), model_.Result(), row, DecimalSeparator());
  if (!session_.FileName().empty())
    held.TableName = QFileInfo(Q(session_.FileName())).fileName().toStdString();
  HoldTableRow(main_, std::move(held), this);
  PutRowIntoMainWindow(main_, RowAsComputed(model_.Table().Rows[static_cast<std::size_t>(row)],
                                            model_.Result().Rows[static_cast<std::size_t>(row)]));
}

// The main window's row answers as the table does now.
void TSectionTableWindow::FollowRowInMainWindow() {
  if (FollowTableRow(this, model_.Table(), model_.Result()) && DropCheckWindow != nullptr) {
    DropCheckWindow->TableRowChanged();
  }
}

void TSectionTableWindow::FollowPrecision(const std::string& precisionText) {
  model_.SetPrecision(precisionText);
}

bool TSectionTableWindow::CommitEdits() {
  View->CommitEdit();
  return CommitLimit() && CommitAmbient();
}

bool TSectionTableWindow::CommitLimit() {
  // The refusal box takes the focus from the limit box, which ends its typing once more.
  if (committing_) return false;
  const QScopedValueRollback<bool> committing(committing_, true);
  switch (model_.SetLimit(LimitBox->currentText().toStdString())) {
    case TTableSession::TLimitChange::lcSame:
      return true;
    case TTableSession::TLimitChange::lcTaken:
      // The new limit holds for this window even when the file cannot take it.
      RememberChoices();
      return true;
    case TTableSession::TLimitChange::lcRefused:
      break;
  }
  Tell(*this, std::string(kBadLimit));
  ShowLimit();
  LimitBox->setFocus();
  LimitBox->lineEdit()->selectAll();
  return false;
}

void TSectionTableWindow::ShowLimit() {
  const QString text = Q(session_.LimitText());
  LimitBox->setCurrentIndex(LimitBox->findText(text));
  LimitBox->setEditText(text);
}

// The new defaults hold for this window even when the file cannot take them.
void TSectionTableWindow::CommitLaying() {
  if (model_.SetDefaultLaying(DefaultLayingOfItem(LayingBox->currentIndex()))) RememberChoices();
}

bool TSectionTableWindow::CommitAmbient() {
  // The refusal box takes the focus from the field, which ends its typing once more.
  if (committing_) return false;
  const QScopedValueRollback<bool> committing(committing_, true);
  switch (model_.SetDefaultAmbient(AmbientBox->text().toStdString())) {
    case TTableSession::TLimitChange::lcSame:
      // "05" is 5, and shows so.
      ShowAmbient();
      return true;
    case TTableSession::TLimitChange::lcTaken:
      ShowAmbient();
      RememberChoices();
      return true;
    case TTableSession::TLimitChange::lcRefused:
      break;
  }
  Tell(*this, std::string(kBadAmbient));
  ShowAmbient();
  AmbientBox->setFocus();
  AmbientBox->selectAll();
  return false;
}

void TSectionTableWindow::ShowAmbient() { AmbientBox->setText(Q(session_.DefaultAmbientText())); }

void TSectionTableWindow::EditCell(int place, TTableColumn column) {
  const QModelIndex index = model_.index(place, Index(column));
  View->setCurrentIndex(index);
  View->setFocus();
  View->edit(index);
  if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget())) edit->selectAll();
}

int TSectionTableWindow::CurrentRow() const {
  const QModelIndex index = View->currentIndex();
  return index.isValid() ? index.row() : -1;
}

int TSectionTableWindow::CurrentDocumentRow() const {
  const int place = CurrentRow();
  return place < 0 ? -1 : model_.DocumentRow(place);
}

TSectionTableWindow::TSelectedCells TSectionTableWindow::SelectedCells() const {
  TSelectedCells cells;
  const QModelIndex current = View->currentIndex();
  if (!current.isValid()) return cells;
  const QHeaderView& header = *View->horizontalHeader();
  int first = current.row();
  int last = current.row();
  int left = header.visualIndex(current.column());
  int right = left;
  for (const QModelIndex& index : View->selectionModel()->selectedIndexes()) {
    first = std::min(first, index.row());
    last = std::max(last, index.row());
    left = std::min(left, header.visualIndex(index.column()));
    right = std::max(right, header.visualIndex(index.column()));
  }
  cells.First = first;
  cells.Last = last;
  for (int visual = left; visual <= right; ++visual)
    cells.Columns.push_back(header.logicalIndex(visual));
  return cells;
}

std::vector<int> TSectionTableWindow::ColumnsFromCurrent() const {
  const QHeaderView& header = *View->horizontalHeader();
  std::vector<int> columns;
  for (int visual = header.visualIndex(View->currentIndex().column()); visual < header.count();
       ++visual) {
    columns.push_back(header.logicalIndex(visual));
  }
  return columns;
}

void TSectionTableWindow::SelectCells(int first, int last, const std::vector<int>& columns) {
  const int count = model_.rowCount();
  if (count == 0 || first < 0 || columns.empty()) return;
  first = std::min(first, count - 1);
  last = std::min(last, count - 1);
  View->setCurrentIndex(model_.index(first, std::max(columns.front(), 0)));
  QItemSelection cells;
  for (const int column : columns) {
    cells.select(model_.index(first, column), model_.index(last, column));
  }
  View->selectionModel()->select(cells, QItemSelectionModel::ClearAndSelect);
}

void TSectionTableWindow::RememberSettings() {
  SaveSectionTableSettings(session_.SettingsToKeep(), {SizeText(size()), ColumnWidthsText(*View)});
}

// The defaults and the file are the user's choice: a file that cannot take them is told.
void TSectionTableWindow::RememberChoices() {
  try {
    RememberSettings();
  } catch (const EPlatformError&) {
    Tell(*this, Named(texts::kOwnSettingsNotSaved, QString::fromLatin1(kSectionTableFile)));
  }
}

// The size and the widths are worth no box: a file that cannot take them keeps the last ones.
void TSectionTableWindow::RememberLayout() {
  layoutSave_.stop();
  try {
    RememberSettings();
  } catch (const EPlatformError&) {
  }
}

void TSectionTableWindow::resizeEvent(QResizeEvent* event) {
  TForm::resizeEvent(event);
  if (isVisible()) layoutSave_.start();
}

void TSectionTableWindow::ShowTitle() {
  QString title = QString::fromUtf8(texts::kSectionTableTitle);
  // Qt shows a "[*]" of the name as the modified mark unless it is doubled.
  if (!session_.FileName().empty()) {
    title += QStringLiteral(" — ") + QFileInfo(Q(session_.FileName()))
                                         .fileName()
                                         .replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  }
  setWindowTitle(title + QStringLiteral("[*]"));
  setWindowModified(model_.Modified());
}

void TSectionTableWindow::ShowSummary() {
  if (SummaryLabel != nullptr) SummaryLabel->setText(Q(SummaryText(model_.Result())));
}

}  // namespace vd

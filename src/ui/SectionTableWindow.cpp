#include "ui/SectionTableWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

#include "entry/KeyRules.h"
#include "platform/files/FileBytes.h"
#include "platform/number/DecimalSeparator.h"
#include "platform/number/DecimalSeparatorScope.h"
#include "platform/number/PlatformError.h"
#include "platform/qt/Application.h"
#include "platform/qt/Dialogs.h"
#include "platform/text/Utf8.h"
#include "settings/SectionTableFile.h"
#include "table/RowWords.h"
#include "table/TableFile.h"
#include "table/TableFileError.h"
#include "table/TableFormats.h"
#include "table/TableLimit.h"
#include "table/TableMessages.h"
#include "table/TableTexts.h"
#include "table/TableTsv.h"
#include "ui/KeyPressFilter.h"
#include "ui/SectionTableDelegate.h"
#include "ui/SectionTablePrinting.h"
#include "ui/UMain.h"

namespace vd {

TSectionTableWindow* SectionTableWindow = nullptr;

namespace {

using C = TTableColumn;

constexpr int kGap = 8;
constexpr int kWidth = 1180;
constexpr int kHeight = 600;
constexpr const char* kFileFilter = "Таблицы CSV (*.csv);;Все файлы (*)";
constexpr const char* kDefaultLimit = "5";

QString Q(const std::string& text) { return QString::fromStdString(text); }

TDropLimit StoredLimit() {
  if (const std::optional<std::string> text = LoadSectionTableSettings().LimitText) {
    if (std::optional<TDropLimit> limit = ReadTableLimit(*text)) return *limit;
  }
  return *ReadTableLimit(kDefaultLimit);
}

// The main window writes numbers with the user's separator, the table with the comma.
std::string WithSeparator(std::string text, char32_t from, char32_t to) {
  std::string source;
  AppendUtf8(source, from);
  std::string target;
  AppendUtf8(target, to);
  if (source == target) return text;
  for (std::size_t at = text.find(source); at != std::string::npos;
       at = text.find(source, at + target.size())) {
    text.replace(at, source.size(), target);
  }
  return text;
}

std::string ConnectionWord(TConnection connection) {
  switch (connection) {
    case TConnection::ctSinglePhase:
      return "1ф";
    case TConnection::ctTwoPhaseNeutral:
      return "2ф+N";
    case TConnection::ctThreePhase:
      return "3ф";
    case TConnection::ctNone:
      break;
  }
  return {};
}

// "Участок 1", "Участок 2", …: the first that no row bears.
std::string FreeName(const TSectionTable& table) {
  for (int n = 1;; ++n) {
    const std::string name = "Участок " + std::to_string(n);
    bool taken = false;
    for (const TSectionRow& row : table.Rows) taken = taken || row.Text(C::tcName) == name;
    if (!taken) return name;
  }
}

TModalResult Ask(const TForm& window, const std::string& message) {
  return MessageDlgPos(message, TMsgDlgType::mtWarning, TMsgDlgButtons::mbYesNo, 0,
                       window.Left() + 4 * kGap, window.Top() + 8 * kGap);
}

void Tell(const TForm& window, const std::string& message) {
  MessageDlgPos(message, TMsgDlgType::mtError, TMsgDlgButtons::mbOK, 0, window.Left() + 4 * kGap,
                window.Top() + 8 * kGap);
}

}  // namespace

TSectionRow MainWindowRow(TForm1& main) {
  TSectionRow row;
  const char32_t separator = DecimalSeparator();
  const auto number = [&](C column, TInputField field) {
    row.Text(column) = WithSeparator(main.GetInputText(field), separator, U',');
  };
  number(C::tcPower, TInputField::ifPower);
  number(C::tcVoltage, TInputField::ifVoltage);
  number(C::tcLength, TInputField::ifLength);
  number(C::tcSection, TInputField::ifSection);
  row.Text(C::tcKind) = main.Calc.AcMode ? "~" : "=";
  row.Text(C::tcMaterial) = main.GetMaterialIndex() == 1 ? "алюминий" : "медь";
  if (main.Calc.AcMode) {
    number(C::tcCosPhi, TInputField::ifCosPhi);
    row.Text(C::tcConnection) = ConnectionWord(main.GetConnection());
  }
  return row;
}

void PutRowIntoMainWindow(TForm1& main, const TSectionRow& row) {
  const std::optional<bool> ac = ReadKind(row.Text(C::tcKind));
  if (!ac) throw std::runtime_error(std::string(kUnknownKind));
  // The switch loads the kind's defaults; the row's texts replace them below.
  if (*ac != main.Calc.AcMode) *ac ? main.N8Click() : main.N7Click();
  const char32_t separator = DecimalSeparator();
  const auto number = [&](C column, TInputField field) {
    main.SetInputText(field, WithSeparator(row.Text(column), U',', separator));
  };
  number(C::tcPower, TInputField::ifPower);
  number(C::tcVoltage, TInputField::ifVoltage);
  number(C::tcLength, TInputField::ifLength);
  number(C::tcSection, TInputField::ifSection);
  if (const std::optional<int> material = ReadMaterial(row.Text(C::tcMaterial))) {
    main.ComboBox1->setCurrentIndex(*material);
  }
  if (*ac) {
    number(C::tcCosPhi, TInputField::ifCosPhi);
    switch (ReadConnection(row.Text(C::tcConnection)).value_or(TConnection::ctNone)) {
      case TConnection::ctSinglePhase:
        main.RadioButton1->setChecked(true);
        break;
      case TConnection::ctTwoPhaseNeutral:
        main.RadioButton3->setChecked(true);
        break;
      case TConnection::ctThreePhase:
        main.RadioButton2->setChecked(true);
        break;
      case TConnection::ctNone:
        break;
    }
  }
  main.Label13Click();
}

TSectionTableWindow::TSectionTableWindow()
    : main_(*Form1), model_(TTableSettings{StoredLimit(), Form1->Calc.PrecisionText}) {
  setAccessibleName(QStringLiteral("Участки сети"));
  setFont(main_.font());
  BuildMenu();
  BuildControls();
  BindEvents();
  ShowTitle();
  ShowSummary();
  resize(kWidth, kHeight);
}

QAction* TSectionTableWindow::AddCommand(QMenu* menu, const char* caption, const QKeySequence& keys,
                                         std::function<void()> handler) {
  QAction* item = menu->addAction(QString::fromUtf8(caption));
  item->setShortcut(keys);
  // The shortcuts hold wherever the focus is in the window, in a cell's editor too.
  item->setShortcutContext(Qt::WindowShortcut);
  connect(item, &QAction::triggered, this, Guarded(std::move(handler)));
  return item;
}

void TSectionTableWindow::BuildMenu() {
  FileMenu = menuBar()->addMenu(QStringLiteral("&Файл"));
  OpenItem = AddCommand(FileMenu, "Открыть…", QKeySequence::Open, [this] { OpenClick(); });
  SaveAsItem = AddCommand(FileMenu, "Сохранить как…", QKeySequence(Qt::CTRL | Qt::Key_S),
                          [this] { SaveAsClick(); });
  CopyItem = AddCommand(FileMenu, "Копировать", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                        [this] { CopyClick(); });
  PrintItem = AddCommand(FileMenu, "Печать…", QKeySequence::Print, [this] { PrintClick(); });
  FileMenu->addSeparator();
  CloseItem =
      AddCommand(FileMenu, "Закрыть", QKeySequence(Qt::CTRL | Qt::Key_W), [this] { Close(); });

  RowsMenu = menuBar()->addMenu(QStringLiteral("&Строки"));
  AddItem = AddCommand(RowsMenu, "Добавить строку", QKeySequence(Qt::CTRL | Qt::Key_N),
                       [this] { AddClick(); });
  AddFedItem =
      AddCommand(RowsMenu, "Добавить строку, питаемую от текущей",
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N), [this] { AddFedClick(); });
  DeleteItem = AddCommand(RowsMenu, "Удалить строку", QKeySequence(Qt::CTRL | Qt::Key_Delete),
                          [this] { DeleteClick(); });
  RowsMenu->addSeparator();
  UpItem = AddCommand(RowsMenu, "Переместить вверх", QKeySequence(Qt::ALT | Qt::Key_Up),
                      [this] { UpClick(); });
  DownItem = AddCommand(RowsMenu, "Переместить вниз", QKeySequence(Qt::ALT | Qt::Key_Down),
                        [this] { DownClick(); });
  RowsMenu->addSeparator();
  ToMainItem = AddCommand(RowsMenu, "В главное окно", QKeySequence(Qt::CTRL | Qt::Key_M),
                          [this] { ToMainClick(); });
}

void TSectionTableWindow::BuildControls() {
  QWidget* client = Client();
  LimitBox = new QComboBox(client);
  LimitBox->setEditable(true);
  LimitBox->setInsertPolicy(QComboBox::NoInsert);
  LimitBox->setCompleter(nullptr);
  LimitBox->addItems(
      {QStringLiteral("2,5"), QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("7,5")});
  const QString limit = Q(model_.Settings().Limit.Text());
  LimitBox->setCurrentIndex(LimitBox->findText(limit));
  LimitBox->setEditText(limit);
  LimitBox->setAccessibleName(QStringLiteral("Допустимая потеря по умолчанию, процентов"));
  auto* limitCaption = new QLabel(QStringLiteral("&Допустимая потеря, %:"), client);
  limitCaption->setBuddy(LimitBox);

  View = new TSectionTableView(client);
  View->setModel(&model_);
  View->setItemDelegate(new TSectionTableDelegate(View));
  View->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                        QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  View->setSelectionMode(QAbstractItemView::SingleSelection);
  View->setAccessibleName(QStringLiteral("Таблица участков"));
  View->horizontalHeader()->setDefaultSectionSize(84);
  View->verticalHeader()->setDefaultSectionSize(View->fontMetrics().height() + 8);
  View->horizontalHeader()->resizeSection(Index(C::tcName), 150);
  View->horizontalHeader()->resizeSection(Index(C::tcFedFrom), 130);
  View->horizontalHeader()->resizeSection(Index(C::tcMaterial), 80);
  View->horizontalHeader()->resizeSection(
      kTableColumnCount + static_cast<int>(TResultColumn::rcVerdict), 170);
  View->horizontalHeader()->resizeSection(TSectionTableModel::kColumns - 1, 100);
  View->setWordWrap(false);

  SummaryLabel = new QLabel(client);
  SummaryLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* top = new QHBoxLayout;
  top->addWidget(limitCaption);
  top->addWidget(LimitBox);
  top->addStretch();
  auto* column = new QVBoxLayout(client);
  column->setContentsMargins(kGap, kGap, kGap, kGap);
  column->addLayout(top);
  column->addWidget(View);
  column->addWidget(SummaryLabel);
  setTabOrder(LimitBox, View);
  // The table has the keyboard when the window opens.
  View->setFocus();
}

void TSectionTableWindow::BindEvents() {
  BindKeyPress(LimitBox, [this](QObject* /*sender*/, unsigned char& key) {
    Application->Guard([&] {
      const DecimalSeparatorScope separator(U',');
      key = ComboNumberKeyFilter(key, LimitBox->currentText().toStdString());
    });
  });
  connect(LimitBox->lineEdit(), &QLineEdit::editingFinished, this,
          Guarded([this] { CommitLimit(); }));
  connect(LimitBox, &QComboBox::activated, this, Guarded([this] { CommitLimit(); }));
  connect(&model_, &TSectionTableModel::ModifiedChanged, this, Guarded([this] { ShowTitle(); }));
  connect(&model_, &TSectionTableModel::Recomputed, this, Guarded([this] { ShowSummary(); }));
}

void TSectionTableWindow::FormClose(TCloseAction& action) {
  if (!ChangesSettled()) {
    action = TCloseAction::caNone;
    return;
  }
  action = TCloseAction::caFree;
  if (SectionTableWindow == this) SectionTableWindow = nullptr;
}

void TSectionTableWindow::FormDestroy() {
  if (SectionTableWindow == this) SectionTableWindow = nullptr;
}

bool TSectionTableWindow::ChangesSettled() {
  if (!model_.Modified()) return true;
  if (Ask(*this, "Сохранить изменения в таблице участков?") != TModalResult::mrYes) return true;
  return SaveAsClick();
}

bool TSectionTableWindow::OpenFile(const std::string& name) {
  TSectionTable table;
  try {
    table = LoadSectionTable(name);
  } catch (const ETableFileError& error) {
    const std::string where = error.Line() > 0 ? ":" + std::to_string(error.Line()) : "";
    Tell(*this, name + where + ": " + error.what());
    return false;
  } catch (const EPlatformError& error) {
    Tell(*this, error.Message());
    return false;
  }
  model_.SetTable(std::move(table));
  fileName_ = name;
  ShowTitle();
  if (model_.rowCount() > 0) View->setCurrentIndex(model_.index(0, 0));
  RememberSettings();
  return true;
}

void TSectionTableWindow::SaveFile(const std::string& name) {
  ReplaceFileBytes(name, TableCsv(model_.Table(), model_.Result(), model_.Tree()));
  model_.MarkSaved();
  fileName_ = name;
  ShowTitle();
  RememberSettings();
}

QString TSectionTableWindow::Report() const { return SectionTableReport(model_, Q(fileName_)); }

void TSectionTableWindow::OpenClick() {
  if (!ChangesSettled()) return;
  const QString name = QFileDialog::getOpenFileName(
      this, QStringLiteral("Открыть таблицу участков"),
      Q(LoadSectionTableSettings().LastFile.value_or(fileName_)), QString::fromUtf8(kFileFilter));
  if (!name.isEmpty()) OpenFile(name.toStdString());
}

bool TSectionTableWindow::SaveAsClick() {
  QString name = QFileDialog::getSaveFileName(
      this, QStringLiteral("Сохранить таблицу участков"),
      Q(fileName_.empty() ? LoadSectionTableSettings().LastFile.value_or("") : fileName_),
      QString::fromUtf8(kFileFilter));
  if (name.isEmpty()) return false;
  if (QFileInfo(name).suffix().isEmpty()) name += QStringLiteral(".csv");
  SaveFile(name.toStdString());
  return true;
}

void TSectionTableWindow::CopyClick() {
  QApplication::clipboard()->setText(Q(TableTsv(model_.Table(), model_.Result(), model_.Tree())));
}

void TSectionTableWindow::PrintClick() { PreviewAndPrintSectionTable(this, Report()); }

void TSectionTableWindow::AddClick() { AddRow({}); }

void TSectionTableWindow::AddFedClick() {
  const int row = CurrentRow();
  AddRow(row < 0 ? std::string()
                 : model_.Table().Rows[static_cast<std::size_t>(row)].Text(C::tcName));
}

// After the current row, its name ready to be typed over.
void TSectionTableWindow::AddRow(const std::string& feeder) {
  TSectionRow row = MainWindowRow(main_);
  row.Text(C::tcName) = FreeName(model_.Table());
  row.Text(C::tcFedFrom) = feeder;
  const int at = CurrentRow() + 1 > 0 ? CurrentRow() + 1 : model_.rowCount();
  model_.InsertSection(at, std::move(row));
  EditCell(at, C::tcName);
}

void TSectionTableWindow::DeleteClick() {
  const int row = CurrentRow();
  if (row < 0) return;
  const std::size_t fed = model_.Tree().Children(row).size();
  if (fed > 0) {
    const std::string& name = model_.Table().Rows[static_cast<std::size_t>(row)].Text(C::tcName);
    const std::string message = "От участка " + std::string(kQuoteOpen) + name +
                                std::string(kQuoteClose) + " питаются другие участки (" +
                                std::to_string(fed) + "). Удалить его?";
    if (Ask(*this, message) != TModalResult::mrYes) return;
  }
  model_.RemoveSection(row);
  if (model_.rowCount() > 0) {
    View->setCurrentIndex(model_.index(std::min(row, model_.rowCount() - 1), 0));
  }
}

void TSectionTableWindow::UpClick() {
  const int row = CurrentRow();
  if (row <= 0) return;
  const int column = View->currentIndex().column();
  model_.SwapWithNext(row - 1);
  View->setCurrentIndex(model_.index(row - 1, column));
}

void TSectionTableWindow::DownClick() {
  const int row = CurrentRow();
  if (row < 0 || row + 1 >= model_.rowCount()) return;
  const int column = View->currentIndex().column();
  model_.SwapWithNext(row);
  View->setCurrentIndex(model_.index(row + 1, column));
}

void TSectionTableWindow::ToMainClick() {
  const int row = CurrentRow();
  if (row < 0) return;
  PutRowIntoMainWindow(main_, model_.Table().Rows[static_cast<std::size_t>(row)]);
}

void TSectionTableWindow::CommitLimit() {
  // The refusal box takes the focus from the limit box, which ends its typing once more.
  if (committing_) return;
  const QScopedValueRollback<bool> committing(committing_, true);
  const std::string text = LimitBox->currentText().toStdString();
  if (text == model_.Settings().Limit.Text()) return;
  const std::optional<TDropLimit> limit = ReadTableLimit(text);
  if (!limit) {
    Tell(*this, std::string(kBadLimit));
    LimitBox->setEditText(Q(model_.Settings().Limit.Text()));
    LimitBox->setFocus();
    LimitBox->lineEdit()->selectAll();
    return;
  }
  model_.SetSettings(TTableSettings{*limit, model_.Settings().PrecisionText});
  // The new limit holds for this window even when the file cannot take it.
  RememberSettings();
}

void TSectionTableWindow::EditCell(int row, TTableColumn column) {
  const QModelIndex index = model_.index(row, Index(column));
  View->setCurrentIndex(index);
  View->setFocus();
  View->edit(index);
  if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget())) edit->selectAll();
}

int TSectionTableWindow::CurrentRow() const {
  const QModelIndex index = View->currentIndex();
  return index.isValid() ? index.row() : -1;
}

void TSectionTableWindow::RememberSettings() {
  SaveSectionTableSettings({model_.Settings().Limit.Text(),
                            fileName_.empty() ? std::nullopt : std::optional(fileName_)});
}

void TSectionTableWindow::ShowTitle() {
  QString title = QStringLiteral("Участки сети");
  if (!fileName_.empty()) title += QStringLiteral(" — ") + QFileInfo(Q(fileName_)).fileName();
  setWindowTitle(title + QStringLiteral("[*]"));
  setWindowModified(model_.Modified());
}

void TSectionTableWindow::ShowSummary() {
  if (SummaryLabel != nullptr) SummaryLabel->setText(Q(SummaryText(model_.Result())));
}

}  // namespace vd

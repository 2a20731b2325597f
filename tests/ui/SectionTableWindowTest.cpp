// "Участки сети…": the table of sections typed, opened, saved, printed and handed to the main
// window, driven by keys and the mouse, read as the user sees it.

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <memory>

#include "MainWindowFixture.h"
#include "table/TableColumns.h"
#include "table/TableMessages.h"
#include "table/editing/TableHeatingDefaults.h"
#include "table/file/CsvReader.h"
#include "table/file/TableEncoding.h"
#include "table/file/TableFile.h"
#include "ui/DropCheckWindow.h"
#include "ui/SectionTablePrinting.h"
#include "ui/SectionTableWindow.h"

using namespace vd;
using namespace vd::test;

namespace {

using C = TTableColumn;
using R = TResultColumn;

const QString kSample = QStringLiteral(VD_SAMPLE_TABLE);

int Col(C column) { return Index(column); }
int Col(R column) { return kTableColumnCount + static_cast<int>(column); }

TSectionTableWindow& Window() { return *SectionTableWindow; }

QString Cell(int row, int column) {
  return Window().View->model()->index(row, column).data(Qt::DisplayRole).toString();
}

int RowNamed(const QString& name) {
  for (int r = 0; r < Window().View->model()->rowCount(); ++r) {
    if (Cell(r, Col(C::tcName)) == name) return r;
  }
  return -1;
}

// The cell becomes the current one of the focused table.
void Select(int row, int column) {
  QVERIFY(ShowAndActivate(SectionTableWindow));
  TSectionTableView* view = Window().View;
  view->setFocus();
  view->setCurrentIndex(view->model()->index(row, column));
  QTRY_VERIFY(view->hasFocus() || view->isAncestorOf(QApplication::focusWidget()));
}

// Types into the focused cell editor; Enter's commit is queued by the delegate, so it is let
// through before the cells are read.
void Keys(const QString& keys) {
  Type(keys);
  QCoreApplication::processEvents();
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // No window manager gives the focus back when a file dialog closes.
  if (QApplication::focusWidget() == nullptr) QVERIFY(ShowAndActivate(SectionTableWindow));
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  QCoreApplication::processEvents();
}

// "Cервис", then the command, with the mouse.
void ChooseTableCommand() {
  QMenuBar* bar = Form1->MainMenu1;
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(Form1->C1->menuAction()).center());
  QTRY_VERIFY(Form1->C1->isVisible());
  QTest::mouseClick(Form1->C1, Qt::LeftButton, {},
                    Form1->C1->actionGeometry(Form1->SectionTableItem).center());
  QTRY_VERIFY(!Form1->C1->isVisible());
}

void OpenTableWindow() {
  Form1->SectionTableItem->trigger();
  QVERIFY(SectionTableWindow != nullptr);
  QVERIFY(ShowAndActivate(SectionTableWindow));
}

// Answers the file dialog that the next command opens with a name, or cancels it.
void AnswerFileDialog(const QString& name) {
  WhenModal([name](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    QVERIFY2(dialog != nullptr, modal->metaObject()->className());
    if (name.isEmpty()) {
      dialog->reject();
      return;
    }
    // The name is typed as a user types it: a selection made while the dialog's file system
    // model is still loading its folder (in a thread of its own) can be lost.
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(field != nullptr);
    field->setText(QFileInfo(name).absoluteFilePath());
    QCOMPARE(dialog->selectedFiles().value(0), QFileInfo(name).absoluteFilePath());
    static_cast<QDialog*>(dialog)->accept();
  });
}

QString PdfText(const QString& pdf) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (pdftotext.isEmpty()) return {};
  QProcess reader;
  reader.start(pdftotext, {QStringLiteral("-layout"), QStringLiteral("-enc"),
                           QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
  if (!reader.waitForFinished(30000)) return {};
  return QString::fromUtf8(reader.readAllStandardOutput());
}

// The focused editor's text field: a one-line cell's, or an editable list's.
QLineEdit* EditorField() {
  QWidget* focus = QApplication::focusWidget();
  if (auto* box = qobject_cast<QComboBox*>(focus)) return box->lineEdit();
  return qobject_cast<QLineEdit*>(focus);
}

bool Editing() { return Window().View->indexWidget(Window().View->currentIndex()) != nullptr; }

// The tooltip shown for a point of a view's viewport, as its reader sees it: a rich text's
// letters, or the plain text.
QString ShownToolTip(QWidget* viewport, const QPoint& at) {
  QToolTip::hideText();
  QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
  QCoreApplication::sendEvent(viewport, &help);
  QLabel* tip = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == QStringLiteral("qtooltip_label") && widget->isVisible()) {
      tip = qobject_cast<QLabel*>(widget);
    }
  }
  if (tip == nullptr) return {};
  if (tip->textFormat() == Qt::PlainText || !Qt::mightBeRichText(tip->text())) return tip->text();
  QTextDocument document;
  document.setHtml(tip->text());
  return document.toPlainText();
}

QString Status() { return Window().statusBar()->currentMessage(); }

// Where each row's name is drawn in a view: its first dark pixel from the cell's left edge.
QList<int> NameLefts(QTableView* view) {
  const QImage image = view->viewport()->grab().toImage();
  QList<int> lefts;
  for (int row = 0; row < view->model()->rowCount(); ++row) {
    const QRect cell = view->visualRect(view->model()->index(row, Col(C::tcName)));
    const int y = cell.center().y();
    const int back = qGray(image.pixel(cell.right() - 2, y));
    int left = -1;
    for (int x = cell.left(); x < cell.right() - 2 && left < 0; ++x) {
      for (int dy = -2; dy <= 2 && left < 0; ++dy) {
        if (qGray(image.pixel(x, y + dy)) < back - 60) left = x - cell.left();
      }
    }
    lefts << left;
  }
  return lefts;
}

// The first lines of sections.kdt: the table's own, before the window's size and widths.
QStringList SettingLines(qsizetype count) {
  const QString text = QString::fromUtf8(ReadSetting(QStringLiteral("sections.kdt")));
  return text.split(QStringLiteral("\r\n")).mid(0, count);
}

// The window's table printed to a PDF file as the print dialog's PDF printer prints it.
QString PrintedPdf(const QString& fileName) {
  const QString pdf = QDir::current().filePath(QStringLiteral("table.pdf"));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  PrintSectionTable(printer, {Window().Report(), fileName, QDate(2027, 1, 2)});
  return pdf;
}

// A word of a PDF page where pdftotext found it.
struct TPdfWord {
  QString Text;
  double Left = 0;
  double Right = 0;
  double Top = 0;
  double Bottom = 0;
};

// The words of each page, with their places (pdftotext -bbox).
std::vector<std::vector<TPdfWord>> PdfWords(const QString& pdf) {
  std::vector<std::vector<TPdfWord>> pages;
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (pdftotext.isEmpty()) return pages;
  QProcess reader;
  reader.start(pdftotext, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  if (!reader.waitForFinished(60000)) return pages;
  static const QRegularExpression tag(
      QStringLiteral("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                     "yMax=\"([0-9.]+)\">([^<]*)</word>"));
  const QString html = QString::fromUtf8(reader.readAllStandardOutput());
  for (const QRegularExpressionMatch& match : tag.globalMatch(html)) {
    if (match.captured(0).startsWith(QStringLiteral("<page"))) {
      pages.emplace_back();
      continue;
    }
    QString text = match.captured(5);
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    // pdftotext gives a ligature the font drew ("ff" in a random folder's name) as one letter.
    static const char* const kLigatures[] = {"ff", "fi", "fl", "ffi", "ffl"};
    for (int i = 0; i < 5; ++i) {
      text.replace(QChar(0xFB00 + i), QString::fromLatin1(kLigatures[i]));
    }
    pages.back().push_back({text, match.captured(1).toDouble(), match.captured(3).toDouble(),
                            match.captured(2).toDouble(), match.captured(4).toDouble()});
  }
  return pages;
}

// The pieces a line may break a text into: its words, and their parts after each hyphen.
void AddWords(QSet<QString>& words, const QString& text) {
  static const QRegularExpression hyphen(QStringLiteral("(?<=-)"));
  for (const QString& word :
       text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
    words.insert(word);
    const QStringList parts = word.split(hyphen, Qt::SkipEmptyParts);
    for (qsizetype from = 0; from < parts.size(); ++from) {
      QString piece;
      for (qsizetype to = from; to < parts.size(); ++to) words.insert(piece += parts[to]);
    }
  }
}

}  // namespace

class SectionTableWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    WriteAllSettings();
    RemoveSetting(QStringLiteral("sections.kdt"));
    responder_ = std::make_unique<TScriptedResponder>();
    OpenMainWindow();
  }

  void cleanup() {
    if (SectionTableWindow != nullptr) SectionTableWindow->Destroy();
    if (DropCheckWindow != nullptr) DropCheckWindow->Destroy();
    CloseWindows();
    QCOMPARE(responder_->Unexpected(), 0);
    QCOMPARE(responder_->Pending(), std::size_t{0});
    responder_.reset();
  }

  // Built at its first use, after the check command in the menu; a second use raises it.
  void theMenuItemOpensTheWindow() {
    const QList<QAction*> items = Form1->C1->actions();
    QCOMPARE(items.indexOf(Form1->SectionTableItem), items.indexOf(Form1->DropCheckItem) + 1);
    QCOMPARE(Form1->SectionTableItem->text(), QStringLiteral("Участки сети…"));
    QVERIFY(SectionTableWindow == nullptr);
    ChooseTableCommand();
    QVERIFY(SectionTableWindow != nullptr);
    QTRY_VERIFY(SectionTableWindow->isVisible());
    QCOMPARE(SectionTableWindow->windowTitle(), QStringLiteral("Участки сети[*]"));
    TSectionTableWindow* first = SectionTableWindow;
    ChooseTableCommand();
    QCOMPARE(SectionTableWindow, first);
  }

  // A new row takes the main window's inputs; typed over, it shows the README example's
  // figures, the same as the main window gives.
  void typeARowAndSeeItsResults() {
    Form1->mosh->setText(QStringLiteral("3"));
    OpenTableWindow();
    Press(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(Cell(0, Col(C::tcVoltage)), QStringLiteral("220"));
    QCOMPARE(Cell(0, Col(C::tcPower)), QStringLiteral("3"));
    QCOMPARE(Cell(0, Col(C::tcKind)), QStringLiteral("~"));
    QCOMPARE(Cell(0, Col(C::tcMaterial)), QStringLiteral("медь"));
    // The name is ready to be typed over; Tab goes on cell by cell to the power.
    Keys(QStringLiteral("Щит"));
    for (int i = 0; i < Col(C::tcPower) - Col(C::tcName); ++i) PressTab();
    Keys(QStringLiteral("1\r"));
    QCOMPARE(Cell(0, Col(C::tcName)), QStringLiteral("Щит"));
    QCOMPARE(Cell(0, Col(C::tcPower)), QStringLiteral("1"));
    QCOMPARE(Cell(0, Col(R::rcDropPercent)), QStringLiteral("4,72"));
    QCOMPARE(Cell(0, Col(R::rcDropVolts)), QStringLiteral("10,39"));
    QCOMPARE(Cell(0, Col(R::rcCurrent)), QStringLiteral("4,33"));
    QCOMPARE(Cell(0, Col(R::rcSumPercent)), QStringLiteral("4,72"));
    QCOMPARE(Cell(0, Col(R::rcVerdict)), QStringLiteral("в пределах"));
    QCOMPARE(Cell(0, Col(R::rcSmallestSection)), QStringLiteral("1,5"));
    QVERIFY(Window().isWindowModified());
    QCOMPARE(Window().SummaryLabel->text(),
             QStringLiteral("1 участок: 1 в пределах, 0 превышают; нагрев не проверен: 1"));

    // Over the limit: the word and the colour; a failing row: its message in the row and as
    // the tooltip, without a box.
    Select(0, Col(C::tcLength));
    Keys(QStringLiteral("200\r"));
    QCOMPARE(Cell(0, Col(R::rcVerdict)), QStringLiteral("превышает"));
    const QModelIndex verdict = Window().View->model()->index(0, Col(R::rcVerdict));
    QVERIFY(verdict.data(Qt::BackgroundRole).value<QBrush>().color().red() == 255);
    Select(0, Col(C::tcFedFrom));
    Keys(QStringLiteral("Нет\r"));
    const QString error = QStringLiteral("Нет участка «Нет»");
    QCOMPARE(Cell(0, Col(R::rcVerdict)), error);
    QCOMPARE(verdict.data(Qt::ToolTipRole).toString(), QStringLiteral("Питается от: ") + error);
    QCOMPARE(Cell(0, Col(R::rcSumPercent)), QString());
  }

  // A field longer than a table file holds would make the saved table unreadable: a pasted
  // name and a pasted feeder are cut there.
  void aCellHoldsNoMoreThanAFieldOfTheFile() {
    OpenTableWindow();
    Press(Qt::Key_N, Qt::ControlModifier);
    QApplication::clipboard()->setText(QString(5000, u'я'));
    Press(Qt::Key_V, Qt::ControlModifier);
    PressTab();
    Press(Qt::Key_V, Qt::ControlModifier);
    Keys(QStringLiteral("\r"));
    QCOMPARE(Cell(0, Col(C::tcName)).size(), 4096);
    QCOMPARE(Cell(0, Col(C::tcFedFrom)).size(), 4096);
  }

  // The results are the main window's texts: a new precision there shows in the table at once.
  void followsTheMainWindowsPrecision() {
    OpenTableWindow();
    Press(Qt::Key_N, Qt::ControlModifier);
    Keys(QStringLiteral("\r"));
    QCOMPARE(Cell(0, Col(R::rcDropPercent)), QStringLiteral("4,72"));
    responder_->AnswerInput("3");
    Form1->N13->trigger();
    QCOMPARE(Cell(0, Col(R::rcDropPercent)), QStringLiteral("4,724"));
    QCOMPARE(Cell(0, Col(R::rcSumPercent)), QStringLiteral("4,724"));
  }

  // By keyboard alone: a source, a board fed from it, a load fed from the board.
  void threeLevelsByKeyboard() {
    OpenTableWindow();
    Press(Qt::Key_N, Qt::ControlModifier);
    Keys(QStringLiteral("Ввод\r"));
    Press(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    Keys(QStringLiteral("ЩР\r"));
    Press(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    Keys(QStringLiteral("Группа\r"));
    QCOMPARE(Window().View->model()->rowCount(), 3);
    QCOMPARE(Cell(1, Col(C::tcFedFrom)), QStringLiteral("Ввод"));
    QCOMPARE(Cell(2, Col(C::tcFedFrom)), QStringLiteral("ЩР"));
    // Each the same section: the sum grows by one drop per level.
    QCOMPARE(Cell(0, Col(R::rcSumPercent)), QStringLiteral("4,72"));
    QCOMPARE(Cell(1, Col(R::rcSumPercent)), QStringLiteral("9,45"));
    QCOMPARE(Cell(2, Col(R::rcSumPercent)), QStringLiteral("14,17"));
    QCOMPARE(Cell(2, Col(R::rcVerdict)), QStringLiteral("превышает"));
  }

  // A chain of eleven rows, each fed from the one above: each name is drawn one step further in,
  // up to the eighth level, in the table and in its frozen name column, in a column wide enough
  // for it; the cell keeps the plain name.
  void theNamesAreIndentedByTheirDepth() {
    QFile sample(kSample);
    QVERIFY(sample.open(QIODevice::ReadOnly));
    QByteArray chain = sample.readLine();
    for (int depth = 0; depth <= 10; ++depth) {
      const QString feeder = depth == 0 ? QString() : QStringLiteral("Р%1").arg(depth - 1);
      chain +=
          QStringLiteral("Р%1;%2;~;3ф;5;380;20;4;медь;0,9;\r\n").arg(depth).arg(feeder).toUtf8();
    }
    QFile file(QDir::current().filePath(QStringLiteral("chain.csv")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(chain);
    file.close();
    OpenTableWindow();
    QVERIFY(Window().OpenFile(file.fileName().toStdString()));
    TSectionTableView* view = Window().View;
    QCOMPARE(view->model()->rowCount(), 11);
    QCOMPARE(Cell(10, Col(C::tcName)), QStringLiteral("Р10"));
    Select(0, Col(C::tcLength));
    const QList<int> lefts = NameLefts(view);
    const int step = lefts[1] - lefts[0];
    QVERIFY2(lefts[0] >= 0 && step > 0, qPrintable(QString::number(step)));
    for (int depth = 0; depth <= 10; ++depth) {
      QCOMPARE(lefts[depth], lefts[0] + std::min(depth, 8) * step);
    }

    for (int c = 0; c < view->model()->columnCount(); ++c) Press(Qt::Key_Right);
    QTableView* frozen = nullptr;
    for (auto* table : view->findChildren<QTableView*>()) {
      if (table->isVisible()) frozen = table;
    }
    QVERIFY(frozen != nullptr);
    QCOMPARE(NameLefts(frozen), lefts);
  }

  // A longer feeder: its own drop and the sums of every row below it follow; other rows stay.
  void aFeederChangedAndTheRowsBelowFollow() {
    OpenTableWindow();
    QVERIFY(Window().OpenFile(kSample.toStdString()));
    const int board = RowNamed(QStringLiteral("ЩР-1"));
    const int kitchen = RowNamed(QStringLiteral("Розетки кухни"));
    const int other = RowNamed(QStringLiteral("Вентиляция"));
    const QString kitchenOwn = Cell(kitchen, Col(R::rcDropPercent));
    const QString kitchenSum = Cell(kitchen, Col(R::rcSumPercent));
    const QString otherSum = Cell(other, Col(R::rcSumPercent));
    const QString boardOwn = Cell(board, Col(R::rcDropPercent));
    Select(board, Col(C::tcLength));
    Keys(QStringLiteral("250\r"));
    QCOMPARE(Cell(board, Col(C::tcLength)), QStringLiteral("250"));
    QCOMPARE(Cell(kitchen, Col(R::rcDropPercent)), kitchenOwn);
    QCOMPARE(Cell(other, Col(R::rcSumPercent)), otherSum);
    // Ten times the length, ten times the board's drop, all of it added below.
    const double added = (Cell(board, Col(R::rcDropPercent)).replace(u',', u'.').toDouble() -
                          QString(boardOwn).replace(u',', u'.').toDouble());
    QVERIFY(added > 1);
    const double kitchenNow = Cell(kitchen, Col(R::rcSumPercent)).replace(u',', u'.').toDouble();
    QVERIFY(qAbs(kitchenNow - QString(kitchenSum).replace(u',', u'.').toDouble() - added) < 0.02);
  }

  // The main window's key rules in each kind of number cell: the refused keys never appear.
  void badNumbersAreRefusedByTheKeyRules_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("power: minus, letter, second comma") << Col(C::tcPower) << "-1a,5,3"
                                                        << "1,53";
    QTest::newRow("cos φ: a point is no separator") << Col(C::tcCosPhi) << "0.9,95"
                                                    << "09,95";
    QTest::newRow("voltage list: minus, letter") << Col(C::tcVoltage) << "3-8b0"
                                                 << "380";
    QTest::newRow("section list: second comma") << Col(C::tcSection) << "2,5,0"
                                                << "2,50";
    QTest::newRow("allowed drop: minus, letter") << Col(C::tcLimit) << "-2x,5"
                                                 << "2,5";
    QTest::newRow("medium temperature: a minus first only, no separator")
        << Col(C::tcAmbient) << "-1-5,a"
        << "-15";
    QTest::newRow("correction factor: minus, letter") << Col(C::tcDerating) << "-0x,8"
                                                      << "0,8";
    QTest::newRow("device: minus, letter") << Col(C::tcDevice) << "-2a5"
                                           << "25";
  }
  void badNumbersAreRefusedByTheKeyRules() {
    QFETCH(int, column);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    OpenTableWindow();
    Press(Qt::Key_N, Qt::ControlModifier);
    Press(Qt::Key_Return);
    Select(0, column);
    // Delete empties the cell first, as the user clears a cell before typing it anew.
    Press(Qt::Key_F2);
    QApplication::focusWidget()->metaObject();
    if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget())) edit->clear();
    if (auto* box = qobject_cast<QComboBox*>(QApplication::focusWidget())) box->clearEditText();
    Keys(keys + u'\r');
    QCOMPARE(Cell(0, column), shown);
    QCOMPARE(responder_->Requests().size(), std::size_t{0});
  }

  // Typing into a cell, from the grid or after Tab, starts it afresh with the typed text, the
  // list cells too; F2 and Enter edit the present text from its end.
  void typingStartsACellAfresh_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("section list") << "ЩР-2" << Col(C::tcSection) << "16\r"
                                  << "16";
    QTest::newRow("voltage list") << "ЩР-2" << Col(C::tcVoltage) << "220\r"
                                  << "220";
    QTest::newRow("feeder list") << "Розетки кухни" << Col(C::tcFedFrom) << "ЩР-2\r"
                                 << "ЩР-2";
    QTest::newRow("name") << "Плита" << Col(C::tcName) << "Духовка\r"
                          << "Духовка";
    QTest::newRow("power") << "ЩР-2" << Col(C::tcPower) << "5\r"
                           << "5";
    QTest::newRow("word list: the first letter's word") << "Плита" << Col(C::tcMaterial) << "а\r"
                                                        << "алюминий";
    QTest::newRow("a refused key keeps the cell") << "ЩР-2" << Col(C::tcPower) << "-\r"
                                                  << "30";
  }
  void typingStartsACellAfresh() {
    QFETCH(QString, name);
    QFETCH(int, column);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    OpenTableWindow();
    for (const bool byTab : {false, true}) {
      QVERIFY(Window().OpenFile(kSample.toStdString()));
      const int row = RowNamed(name);
      Select(row, column);
      if (byTab) {
        // Back to the cell before, then Tab into this one: its editor opens.
        Press(Qt::Key_F2);
        PressTab(true);
        PressTab();
        QCOMPARE(Window().View->currentIndex(), Window().View->model()->index(row, column));
        QVERIFY(Editing());
      }
      // A new feeder shows the row under it.
      const int edited = Window().Model().DocumentRow(row);
      Keys(keys);
      const int now = Window().Model().PlaceOf(edited);
      QVERIFY2(Cell(now, column) == shown, qPrintable(Cell(now, column)));
      QVERIFY(!Editing());
    }
  }
  void f2AndEnterEditThePresentText() {
    OpenTableWindow();
    QVERIFY(Window().OpenFile(kSample.toStdString()));
    const int board = RowNamed(QStringLiteral("ЩР-2"));
    Select(board, Col(C::tcSection));
    Press(Qt::Key_F2);
    Keys(QStringLiteral("0\r"));
    QCOMPARE(Cell(board, Col(C::tcSection)), QStringLiteral("60"));
    Select(board, Col(C::tcName));
    Press(Qt::Key_Return);
    Keys(QStringLiteral("а\r"));
    QCOMPARE(Cell(board, Col(C::tcName)), QStringLiteral("ЩР-2а"));
  }

  // Tab at the last input cell commits it and stays there, as Shift+Tab at the first; from the
  // grid, Tab goes on to the window's other controls, the boxes above the table in their order.
  void tabStaysAtTheEndsOfTheTable() {
    OpenTableWindow();
    QVERIFY(Window().OpenFile(kSample.toStdString()));
    const int last = Window().View->model()->rowCount() - 1;
    Select(last, Col(C::tcDevice));
    Keys(QStringLiteral("4"));
    PressTab();
    QCOMPARE(Cell(last, Col(C::tcDevice)), QStringLiteral("4"));
    QCOMPARE(Window().View->currentIndex(), Window().View->model()->index(last, Col(C::tcDevice)));
    QVERIFY(!Editing());
    QVERIFY(Window().View->hasFocus());
    PressTab();
    QCOMPARE(QApplication::focusWidget(), Window().LimitBox);
    Select(0, Col(C::tcName));
    Press(Qt::Key_F2);
    PressTab(true);
    QCOMPARE(Window().View->currentIndex(), Window().View->model()->index(0, Col(C::tcName)));
    QVERIFY(!Editing());
    // Back through the boxes above the table: the temperature, the laying, the limit.
    PressTab(true);
    QCOMPARE(QApplication::focusWidget(), Window().AmbientBox);
    PressTab(true);
    QCOMPARE(QApplication::focusWidget(), Window().LayingBox);
    PressTab(true);
    QCOMPARE(QApplication::focusWidget(), Window().LimitBox);
  }

  // While a cell or the limit box is edited, its keys are the editor's: Ctrl+Delete deletes a
  // word, Alt+Down opens the list, Alt+Up steps through the limits; no row goes or moves.
  void anEditorKeepsItsKeys() {
    OpenTableWindow();
    QVERIFY(Window().OpenFile(kSample.toStdString()));
    const int kitchen = RowNamed(QStringLiteral("Розетки кухни"));
    Select(kitchen, Col(C::tcName));
    Press(Qt::Key_F2);
    Press(Qt::Key_Home);
    Press(Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(EditorField()->text(), QStringLiteral("кухни"));
    Press(Qt::Key_Escape);
    QCOMPARE(Window().View->model()->rowCount(), 15);
    QCOMPARE(Cell(kitchen, Col(C::tcName)), QStringLiteral("Розетки кухни"));

    Select(kitchen, Col(C::tcSection));
    Press(Qt::Key_F2);
    auto* box = qobject_cast<QComboBox*>(QApplication::focusWidget());
    QVERIFY(box != nullptr);
    Press(Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(box->view()->isVisible());
    QTest::keyClick(box->view(), Qt::Key_Escape);
    QTRY_VERIFY(!box->view()->isVisible());
    QCOMPARE(Cell(kitchen, Col(C::tcName)), QStringLiteral("Розетки кухни"));
    Press(Qt::Key_Escape);

    Select(kitchen, Col(C::tcName));
    Window().LimitBox->setFocus();
    Press(Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(Cell(kitchen, Col(C::tcName)), QStringLiteral("Розетки кухни"));
    QCOMPARE(Cell(kitchen - 1, Col(C::tcName)), QStringLiteral("ЩР-1"));
    QVERIFY(Window().LimitBox->currentText() != QStringLiteral("5"));
    QCOMPARE(responder_->Messages().size(), std::size_t{0});
    // From the grid the same keys are the row commands': a row moves among those fed from its
    // feeder.
    Select(kitchen + 1, Col(C::tcName));
    Press(Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(Cell(kitchen, Col(C::tcName)), QStringLiteral("Розетки комнат"));
  }

  // Every command acts on what the cell being edited shows, and on a typed limit; a limit that
  // cannot be taken is said and the command waits.
  void commandsCommitTheOpenEdit() {
    OpenTableWindow();
    QVERIFY(Window().OpenFile(kSample.toStdString()));
    const int source = RowNamed(QStringLiteral("Ввод от ТП"));
    Select(source, Col(C::tcPower));
    Keys(QStringLiteral("50"));
    Press(Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(Text(Form1->mosh), QStringLiteral("50"));
    QCOMPARE(Cell(source, Col(C::tcPower)), QStringLiteral("50"));
    QVERIFY(!Editing());

    Select(source, Col(C::tcPower));
    Keys(QStringLiteral("51"));
    Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("\t3ф\t51\t")));

    Select(source, Col(C::tcPower));
    Keys(QStringLiteral("52"));
    QString printed;
    WhenModal([&printed](QWidget* modal) {
      printed = Window().Report();
      modal->close();
    });
    Press(Qt::Key_P, Qt::ControlModifier);
    QVERIFY(printed.contains(QStringLiteral("52")));
    QCOMPARE(Cell(source, Col(C::tcPower)), QStringLiteral("52"));

    // A limit that cannot be committed: the box says so and nothing is copied.
    QVERIFY(ShowAndActivate(SectionTableWindow));
    Window().LimitBox->setFocus();
    Window().LimitBox->lineEdit()->clear();
    Keys(QStringLiteral("0"));
    QApplication::clipboard()->setText(QStringLiteral("before"));
    responder_->AnswerMessage(TModalResult::mrOk);
    Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(responder_->Messages().at(0).text, std::string(kBadLimit));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));

    // Saved, then a pending 99: the close asks about it.
    Window().SaveFile(QDir::current().filePath(QStringLiteral("pending.csv")).toStdString());
    Select(source, Col(C::tcPower));
    Keys(QStringLiteral("99"));
    responder_->AnswerMessage(TModalResult::mrNo);
    Press(Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(responder_->Messages().size(), std::size_t{2});
    QCOMPARE(responder_->Messages().at(1).text, "Сохранить изменения в таблице участков?");
    QTRY_VERIFY(SectionTableWindow == nullptr);
  }

  // Escape in the limit box, or the close, drops a limit typed but not committed: a click in
  // the table after Escape, or the next window, keeps the old one.
  void aLimitTypedButNotCommittedIsDropped() {
    OpenTableWindow();
    QVERIFY(Window().OpenFile(kSample.toStdString()));
    const int board = RowNamed(QStringLiteral("ЩР-2"));
    Window().LimitBox->setFocus();
    Window().LimitBox->lineEdit()->clear();
    Keys(QStringLiteral("7,5"));
    Press(Qt::Key_Escape);
    QCOMPARE(Window().LimitBox->currentText(), QStringLiteral("5"));
    TSectionTableView* view = Window().View;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(board, Col(C::tcName))).center());
    QTRY_VERIFY(view->hasFocus());
    QCOMPARE(Cell(board, Col(R::rcVerdict)), QStringLiteral("превышает"));

    Window().LimitBox->setFocus();
    Window().LimitBox->lineEdit()->clear();
    Keys(QStringLiteral("7,5"));
    Press(Qt::Key_W, Qt::ControlModifier);
    QTRY_VERIFY(SectionTableWindow == nullptr);
    QVERIFY(!ReadSetting(QStringLiteral("sections.kdt")).startsWith("7,5"));
    OpenTableWindow();
    QCOMPARE(Window().LimitBox->currentText(), QStringLiteral("5"));
  }

  // No cell takes a tab or a line break from a paste: a spreadsheet's block is refused with a
  // word, by the keys, the context menu or a drop; one copied cell goes in without its break.
  void aPasteOfSeveralCellsIsRefused() {
    OpenTableWindow();
    QVERIFY(Window().OpenFile(kSample.toStdString()));
    const int board = RowNamed(QStringLiteral("ЩР-1"));
    const int kitchen = RowNamed(QStringLiteral("Розетки кухни"));
    const QString verdict = Cell(kitchen, Col(R::rcVerdict));
    QApplication::clipboard()->setText(QStringLiteral("ЩР-7\t24\r\nЩР-8\t30\r\n"));
    Select(board, Col(C::tcName));
    Press(Qt::Key_F2);
    Press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(EditorField()->text(), QStringLiteral("ЩР-1"));
    QCOMPARE(Status(), QString::fromUtf8(kSeveralCellsPasted.data(),
                                         static_cast<qsizetype>(kSeveralCellsPasted.size())));

    // The field's own menu pastes through the same check.
    Window().statusBar()->clearMessage();
    QLineEdit* field = EditorField();
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, field->rect().center(),
                                field->mapToGlobal(field->rect().center()));
    QCoreApplication::sendEvent(field, &menuEvent);
    QMenu* menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
    QAction* paste = nullptr;
    for (QAction* item : menu->actions()) {
      if (item->text().startsWith(QLineEdit::tr("&Paste"))) paste = item;
    }
    QVERIFY(paste != nullptr);
    paste->trigger();
    menu->close();
    QCOMPARE(EditorField()->text(), QStringLiteral("ЩР-1"));
    QVERIFY(!Status().isEmpty());
    Keys(QStringLiteral("\r"));
    QCOMPARE(Cell(board, Col(C::tcName)), QStringLiteral("ЩР-1"));
    QCOMPARE(Cell(kitchen, Col(R::rcVerdict)), verdict);

    // A block dropped onto the feeder's box.
    Window().statusBar()->clearMessage();
    Select(kitchen, Col(C::tcFedFrom));
    Press(Qt::Key_F2);
    QVERIFY(!DropText(EditorField(), QStringLiteral("ЩР-7\tЩР-8")));
    QCOMPARE(EditorField()->text(), QStringLiteral("ЩР-1"));
    QVERIFY(!Status().isEmpty());
    Press(Qt::Key_Escape);

    // One cell of a spreadsheet, over the selected name.
    QApplication::clipboard()->setText(QStringLiteral("ЩР-7\r\n"));
    Select(board, Col(C::tcName));
    Press(Qt::Key_F2);
    PressTab(true);
    PressTab();
    Press(Qt::Key_V, Qt::ControlModifier);
    Keys(QStringLiteral("\r"));
    QCOMPARE(Cell(board, Col(C::tcName)), QStringLiteral("ЩР-7"));
  }

  // A name is no markup: the row's mark shows it as typed, and the headings' tooltips are text.
  void tooltipsArePlainText() {
    OpenTableWindow();
    QVERIFY(Window().OpenFile(kSample.toStdString()));
    const QString feeder = QStringLiteral("<font color=red size=7>НЕТ</font>");
    Select(RowNamed(QStringLiteral("Плита")), Col(C::tcFedFrom));
    Keys(feeder + u'\r');
    // Fed from no known row, it is shown after the rows that lead to the source.
    const int stove = RowNamed(QStringLiteral("Плита"));
    QCOMPARE(stove, Window().View->model()->rowCount() - 1);
    QCOMPARE(Cell(stove, Col(C::tcFedFrom)), feeder);
    TSectionTableView* view = Window().View;
    const QPoint at = view->visualRect(view->model()->index(stove, Col(C::tcName))).center();
    QCOMPARE(ShownToolTip(view->viewport(), at),
             QStringLiteral("Питается от: Нет участка «") + feeder + u'»');
    QHeaderView* header = view->horizontalHeader();
    const QPoint heading(header->sectionViewportPosition(Col(C::tcSection)) + 5, 5);
    QCOMPARE(ShownToolTip(header->viewport(), heading),
             QStringLiteral("Сечение провода (мм. кв.)"));
  }

  // A row added fed from a board takes the board's kind and voltage, whatever the main window
  // holds, so that it is no error at once.
  void aRowFedFromABoardTakesTheBoardsKind_data() {
    QTest::addColumn<QString>("board");
    QTest::addColumn<bool>("mainAc");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("voltage");
    QTest::newRow("AC board, DC main window") << "ЩР-2" << false << "~"
                                              << "380";
    QTest::newRow("DC board, AC main window") << "ЩПТ" << true << "="
                                              << "24";
  }
  void aRowFedFromABoardTakesTheBoardsKind() {
    QFETCH(QString, board);
    QFETCH(bool, mainAc);
    QFETCH(QString, kind);
    QFETCH(QString, voltage);
    if (mainAc != Form1->Calc.AcMode) Form1->SetKind(mainAc);
    OpenTableWindow();
    QVERIFY(Window().OpenFile(kSample.toStdString()));
    Select(RowNamed(board), Col(C::tcName));
    Press(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    Keys(QStringLiteral("\r"));
    const int added = RowNamed(board) + 1;
    QCOMPARE(Cell(added, Col(C::tcFedFrom)), board);
    QCOMPARE(Cell(added, Col(C::tcKind)), kind);
    QCOMPARE(Cell(added, Col(C::tcVoltage)), voltage);
    const QString verdict = Cell(added, Col(R::rcVerdict));
    QVERIFY2(verdict == QStringLiteral("в пределах") || verdict == QStringLiteral("превышает"),
             qPrintable(verdict));
  }

  // Qt's modified mark "[*]" in a file's name is the name's own.
  void aFileNameWithTheModifiedMarkShowsAsNamed() {
    const QString named = QDir::current().filePath(QStringLiteral("a[*]b.csv"));
    QFile::remove(named);
    QVERIFY(QFile::copy(kSample, named));
    OpenTableWindow();
    QVERIFY(Window().OpenFile(named.toStdString()));
    QCOMPARE(Window().windowHandle()->title(), QStringLiteral("Участки сети — a[*]b.csv"));
    Select(0, Col(C::tcPower));
    Keys(QStringLiteral("7\r"));
    QCOMPARE(Window().windowHandle()->title(), QStringLiteral("Участки сети — a[*]b.csv*"));
  }

  // Open through the dialog, change, save under a new name, open that again: the same table.
  void openSaveRoundTrip() {
    OpenTableWindow();
    AnswerFileDialog(kSample);
    Press(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(Window().View->model()->rowCount(), 15);
    QCOMPARE(Window().windowTitle(), QStringLiteral("Участки сети — installation.csv[*]"));
    QVERIFY(!Window().isWindowModified());
    const int row = RowNamed(QStringLiteral("Плита"));
    Select(row, Col(C::tcPower));
    Keys(QStringLiteral("12\r"));
    QVERIFY(Window().isWindowModified());
    const QString changed = Cell(row, Col(R::rcSumPercent));

    const QString copy = QDir::current().filePath(QStringLiteral("copy.csv"));
    AnswerFileDialog(copy);
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!Window().isWindowModified());
    QVERIFY(QFile::exists(copy));
    QCOMPARE(SettingLines(2), QStringList({QStringLiteral("5"), copy}));

    std::vector<QStringList> shown;
    const auto snapshot = [&shown] {
      shown.clear();
      for (int r = 0; r < Window().View->model()->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < Window().View->model()->columnCount(); ++c) cells << Cell(r, c);
        shown.push_back(cells);
      }
      return shown;
    };
    const std::vector<QStringList> before = snapshot();
    Window().Model().SetTable({});
    AnswerFileDialog(copy);
    Press(Qt::Key_O, Qt::ControlModifier);
    std::vector<QStringList> after = snapshot();
    // The DC kind "=" is written as its word, which means the same.
    for (QStringList& cells : after) {
      if (cells[Col(C::tcKind)] == QStringLiteral("постоянный")) cells[Col(C::tcKind)] = u'=';
    }
    QCOMPARE(after, before);
    QCOMPARE(Cell(row, Col(R::rcSumPercent)), changed);

    // A file that is no table: the box names the file and the line, the table stays.
    const QString broken = QDir::current().filePath(QStringLiteral("broken.csv"));
    WriteSetting(QStringLiteral("broken.csv"), QByteArrayLiteral("Участок;Род тока\r\nА;~\r\n"));
    responder_->AnswerMessage(TModalResult::mrOk);
    AnswerFileDialog(broken);
    Press(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(responder_->Messages().at(0).text,
             broken.toStdString() + ":1: Нет столбца «Мощность нагрузки (кВт)»");
    QCOMPARE(Window().View->model()->rowCount(), 15);
  }

  // The README's sample shows what the command writes for it, cell for cell.
  void sampleShowsTheCommandsFigures() {
    QProcess command;
    command.start(QStringLiteral(VD_TABLE_COMMAND),
                  {QStringLiteral("--format"), QStringLiteral("csv"), kSample});
    QVERIFY(command.waitForFinished(30000));
    const TCsvDocument csv =
        ReadCsv(DecodeTableBytes(command.readAllStandardOutput().toStdString()));
    OpenTableWindow();
    QVERIFY(Window().OpenFile(kSample.toStdString()));
    QCOMPARE(csv.Records.size(), std::size_t{16});
    const std::vector<std::string>& header = csv.Records[0].Fields;
    const auto design = static_cast<std::size_t>(
        std::find(header.begin(), header.end(), ColumnNames(R::rcDesignPower).Russian) -
        header.begin());
    QVERIFY(design < header.size());
    int compared = 0;
    for (std::size_t f = 0; f < header.size(); ++f) {
      for (int c = 0; c < Window().View->model()->columnCount(); ++c) {
        if (Window()
                .View->model()
                ->headerData(c, Qt::Horizontal, Qt::ToolTipRole)
                .toString()
                .toStdString() != header[f]) {
          continue;
        }
        for (std::size_t r = 1; r < csv.Records.size(); ++r) {
          const int row = static_cast<int>(r) - 1;
          QString expected = QString::fromStdString(csv.Records[r].Fields[f]);
          if (c == Col(C::tcKind) && expected == QStringLiteral("постоянный")) expected = u'=';
          // A power left empty shows the one the row derived, which the file writes apart.
          if (c == Col(C::tcPower) && expected.isEmpty()) {
            expected = QString::fromStdString(csv.Records[r].Fields[design]);
          }
          QCOMPARE(Cell(row, c), expected);
          ++compared;
        }
      }
    }
    QCOMPARE(compared, 15 * (kTableColumnCount + kResultColumnCount - 1));
  }

  // A board's empty power shows Кс × the sum of what it feeds, in italics and told by its tooltip,
  // and follows an edit below at once; a power typed over it stands as typed.
  void aDerivedPowerFollowsTheRowsBelow() {
    OpenTableWindow();
    QVERIFY(Window().OpenFile(kSample.toStdString()));
    const int board = RowNamed(QStringLiteral("ЩР-1"));
    const QModelIndex power = Window().View->model()->index(board, Col(C::tcPower));
    const auto italic = [&power] { return power.data(Qt::FontRole).value<QFont>().italic(); };
    QCOMPARE(power.data().toString(), QStringLiteral("12"));
    QVERIFY(italic());
    QCOMPARE(power.data(Qt::ToolTipRole).toString(), QStringLiteral("Кс × ΣP: 0,8 × 15 кВт"));

    Select(RowNamed(QStringLiteral("Плита")), Col(C::tcPower));
    Press(Qt::Key_Delete);
    Keys(QStringLiteral("10,5\r"));
    QCOMPARE(power.data().toString(), QStringLiteral("13,2"));
    QCOMPARE(power.data(Qt::ToolTipRole).toString(), QStringLiteral("Кс × ΣP: 0,8 × 16,5 кВт"));
    QCOMPARE(Cell(board, Col(R::rcDesignPower)), QStringLiteral("13,2"));

    // Typed over the sum, the power stands, and the board's Кс is now a fault.
    Select(board, Col(C::tcPower));
    Keys(QStringLiteral("20\r"));
    QCOMPARE(power.data().toString(), QStringLiteral("20"));
    QVERIFY(!italic());
    QCOMPARE(Cell(board, Col(R::rcVerdict)), QStringLiteral("Кс задан при заданной мощности"));
    // Cleared again, it is derived again.
    Select(board, Col(C::tcDemandFactor));
    Press(Qt::Key_Delete);
    Select(board, Col(C::tcPower));
    Press(Qt::Key_Delete);
    QCOMPARE(power.data().toString(), QStringLiteral("16,5"));
    QVERIFY(italic());
  }

  // A row handed to the main window gives there, and in the check window, the row's figures.
  void aRowInTheMainWindowGivesTheSameFigures_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("2ф+N, aluminium feeder below") << QStringLiteral("Кондиционеры");
    QTest::newRow("aluminium, 3ф") << QStringLiteral("Ввод от ТП");
    QTest::newRow("DC") << QStringLiteral("Аварийное освещение");
  }
  void aRowInTheMainWindowGivesTheSameFigures() {
    QFETCH(QString, name);
    OpenTableWindow();
    QVERIFY(Window().OpenFile(kSample.toStdString()));
    const int row = RowNamed(name);
    Select(row, Col(C::tcName));
    Press(Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(Form1->Label8->text(), Cell(row, Col(R::rcDropPercent)));
    QCOMPARE(Form1->Volts->text(), Cell(row, Col(R::rcDropVolts)));
    QVERIFY2(Form1->Label12->text().endsWith(Cell(row, Col(R::rcCurrent))),
             qPrintable(Form1->Label12->text()));
    Form1->DropCheckItemClick();
    QVERIFY(DropCheckWindow != nullptr);
    const QString results = DropCheckWindow->ResultsValue->text();
    QVERIFY2(results.contains(Cell(row, Col(R::rcDropPercent)) + QStringLiteral(" %")) &&
                 results.contains(Cell(row, Col(R::rcDropVolts)) + QStringLiteral(" В")),
             qPrintable(results));
  }

  // After "В главное окно" the check window judges the row as the table does: the drop from the
  // source against the row's limit, the section for it and the rows it feeds. It follows the
  // table while the row stays the same, and is the single section's check again once the main
  // window's inputs change, also when they are typed back.
  void theCheckWindowJudgesTheRowAsTheTableDoes() {
    OpenTableWindow();
    QVERIFY(Window().OpenFile(kSample.toStdString()));
    const int light = RowNamed(QStringLiteral("Освещение этажа 1"));
    Select(light, Col(C::tcName));
    Press(Qt::Key_M, Qt::ControlModifier);
    Form1->DropCheckItem->trigger();
    TDropCheckWindow* check = DropCheckWindow;
    QVERIFY(check != nullptr);
    QCOMPARE(Cell(light, Col(R::rcDropPercent)), QStringLiteral("1,03"));
    QCOMPARE(Cell(light, Col(R::rcSumPercent)), QStringLiteral("2,17"));
    QCOMPARE(check->VerdictValue->text(),
             QStringLiteral("потеря от источника 2,17 % не превышает допустимую для участка 3 %"));
    QVERIFY2(check->InputsValue->text().startsWith(QStringLiteral(
                 "участок таблицы «Освещение этажа 1» (installation.csv), питается от «ЩО»: ")),
             qPrintable(check->InputsValue->text()));
    QCOMPARE(check->SectionValue->text(),
             Cell(light, Col(R::rcSmallestSection)) +
                 QStringLiteral(" мм² — для участка: по потере 1,5 мм², по нагреву 1,5 мм² "
                                "(определяют потеря и нагрев)"));
    // The longest length keeps the sum within the row's 3 %; the results are the row's own.
    QCOMPARE(check->LengthValue->text(), QStringLiteral("45,5 м: 4,1 В, 1,86 %, ток 3,76 А"));
    QVERIFY2(check->NextValue->text().startsWith(QStringLiteral("45,6 м: ")) &&
                 check->NextValue->text().endsWith(QStringLiteral(" — превышает")),
             qPrintable(check->NextValue->text()));
    // The row's heating under its own laying, as the table checks it.
    QCOMPARE(check->HeatingValue->text(),
             QStringLiteral("нагрев: ток ") + Cell(light, Col(R::rcCurrent)) +
                 QStringLiteral(" А, допустимый 19 А (табл. 1.3.4, 2 провода в трубе), аппарат "
                                "6 А — в пределах"));
    QVERIFY(
        QString::fromStdString(check->ReportText())
            .contains(
                "Проверка: потеря от источника 2,17 % не превышает допустимую для участка 3 %"));
    QVERIFY(QString::fromStdString(check->ReportText())
                .contains("\nНаибольшая длина при сечении 1,5 мм²: 45,5 м: "));

    // A board over its limit reads "превышает" in both; its section holds the rows below too.
    const int board = RowNamed(QStringLiteral("ЩР-2"));
    QCOMPARE(Cell(board, Col(R::rcVerdict)), QStringLiteral("превышает"));
    Select(board, Col(C::tcName));
    Press(Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(check->VerdictValue->text(),
             QStringLiteral("потеря от источника ") + Cell(board, Col(R::rcSumPercent)) +
                 QStringLiteral(" % превышает допустимую по таблице 5 %"));
    QCOMPARE(check->SectionValue->text(),
             Cell(board, Col(R::rcSmallestSection)) +
                 QStringLiteral(" мм² — для участка и участков, что он питает (3): по потере "
                                "10 мм², по нагреву 35 мм² (определяет нагрев)"));

    // The feeder above grows longer in the table: the check follows the table's new sum.
    const int source = RowNamed(QStringLiteral("Ввод от ТП"));
    Select(source, Col(C::tcLength));
    Keys(QStringLiteral("90\r"));
    QVERIFY(check->VerdictValue->text().contains(
        QStringLiteral("источника ") + Cell(board, Col(R::rcSumPercent)) + QStringLiteral(" %")));

    // Another length typed in the main window: the section's own check; typed back, it stays so.
    const QString length = Text(Form1->len);
    for (const QString& typed : {QStringLiteral("71"), length}) {
      QVERIFY(ShowAndActivate(Form1));
      Form1->len->clear();
      Form1->len->setFocus();
      QTRY_VERIFY(Form1->len->hasFocus());
      Type(typed + u'\r');
      QVERIFY2(check->VerdictValue->text().startsWith(QStringLiteral("потеря ")) &&
                   !check->VerdictValue->text().contains(QStringLiteral("источника")),
               qPrintable(check->VerdictValue->text()));
      QVERIFY(!check->InputsValue->text().contains(QStringLiteral("участок")));
    }
  }

  // The length the check window gives a board, typed into the table, keeps the board and the
  // rows it feeds within; one step longer, a row it feeds goes over while the board stays within.
  void theRowsLongestLengthHoldsInTheTable() {
    OpenTableWindow();
    QVERIFY(Window().OpenFile(kSample.toStdString()));
    const int board = RowNamed(QStringLiteral("ЩО"));
    Select(board, Col(C::tcName));
    Press(Qt::Key_M, Qt::ControlModifier);
    Form1->DropCheckItem->trigger();
    TDropCheckWindow* check = DropCheckWindow;
    QVERIFY(check != nullptr);
    const QString line = check->LengthValue->text();
    const QString longest = line.section(QStringLiteral(" м: "), 0, 0);
    const QString next = check->NextValue->text().section(QStringLiteral(" м: "), 0, 0);
    QVERIFY2(!longest.isEmpty() && longest != line, qPrintable(line));
    // The lights it feeds allow 3 % each.
    const auto lightsOver = [] {
      int over = 0;
      for (const char* name : {"Освещение этажа 1", "Освещение этажа 2", "Наружное освещение"}) {
        over += Cell(RowNamed(QString::fromUtf8(name)), Col(R::rcVerdict)) ==
                QStringLiteral("превышает");
      }
      return over;
    };
    for (const auto& [length, over] : {std::pair{longest, false}, std::pair{next, true}}) {
      Select(board, Col(C::tcLength));
      Keys(length + u'\r');
      QCOMPARE(Cell(board, Col(C::tcLength)), length);
      QCOMPARE(Cell(board, Col(R::rcVerdict)), QStringLiteral("в пределах"));
      QCOMPARE(lightsOver() > 0, over);
    }
  }

  // Deleting a feeder asks; its rows then name the missing feeder.
  void deletingAFeederAsks() {
    OpenTableWindow();
    QVERIFY(Window().OpenFile(kSample.toStdString()));
    const int board = RowNamed(QStringLiteral("ЩО"));
    Select(board, Col(C::tcName));
    responder_->AnswerMessage(TModalResult::mrNo);
    Press(Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(responder_->Messages().at(0).text,
             "От участка «ЩО» питаются другие участки (3). Удалить его?");
    QCOMPARE(Window().View->model()->rowCount(), 15);
    responder_->AnswerMessage(TModalResult::mrYes);
    Press(Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(Window().View->model()->rowCount(), 14);
    QCOMPARE(Cell(RowNamed(QStringLiteral("Освещение этажа 1")), Col(R::rcVerdict)),
             QStringLiteral("Нет участка «ЩО»"));
    // A row that feeds none goes without a question; moving keeps the figures with the row.
    const int load = RowNamed(QStringLiteral("Плита"));
    const QString sum = Cell(load, Col(R::rcSumPercent));
    Select(load, Col(C::tcName));
    Press(Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(Cell(load - 1, Col(C::tcName)), QStringLiteral("Плита"));
    QCOMPARE(Cell(load - 1, Col(R::rcSumPercent)), sum);
    Press(Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(Window().View->model()->rowCount(), 13);
    QCOMPARE(RowNamed(QStringLiteral("Плита")), -1);
  }

  // Closing with changes asks; Yes leads to the save dialog, and cancelling it keeps the
  // window; No lets the changes go.
  void unsavedChangesAreAskedAbout() {
    OpenTableWindow();
    Press(Qt::Key_N, Qt::ControlModifier);
    Press(Qt::Key_Return);
    responder_->AnswerMessage(TModalResult::mrYes);
    AnswerFileDialog(QString());
    Press(Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(responder_->Messages().at(0).text, "Сохранить изменения в таблице участков?");
    QVERIFY(SectionTableWindow != nullptr && SectionTableWindow->isVisible());
    responder_->AnswerMessage(TModalResult::mrNo);
    Press(Qt::Key_W, Qt::ControlModifier);
    QTRY_VERIFY(SectionTableWindow == nullptr);
    // Unchanged, it closes without a question.
    OpenTableWindow();
    Press(Qt::Key_W, Qt::ControlModifier);
    QTRY_VERIFY(SectionTableWindow == nullptr);
    QCOMPARE(responder_->Messages().size(), std::size_t{2});
  }

  // Leaving the program asks about the table's changes too: "Выход" with Yes and a cancelled
  // save goes on running; closing the main window with No ends the run.
  void leavingTheProgramAsksAboutTheTablesChanges() {
    OpenTableWindow();
    Press(Qt::Key_N, Qt::ControlModifier);
    Press(Qt::Key_Return);
    responder_->AnswerMessage(TModalResult::mrYes);
    AnswerFileDialog(QString());
    Form1->N4->trigger();
    QCOMPARE(responder_->Messages().size(), std::size_t{1});
    QCOMPARE(responder_->Messages().at(0).text, "Сохранить изменения в таблице участков?");
    QVERIFY(Form1->isVisible() && SectionTableWindow != nullptr);
    responder_->AnswerMessage(TModalResult::mrNo);
    QTimer::singleShot(0, Form1, [] { Form1->close(); });
    QCOMPARE(Application->Run(), 0);
    QCOMPARE(responder_->Messages().size(), std::size_t{2});
  }

  // The table's allowed drop is typed under the check window's rule, kept in its own file and
  // read by the next window; a file that cannot be read gives the usual 5 % without a box.
  void theLimitIsRemembered() {
    BlockSetting(QStringLiteral("sections.kdt"));
    OpenTableWindow();
    QCOMPARE(Window().LimitBox->currentText(), QStringLiteral("5"));
    Window().Destroy();
    RemoveSetting(QStringLiteral("sections.kdt"));

    OpenTableWindow();
    QVERIFY(Window().OpenFile(kSample.toStdString()));
    // A row below ЩР-2 whose heating is within: its verdict is the drop's.
    const int board = RowNamed(QStringLiteral("Розетки мастерской"));
    QCOMPARE(Cell(board, Col(R::rcVerdict)), QStringLiteral("превышает"));
    Window().LimitBox->lineEdit()->clear();
    Window().LimitBox->setFocus();
    Keys(QStringLiteral("-7,5,\r"));
    QCOMPARE(Cell(board, Col(R::rcVerdict)), QStringLiteral("в пределах"));
    QCOMPARE(SettingLines(2), QStringList({QStringLiteral("7,5"), kSample}));
    // The three settings files are left as they were.
    QCOMPARE(ReadSetting(QStringLiteral("saveper.kdt")), kAcFile);
    QCOMPARE(ReadSetting(QStringLiteral("apple.kdt")), kPrecisionFile);
    Window().Destroy();
    OpenTableWindow();
    QCOMPARE(Window().LimitBox->currentText(), QStringLiteral("7,5"));
  }

  // A cooker of 5,2 kW at 220 V on 1,5 mm² is within its drop, but its wire overheats once its
  // laying is picked from the cell's list by keys (F2 opens it, the arrows choose, Enter commits,
  // Escape gives the cell back): "превышает" in red with the reason in the row's tooltip, and the
  // smallest section grows to what heating allows. The laying picked in the box above the table
  // checks the rows that give none, and leaves a row's own laying as it is.
  void aLayingChecksTheHeatingOfItsRow() {
    Form1->mosh->setText(QStringLiteral("5,2"));
    Form1->len->setText(QStringLiteral("10"));
    OpenTableWindow();
    Press(Qt::Key_N, Qt::ControlModifier);
    Keys(QStringLiteral("Плита\r"));
    Form1->mosh->setText(QStringLiteral("0,5"));
    Press(Qt::Key_N, Qt::ControlModifier);
    Keys(QStringLiteral("Свет\r"));
    const int cooker = RowNamed(QStringLiteral("Плита"));
    const int light = RowNamed(QStringLiteral("Свет"));
    QCOMPARE(Cell(cooker, Col(R::rcHeating)), QStringLiteral("не проверен"));
    QCOMPARE(Cell(cooker, Col(R::rcVerdict)), QStringLiteral("в пределах"));
    QCOMPARE(Cell(cooker, Col(R::rcSmallestSection)), QStringLiteral("1,5"));

    Select(cooker, Col(C::tcLaying));
    Press(Qt::Key_F2);
    QVERIFY(Editing());
    Press(Qt::Key_Down);
    Press(Qt::Key_Escape);
    QCOMPARE(Cell(cooker, Col(C::tcLaying)), QString());
    Press(Qt::Key_F2);
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    QCOMPARE(Cell(cooker, Col(C::tcLaying)), QStringLiteral("2 провода в трубе"));
    QCOMPARE(Cell(cooker, Col(R::rcCurrent)), QStringLiteral("23,04"));
    QCOMPARE(Cell(cooker, Col(R::rcPermissible)), QStringLiteral("19"));
    QCOMPARE(Cell(cooker, Col(R::rcDevice)), QStringLiteral("25"));
    QCOMPARE(Cell(cooker, Col(R::rcHeating)), QStringLiteral("превышает"));
    QCOMPARE(Cell(cooker, Col(R::rcVerdict)), QStringLiteral("превышает"));
    QCOMPARE(Cell(cooker, Col(R::rcSmallestSection)), QStringLiteral("2,5"));
    QCOMPARE(Cell(cooker, Col(R::rcDecidedBy)), QStringLiteral("нагрев"));
    const QModelIndex heating = Window().View->model()->index(cooker, Col(R::rcHeating));
    QCOMPARE(heating.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(160, 0, 0));
    QVERIFY2(heating.data(Qt::ToolTipRole).toString().contains(QStringLiteral("ток 23,04 А")),
             qPrintable(heating.data(Qt::ToolTipRole).toString()));
    QCOMPARE(Cell(light, Col(R::rcHeating)), QStringLiteral("не проверен"));

    // "открыто" in the box: the light is checked, the cooker keeps its pipe. Alt+Down there opens
    // the list, as in a cell's, and moves no row.
    Window().LimitBox->setFocus();
    PressTab();
    Press(Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(Window().LayingBox->view()->isVisible());
    QCOMPARE(RowNamed(QStringLiteral("Плита")), cooker);
    QTest::keyClick(Window().LayingBox->view(), Qt::Key_Escape);
    QTRY_VERIFY(!Window().LayingBox->view()->isVisible());
    Press(Qt::Key_Down);
    QCOMPARE(Window().LayingBox->currentText(), QStringLiteral("открыто"));
    QCOMPARE(Cell(light, Col(R::rcHeating)), QStringLiteral("в пределах"));
    QCOMPARE(Cell(light, Col(R::rcPermissible)), QStringLiteral("23"));
    QCOMPARE(Window()
                 .View->model()
                 ->index(light, Col(R::rcHeating))
                 .data(Qt::ForegroundRole)
                 .value<QBrush>()
                 .color(),
             QColor(0, 110, 0));
    QCOMPARE(Cell(cooker, Col(R::rcPermissible)), QStringLiteral("19"));
  }

  // The laying and the medium's temperature of rows that give none are picked and typed in their
  // boxes beside the limit; a temperature outside the norm's table is refused as a bad limit is,
  // one typed but not committed is dropped by Escape, and both come back with the next window.
  void theHeatingDefaultsAreRemembered() {
    OpenTableWindow();
    Window().LimitBox->setFocus();
    PressTab();
    QCOMPARE(QApplication::focusWidget(), Window().LayingBox);
    QCOMPARE(Window().LayingBox->currentText(), QStringLiteral("не проверять"));
    for (int i = 0; i < 3; ++i) Press(Qt::Key_Down);
    QCOMPARE(Window().LayingBox->currentText(), QStringLiteral("3 провода в трубе"));
    PressTab();
    QCOMPARE(QApplication::focusWidget(), Window().AmbientBox);
    responder_->AnswerMessage(TModalResult::mrOk);
    Keys(QStringLiteral("55\r"));
    QCOMPARE(responder_->Messages().size(), std::size_t{1});
    QCOMPARE(responder_->Messages().at(0).text, std::string(kBadAmbient));
    QCOMPARE(Window().AmbientBox->text(), QString());
    QCOMPARE(QApplication::focusWidget(), Window().AmbientBox);
    // The box takes the keys of a temperature cell: a letter is refused.
    Keys(QStringLiteral("-x5\r"));
    QCOMPARE(SettingLines(6).mid(4),
             QStringList({QStringLiteral("3 провода в трубе"), QStringLiteral("-5")}));
    Window().AmbientBox->selectAll();
    Keys(QStringLiteral("40"));
    Press(Qt::Key_Escape);
    QCOMPARE(Window().AmbientBox->text(), QStringLiteral("-5"));
    Window().Destroy();

    OpenTableWindow();
    QCOMPARE(Window().LayingBox->currentText(), QStringLiteral("3 провода в трубе"));
    QCOMPARE(Window().AmbientBox->text(), QStringLiteral("-5"));
  }

  // At the default size the results that answer the table's question are in view when a file
  // opens, and no heading is cut; scrolled sideways, the names stay where they are and a click on
  // one edits it in view; the size and the widths come back with the next window.
  void theLayoutKeepsNamesAndResultsInView() {
    OpenTableWindow();
    QVERIFY(Window().OpenFile(kSample.toStdString()));
    QCOMPARE(Window().size(), QSize(1180, 600));
    TSectionTableView* view = Window().View;
    QHeaderView* header = view->horizontalHeader();
    const QAbstractItemModel& model = *view->model();
    for (const R column : {R::rcVerdict, R::rcSumPercent, R::rcSmallestSection}) {
      QVERIFY(view->viewport()->rect().contains(view->visualRect(model.index(0, Col(column)))));
    }
    for (int c = 0; c < model.columnCount(); ++c) {
      QVERIFY2(header->sectionSize(c) >= header->sectionSizeHint(c),
               qPrintable(model.headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString()));
    }
    QVERIFY(header->height() >= header->sizeHint().height());

    // To the last column by the keyboard: the name is still shown in its place, its tooltip
    // as plain text as in the table.
    Select(RowNamed(QStringLiteral("Розетки мастерской")), Col(C::tcFedFrom));
    Keys(QStringLiteral("<b>НЕТ</b>\r"));
    const int row = RowNamed(QStringLiteral("Розетки мастерской"));
    Select(row, Col(C::tcName));
    const QPoint namePlace = view->visualRect(model.index(row, Col(C::tcName))).center();
    for (int c = 0; c < model.columnCount(); ++c) Press(Qt::Key_Right);
    QVERIFY(view->horizontalScrollBar()->value() > 0);
    const QPoint inWindow = view->viewport()->mapTo(&Window(), namePlace);
    QWidget* shown = Window().childAt(inWindow);
    auto* frozen = qobject_cast<QTableView*>(shown == nullptr ? nullptr : shown->parentWidget());
    QVERIFY2(frozen != nullptr, shown ? shown->metaObject()->className() : "nothing");
    const QPoint onFrozen = shown->mapFrom(&Window(), inWindow);
    QCOMPARE(frozen->indexAt(onFrozen).data().toString(), QStringLiteral("Розетки мастерской"));
    QCOMPARE(ShownToolTip(shown, onFrozen),
             QStringLiteral("Питается от: Нет участка «<b>НЕТ</b>»"));

    // A click on it and a key: the name's editor opens where the user sees it.
    QTest::mouseClick(shown, Qt::LeftButton, {}, onFrozen);
    QCOMPARE(view->currentIndex(), model.index(row, Col(C::tcName)));
    Keys(QStringLiteral("Я"));
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(editor != nullptr && view->viewport()->isAncestorOf(editor));
    QTRY_VERIFY(view->viewport()->rect().contains(editor->geometry()));
    QVERIFY(!frozen->isVisible());
    Press(Qt::Key_Escape);

    // Narrower, and the name column dragged wider: the next window opens so.
    Window().resize(1000, 520);
    const int width = header->sectionSize(Col(C::tcName));
    const int edge = header->sectionViewportPosition(Col(C::tcName)) + width - 1;
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(edge, header->height() / 2));
    QTest::mouseMove(header->viewport(), QPoint(edge + 40, header->height() / 2));
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {},
                        QPoint(edge + 40, header->height() / 2));
    QCOMPARE(header->sectionSize(Col(C::tcName)), width + 40);
    responder_->AnswerMessage(TModalResult::mrNo);
    Press(Qt::Key_W, Qt::ControlModifier);
    QTRY_VERIFY(SectionTableWindow == nullptr);
    OpenTableWindow();
    QCOMPARE(Window().size(), QSize(1000, 520));
    QCOMPARE(Window().View->columnWidth(Col(C::tcName)), width + 40);
    QVERIFY(Window().OpenFile(kSample.toStdString()));
    QCOMPARE(Window().View->columnWidth(Col(C::tcName)), width + 40);
  }

  // A long table on paper is a document: every page has the column headings, the title, the file,
  // the date and "k из n"; no word is broken but after a hyphen; numbers align right as on
  // screen.
  void aLongTablePrintsAsADocument() {
    QByteArray csv = QByteArrayLiteral(
        "Участок;Питается от;Род тока;Подключение нагрузки;Мощность нагрузки (кВт);"
        "Напряжение сети (В);Длина участка сети (м);Сечение провода (мм. кв.);"
        "Материал провода;Cos ф;Допустимая потеря (%)\r\n");
    // Powers of three widths, each unlike any other text of the table.
    const char* const powers[] = {"0,701", "12,7502", "3,125031"};
    for (int i = 0; i < 1000; ++i) {
      const QString feeder =
          i == 0 ? QString() : QStringLiteral("Щит-%1 распределительный").arg((i - 1) / 10);
      csv += QStringLiteral("Щит-%1 распределительный;%2;~;3ф;%3;380;%4;2,5;алюминий;0,9;\r\n")
                 .arg(i)
                 .arg(feeder, QString::fromLatin1(powers[i % 3]))
                 .arg(5 + i % 7)
                 .toUtf8();
    }
    WriteSetting(QStringLiteral("big.csv"), csv);
    OpenTableWindow();
    QVERIFY(Window().OpenFile(QDir::current().filePath(QStringLiteral("big.csv")).toStdString()));
    QCOMPARE(Window().View->model()->rowCount(), 1000);

    const std::vector<std::vector<TPdfWord>> pages =
        PdfWords(PrintedPdf(QStringLiteral("big.csv")));
    QVERIFY2(pages.size() > 10, "pdftotext (poppler-utils) gave too few pages");
    QSet<QString> shown;
    const QAbstractItemModel& model = *Window().View->model();
    QSet<QString> headings;
    for (int c = 0; c < model.columnCount(); ++c) {
      AddWords(headings, model.headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString());
      for (int r = 0; r < model.rowCount(); ++r) AddWords(shown, Cell(r, c));
    }
    shown += headings;
    QTextDocument report;
    report.setHtml(Window().Report());
    AddWords(shown, report.toPlainText());
    AddWords(shown, QStringLiteral("Участки сети — big.csv 02.01.2027 из"));
    const QString pagesText = QString::number(pages.size());
    for (std::size_t p = 0; p < pages.size(); ++p) {
      const QString page = QStringLiteral("page %1").arg(p + 1);
      QSet<QString> words;
      for (const TPdfWord& word : pages[p]) {
        words.insert(word.Text);
        QVERIFY2(shown.contains(word.Text) || word.Text == QString::number(p + 1) ||
                     word.Text == pagesText,
                 qPrintable(page + QStringLiteral(": a broken word ") + word.Text));
      }
      // The head above everything else on the page, the number below it.
      const QStringList head = {QStringLiteral("Участки"), QStringLiteral("сети"),
                                QStringLiteral("—"), QStringLiteral("big.csv"),
                                QStringLiteral("02.01.2027")};
      const QStringList foot = {QString::number(p + 1), QStringLiteral("из"), pagesText};
      double headBottom = 0;
      double footTop = 1e9;
      double bodyTop = 1e9;
      double bodyBottom = 0;
      QStringList headSeen;
      QStringList footSeen;
      // By place, not by pdftotext's order of words, which follows the columns' count.
      const auto byTop = [](const TPdfWord& a, const TPdfWord& b) { return a.Top < b.Top; };
      const double highest = std::min_element(pages[p].begin(), pages[p].end(), byTop)->Bottom;
      const double lowest = std::max_element(pages[p].begin(), pages[p].end(), byTop)->Top;
      for (const TPdfWord& word : pages[p]) {
        if (word.Bottom < highest + 1) {
          headSeen << word.Text;
          headBottom = std::max(headBottom, word.Bottom);
        } else if (word.Top > lowest - 1) {
          footSeen << word.Text;
          footTop = std::min(footTop, word.Top);
        } else {
          bodyTop = std::min(bodyTop, word.Top);
          bodyBottom = std::max(bodyBottom, word.Bottom);
        }
      }
      QCOMPARE(headSeen, head);
      QCOMPARE(footSeen, foot);
      QVERIFY(headBottom < bodyTop && bodyBottom < footTop);
      for (const QString& heading : std::as_const(headings)) {
        QVERIFY2(words.contains(heading), qPrintable(page + QStringLiteral(": no ") + heading));
      }
      // No row is split between pages: the two lines of each verdict stand on one (the summary's
      // "в пределах," too).
      const auto count = [&pages, p](const QString& text) {
        return std::count_if(pages[p].begin(), pages[p].end(),
                             [&text](const TPdfWord& word) { return word.Text == text; });
      };
      QCOMPARE(count(QStringLiteral("в")),
               count(QStringLiteral("пределах")) + count(QStringLiteral("пределах,")));
      // The powers end where their columns end (the typed power and the design power), whatever
      // their widths.
      QSet<int> rights;
      QSet<int> lefts;
      for (const TPdfWord& word : pages[p]) {
        if (!std::any_of(std::begin(powers), std::end(powers), [&word](const char* power) {
              return word.Text == QLatin1String(power);
            })) {
          continue;
        }
        rights.insert(qRound(word.Right));
        lefts.insert(qRound(word.Left));
      }
      QVERIFY2(lefts.size() == 6,
               qPrintable(page + QStringLiteral(": ") + QString::number(lefts.size())));
      QVERIFY2(rights.size() == 2,
               qPrintable(page + QStringLiteral(": ") + QString::number(rights.size())));
    }
  }

  // The copy pastes as columns; the print holds the table, its verdicts and the model.
  void copyAndPrint() {
    OpenTableWindow();
    QVERIFY(Window().OpenFile(kSample.toStdString()));
    Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QStringList lines = QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 16);
    QCOMPARE(lines[1].split(u'\t').size(), kTableColumnCount + kResultColumnCount - 1);
    QVERIFY(lines[1].startsWith(QStringLiteral("Ввод от ТП\t\t~\t3ф\t72\t")));

    const QString text = PdfText(PrintedPdf(kSample));
    QVERIFY2(!text.isEmpty(), "pdftotext (poppler-utils) gave nothing");
    QVERIFY(text.contains(QStringLiteral("Участки сети")));
    QVERIFY(text.contains(QStringLiteral("Кондиционеры")));
    QVERIFY(text.contains(Window().SummaryLabel->text()));
    QVERIFY(text.contains(QStringLiteral("Модель: линия")));
    // The sample's four-core copper cables take their figure by analogy, which the print says.
    QVERIFY(text.contains(QStringLiteral("по аналогии")));
    const int stove = RowNamed(QStringLiteral("Плита"));
    QVERIFY(text.contains(Cell(stove, Col(R::rcSumPercent))));
    // Each name stands indented under its feeder, as in the window.
    const auto column = [&text](const QString& name) {
      const qsizetype at = text.indexOf(name);
      return at - text.lastIndexOf(u'\n', at);
    };
    QVERIFY(column(QStringLiteral("Плита")) > column(QStringLiteral("Ввод от ТП")));

    // "Печать…" opens the print preview.
    QString shown;
    WhenModal([&shown](QWidget* modal) {
      shown = QString::fromUtf8(modal->metaObject()->className());
      modal->close();
    });
    Press(Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(shown, QStringLiteral("QPrintPreviewDialog"));
  }

 private:
  std::unique_ptr<TScriptedResponder> responder_;
};

VD_QTEST_MAIN(SectionTableWindowTest)
#include "SectionTableWindowTest.moc"

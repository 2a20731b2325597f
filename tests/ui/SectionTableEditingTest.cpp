// "Участки сети": the steps of editing undone and redone, a spreadsheet's block pasted, cells
// cleared and filled down, driven by the keys and read as the user sees the table.

#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <memory>

#include "MainWindowFixture.h"
#include "table/TableColumns.h"
#include "ui/SectionTableWindow.h"

using namespace vd;
using namespace vd::test;

namespace {

using C = TTableColumn;
using R = TResultColumn;

const QString kSample = QStringLiteral(VD_SAMPLE_TABLE);
constexpr int kSampleRows = 15;

int Col(C column) { return Index(column); }
int Col(R column) { return kTableColumnCount + static_cast<int>(column); }

TSectionTableWindow& Window() { return *SectionTableWindow; }
int Rows() { return Window().View->model()->rowCount(); }

QString Cell(int row, int column) {
  return Window().View->model()->index(row, column).data(Qt::DisplayRole).toString();
}

void Select(int row, int column) {
  QVERIFY(ShowAndActivate(SectionTableWindow));
  TSectionTableView* view = Window().View;
  view->setFocus();
  view->setCurrentIndex(view->model()->index(row, column));
  QTRY_VERIFY(view->hasFocus() || view->isAncestorOf(QApplication::focusWidget()));
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  QCoreApplication::processEvents();
}

void Keys(const QString& keys) {
  Type(keys);
  QCoreApplication::processEvents();
}

QLineEdit* EditorField() {
  QWidget* focus = QApplication::focusWidget();
  if (auto* box = qobject_cast<QComboBox*>(focus)) return box->lineEdit();
  return qobject_cast<QLineEdit*>(focus);
}

QString Status() { return Window().statusBar()->currentMessage(); }

void OpenSample() {
  Form1->SectionTableItem->trigger();
  QVERIFY(SectionTableWindow != nullptr);
  QVERIFY(ShowAndActivate(SectionTableWindow));
  QVERIFY(Window().OpenFile(kSample.toStdString()));
}

void Undo() { Press(Qt::Key_Z, Qt::ControlModifier); }

}  // namespace

class SectionTableEditingTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    WriteAllSettings();
    RemoveSetting(QStringLiteral("sections.kdt"));
    responder_ = std::make_unique<TScriptedResponder>();
    OpenMainWindow();
  }

  void cleanup() {
    if (SectionTableWindow != nullptr) {
      // The window is let go without its question about unsaved changes.
      Window().Model().MarkSaved();
      SectionTableWindow->Destroy();
    }
    CloseWindows();
    QCOMPARE(responder_->Unexpected(), 0);
    responder_.reset();
  }

  // A typed cell, a row added, moved and deleted: each is one step of Ctrl+Z, back to the
  // file as it was opened, where the title's mark goes; Ctrl+Y and Ctrl+Shift+Z do them again.
  void everyChangeIsUndoneAndRedone() {
    OpenSample();
    QVERIFY(!Window().isWindowModified());
    Select(2, Col(C::tcLength));
    Keys(QStringLiteral("40\r"));
    QCOMPARE(Cell(2, Col(C::tcLength)), QStringLiteral("40"));
    const QString drop = Cell(2, Col(R::rcDropPercent));
    // A row moves among the rows fed from its feeder.
    Select(12, Col(C::tcName));
    Press(Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(Cell(11, Col(C::tcName)), QStringLiteral("Наружное освещение"));
    Select(3, Col(C::tcName));
    Press(Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(Rows(), kSampleRows - 1);
    Press(Qt::Key_N, Qt::ControlModifier);
    Press(Qt::Key_Escape);
    QCOMPARE(Rows(), kSampleRows);
    QVERIFY(Window().isWindowModified());

    Undo();
    QCOMPARE(Rows(), kSampleRows - 1);
    Undo();
    QCOMPARE(Rows(), kSampleRows);
    QCOMPARE(Cell(3, Col(C::tcName)), QStringLiteral("Розетки комнат"));
    Undo();
    QCOMPARE(Cell(12, Col(C::tcName)), QStringLiteral("Наружное освещение"));
    QVERIFY(Window().isWindowModified());
    Undo();
    QCOMPARE(Cell(2, Col(C::tcLength)), QStringLiteral("18"));
    QVERIFY(!Window().isWindowModified());
    Undo();
    QVERIFY(!Window().isWindowModified());

    Press(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Cell(2, Col(C::tcLength)), QStringLiteral("40"));
    QCOMPARE(Cell(2, Col(R::rcDropPercent)), drop);
    QVERIFY(Window().isWindowModified());
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Cell(11, Col(C::tcName)), QStringLiteral("Наружное освещение"));
  }

  // In an open editor Ctrl+Z takes back what was typed there, not a step of the table.
  void anEditorKeepsItsOwnUndo() {
    OpenSample();
    Select(2, Col(C::tcLength));
    Keys(QStringLiteral("40\r"));
    Select(4, Col(C::tcName));
    Press(Qt::Key_F2);
    Keys(QStringLiteral("7"));
    QCOMPARE(EditorField()->text(), QStringLiteral("Плита7"));
    Undo();
    QCOMPARE(EditorField()->text(), QStringLiteral("Плита"));
    QCOMPARE(Cell(2, Col(C::tcLength)), QStringLiteral("40"));
    Press(Qt::Key_Escape);
    Undo();
    QCOMPARE(Cell(2, Col(C::tcLength)), QStringLiteral("18"));
  }

  // A renamed board takes its name into the rows it feeds, and one undo takes both back.
  void aRenameFollowsIntoTheFedRows() {
    OpenSample();
    const QString verdict = Cell(6, Col(R::rcVerdict));
    Select(5, Col(C::tcName));
    Press(Qt::Key_F2);
    EditorField()->selectAll();
    Keys(QStringLiteral("ЩР-5\r"));
    for (const int fed : {6, 7, 8}) QCOMPARE(Cell(fed, Col(C::tcFedFrom)), QStringLiteral("ЩР-5"));
    QCOMPARE(Cell(6, Col(R::rcVerdict)), verdict);
    Undo();
    QCOMPARE(Cell(5, Col(C::tcName)), QStringLiteral("ЩР-2"));
    for (const int fed : {6, 7, 8}) QCOMPARE(Cell(fed, Col(C::tcFedFrom)), QStringLiteral("ЩР-2"));
    QVERIFY(!Window().isWindowModified());
  }

  // Two rows of three cells from a spreadsheet at the last row: one row changed, one added,
  // one step; a refused cell is said with its place, and nothing is pasted.
  void aBlockIsPastedFromTheGrid() {
    OpenSample();
    QApplication::clipboard()->setText(QStringLiteral("5\t220\t12\r\n1.5\t380\t30\r\n"));
    Select(kSampleRows - 1, Col(C::tcPower));
    Press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Rows(), kSampleRows + 1);
    QCOMPARE(Cell(kSampleRows - 1, Col(C::tcPower)), QStringLiteral("5"));
    QCOMPARE(Cell(kSampleRows - 1, Col(C::tcLength)), QStringLiteral("12"));
    QCOMPARE(Cell(kSampleRows, Col(C::tcPower)), QStringLiteral("1,5"));
    QCOMPARE(Cell(kSampleRows, Col(C::tcVoltage)), QStringLiteral("380"));
    Undo();
    QCOMPARE(Rows(), kSampleRows);
    QCOMPARE(Cell(kSampleRows - 1, Col(C::tcPower)), QStringLiteral("0,1"));
    QVERIFY(!Window().isWindowModified());

    QApplication::clipboard()->setText(QStringLiteral("5\t220\r\n6\tмного\r\n"));
    Select(0, Col(C::tcPower));
    Press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Status(), QStringLiteral("Не вставлено: строка 2, «Напряжение сети (В)»: не число"));
    QCOMPARE(Cell(0, Col(C::tcPower)), QStringLiteral("72"));
    QVERIFY(!Window().isWindowModified());
  }

  // Shift with the arrows selects a block: Delete clears its input cells, Ctrl+D fills it
  // down from its first row, each one step.
  void selectedCellsAreClearedAndFilledDown() {
    OpenSample();
    Select(2, Col(C::tcLength));
    Press(Qt::Key_Down, Qt::ShiftModifier);
    Press(Qt::Key_Down, Qt::ShiftModifier);
    Press(Qt::Key_D, Qt::ControlModifier);
    for (const int row : {3, 4}) QCOMPARE(Cell(row, Col(C::tcLength)), QStringLiteral("18"));
    Press(Qt::Key_Delete);
    for (const int row : {2, 3, 4}) QCOMPARE(Cell(row, Col(C::tcLength)), QString());
    QCOMPARE(Cell(2, Col(C::tcPower)), QStringLiteral("3,5"));
    Undo();
    QCOMPARE(Cell(3, Col(C::tcLength)), QStringLiteral("18"));
    Undo();
    QCOMPARE(Cell(3, Col(C::tcLength)), QStringLiteral("25"));
    QCOMPARE(Cell(4, Col(C::tcLength)), QStringLiteral("15"));
    // One cell takes the one above it.
    Select(4, Col(C::tcSection));
    Press(Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(Cell(4, Col(C::tcSection)), QStringLiteral("2,5"));
  }

 private:
  std::unique_ptr<TScriptedResponder> responder_;
};

VD_QTEST_MAIN(SectionTableEditingTest)
#include "SectionTableEditingTest.moc"

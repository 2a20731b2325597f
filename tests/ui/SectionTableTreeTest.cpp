// "Участки сети": the rows drawn as a tree, each under its feeder, whatever the file's order;
// the edits, the row moves, the copy and the save go through it, driven by the keys and read as
// the user sees the table.

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QTest>
#include <memory>

#include "MainWindowFixture.h"
#include "table/TableColumns.h"
#include "ui/SectionTableDelegate.h"
#include "ui/SectionTableWindow.h"

using namespace vd;
using namespace vd::test;

namespace {

using C = TTableColumn;

// Out of the tree's order: a light before its board, the boards after, a row of an unknown
// feeder in the middle of the file.
const QByteArray kShuffled =
    "Участок;Питается от;Род тока;Подключение нагрузки;Мощность нагрузки (кВт);"
    "Напряжение сети (В);Длина участка сети (м);Сечение провода (мм. кв.);Материал провода;"
    "Cos ф;Допустимая потеря (%)\r\n"
    "Свет;ЩО;~;1ф;0,5;220;20;1,5;медь;1;\r\n"
    "Ввод;;~;3ф;20;380;30;16;медь;0,9;\r\n"
    "ЩО;Ввод;~;1ф;2;220;10;4;медь;1;\r\n"
    "Склад;Нет такого;~;1ф;1;220;15;2,5;медь;1;\r\n"
    "ЩР;Ввод;~;1ф;6;220;10;6;медь;1;\r\n"
    "Розетки;ЩР;~;1ф;2;220;18;2,5;медь;1;\r\n"
    "Плита;ЩР;~;1ф;4;220;12;4;медь;1;\r\n";

TSectionTableWindow& Window() { return *SectionTableWindow; }

QString Cell(int row, C column) {
  return Window().View->model()->index(row, Index(column)).data(Qt::DisplayRole).toString();
}

QStringList ShownNames() {
  QStringList names;
  for (int r = 0; r < Window().View->model()->rowCount(); ++r) names << Cell(r, C::tcName);
  return names;
}

// The first field of each line of a file's or the clipboard's text, after its header.
QStringList FirstFields(const QString& text, QChar separator) {
  QStringList names;
  const QStringList lines = text.split(QStringLiteral("\n"), Qt::SkipEmptyParts);
  for (qsizetype i = 1; i < lines.size(); ++i) names << lines[i].section(separator, 0, 0);
  return names;
}

int CurrentRow() { return Window().View->currentIndex().row(); }

void Select(int row, C column) {
  QVERIFY(ShowAndActivate(SectionTableWindow));
  TSectionTableView* view = Window().View;
  view->setFocus();
  view->setCurrentIndex(view->model()->index(row, Index(column)));
  QTRY_VERIFY(view->hasFocus() || view->isAncestorOf(QApplication::focusWidget()));
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  if (QApplication::focusWidget() == nullptr) QVERIFY(ShowAndActivate(SectionTableWindow));
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  QCoreApplication::processEvents();
}

void Keys(const QString& keys) {
  Type(keys);
  QCoreApplication::processEvents();
}

QString Path(const QString& name) { return QDir::current().absoluteFilePath(name); }

void OpenShuffled() {
  QFile file(Path(QStringLiteral("shuffled.csv")));
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QVERIFY(file.write(kShuffled) == kShuffled.size());
  file.close();
  Form1->SectionTableItem->trigger();
  QVERIFY(ShowAndActivate(SectionTableWindow));
  QVERIFY(Window().OpenFile(file.fileName().toStdString()));
}

int Indent(int row) {
  const QModelIndex index = Window().View->model()->index(row, Index(C::tcName));
  return TSectionTableDelegate::TextIndent(Window().View->fontMetrics(), index);
}

}  // namespace

class SectionTableTreeTest : public QObject {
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
      Window().Model().MarkSaved();
      SectionTableWindow->Destroy();
    }
    CloseWindows();
    QCOMPARE(responder_->Unexpected(), 0);
    responder_.reset();
  }

  // Each row under its feeder, indented by its depth, the row of an unknown feeder after the
  // rows that lead to the source; the copy takes them as shown.
  void aFileOutOfOrderShowsItsTree() {
    OpenShuffled();
    const QStringList shown{QStringLiteral("Ввод"),    QStringLiteral("ЩО"),
                            QStringLiteral("Свет"),    QStringLiteral("ЩР"),
                            QStringLiteral("Розетки"), QStringLiteral("Плита"),
                            QStringLiteral("Склад")};
    QCOMPARE(ShownNames(), shown);
    QCOMPARE(Indent(0), 0);
    QVERIFY(Indent(1) > 0);
    QCOMPARE(Indent(2), 2 * Indent(1));
    QCOMPARE(Indent(4), Indent(2));
    QCOMPARE(Indent(6), 0);
    Select(0, C::tcName);
    Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(FirstFields(QApplication::clipboard()->text(), u'\t'), shown);
  }

  // A typed cell lands in the row shown; a new feeder shows the row under it, the current cell
  // going along, and a rename keeps the rows it feeds below it; undo puts them back. The save
  // writes the rows in the file's order.
  void editsFollowTheShownRows() {
    OpenShuffled();
    Select(4, C::tcLength);
    Keys(QStringLiteral("40\r"));
    QCOMPARE(Window().Model().Table().Rows[5].Text(C::tcLength), "40");
    QCOMPARE(Cell(4, C::tcLength), QStringLiteral("40"));

    Select(5, C::tcFedFrom);
    Keys(QStringLiteral("ЩО\r"));
    QCOMPARE(ShownNames().join(u' '), QStringLiteral("Ввод ЩО Свет Плита ЩР Розетки Склад"));
    QCOMPARE(CurrentRow(), 3);
    QCOMPARE(Cell(CurrentRow(), C::tcName), QStringLiteral("Плита"));

    Select(1, C::tcName);
    Keys(QStringLiteral("ЩО-1\r"));
    QCOMPARE(ShownNames().join(u' '), QStringLiteral("Ввод ЩО-1 Свет Плита ЩР Розетки Склад"));
    QCOMPARE(Cell(3, C::tcFedFrom), QStringLiteral("ЩО-1"));

    Select(6, C::tcFedFrom);
    Keys(QStringLiteral("Свет\r"));
    QCOMPARE(ShownNames().join(u' '), QStringLiteral("Ввод ЩО-1 Свет Склад Плита ЩР Розетки"));
    QCOMPARE(CurrentRow(), 3);
    QCOMPARE(Indent(3), 3 * Indent(1));
    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(ShownNames().join(u' '), QStringLiteral("Ввод ЩО-1 Свет Плита ЩР Розетки Склад"));

    // A block pasted from the light down: the rows below it as shown.
    QApplication::clipboard()->setText(QStringLiteral("11\r\n12\r\n"));
    Select(2, C::tcLength);
    Press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Cell(2, C::tcLength), QStringLiteral("11"));
    QCOMPARE(Cell(3, C::tcLength), QStringLiteral("12"));
    QCOMPARE(Window().Model().Table().Rows[6].Text(C::tcLength), "12");

    Press(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!Window().isWindowModified());
    QFile saved(Path(QStringLiteral("shuffled.csv")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(FirstFields(QString::fromUtf8(saved.readAll()).remove(QChar(0xFEFF)), u';').join(u' '),
             QStringLiteral("Свет Ввод ЩО-1 Склад ЩР Розетки Плита"));
  }

  // Alt+Up and Alt+Down move a row among the rows fed from its feeder, with the rows below it,
  // and no further than the first or the last of them.
  void rowsMoveAmongTheirSiblings() {
    OpenShuffled();
    Select(1, C::tcName);
    Press(Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(ShownNames().join(u' '), QStringLiteral("Ввод ЩР Розетки Плита ЩО Свет Склад"));
    QCOMPARE(CurrentRow(), 4);
    Press(Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(CurrentRow(), 4);
    Select(2, C::tcName);
    Press(Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(ShownNames().join(u' '), QStringLiteral("Ввод ЩР Розетки Плита ЩО Свет Склад"));
    Press(Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(ShownNames().join(u' '), QStringLiteral("Ввод ЩР Плита Розетки ЩО Свет Склад"));
    QCOMPARE(CurrentRow(), 3);
    QCOMPARE(Window().Model().Table().Rows[2].Text(C::tcName), "ЩР");
  }

 private:
  std::unique_ptr<TScriptedResponder> responder_;
};

VD_QTEST_MAIN(SectionTableTreeTest)
#include "SectionTableTreeTest.moc"

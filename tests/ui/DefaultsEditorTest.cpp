// "Изменить значения по умолчанию": the editor's rows, "ОК", closing, the open command toggling,
// the failures, and the key rule of its grid.

#include <QApplication>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "MainWindowFixture.h"

namespace vd {

using test::Text;
using test::TypeKey;

namespace {

const QStringList kAcNames{"Мощность нагрузки", "Напряжение сети", "Длина участка сети",
                           "Сечение провода", "cos ф"};
const QStringList kAcValues{"1", "220", "100", "1,5", "1"};
const QStringList kDcValues{"2", "24", "30", "4"};

// Makes a row current in the shown editor and types into it, leaving its cell editor open.
void TypeIntoRow(int row, const QStringList& keys) {
  QVERIFY(test::ShowAndActivate(Form3));
  Form3->ValueListEditor1->setCurrentCell(row - 1, 1);
  Form3->ValueListEditor1->setFocus();
  QTRY_COMPARE(QApplication::focusWidget(), Form3->ValueListEditor1);
  for (const QString& key : keys) TypeKey(key);
}

QStringList Values(const TValueListEditor* grid) {
  QStringList values;
  for (int row = 1; row < grid->RowCount(); ++row) {
    values << QString::fromStdString(grid->Value(row));
  }
  return values;
}

QStringList MainInputs() {
  return {Text(Form1->mosh), Text(Form1->voltage), Text(Form1->len), Text(Form1->Sq),
          Text(Form1->cosp)};
}

void Open() {
  Form1->N11->trigger();
  QVERIFY(Form3 != nullptr);
  QVERIFY(Form3->isVisible());
  QVERIFY(Form1->EditorShown);
}

}  // namespace

class DefaultsEditorTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    test::WriteAllSettings();
    responder_ = std::make_unique<test::TScriptedResponder>();
    test::OpenMainWindow();
  }
  void cleanup() {
    test::CloseWindows();
    QCOMPARE(responder_->Unexpected(), 0);
    QCOMPARE(responder_->Pending(), std::size_t{0});
    responder_.reset();
  }

  void opensWithTheKindsDefaults_data() {
    QTest::addColumn<bool>("ac");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("gridHeight");
    QTest::newRow("AC") << true << kAcValues << 117;
    QTest::newRow("DC") << false << kDcValues << 99;
  }
  void opensWithTheKindsDefaults() {
    QFETCH(bool, ac);
    QFETCH(QStringList, values);
    QFETCH(int, gridHeight);
    if (!ac) Form1->N7->trigger();
    Form1->move(100, 60);

    Open();

    const TValueListEditor* grid = Form3->ValueListEditor1;
    QCOMPARE(Values(grid), values);
    for (int row = 1; row < grid->RowCount(); ++row) {
      QCOMPARE(QString::fromStdString(grid->Name(row)), kAcNames[row - 1]);
    }
    QCOMPARE(grid->height(), gridHeight);
    QCOMPARE(grid->geometry().topLeft(), QPoint(5, 8));
    QCOMPARE(grid->horizontalHeaderItem(0)->text(), "Параметры");
    QCOMPARE(grid->horizontalHeaderItem(1)->text(), "Значения");
    QCOMPARE(grid->horizontalHeader()->height(), 18);
    QCOMPARE(grid->rowHeight(0), 18);
    QCOMPARE(grid->columnWidth(0), 180);
    QCOMPARE(grid->FixedCols(), 1);
    QCOMPARE(Form3->Button1->text(), "ОК");
    QVERIFY(!Form3->Button1->isDefault());
    QCOMPARE(Form3->windowTitle(), "Значения по умолчанию");
    QCOMPARE(Form3->Client()->size(), QSize(252, 166));
    QVERIFY(Form3->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!Form3->isModal());
    QCOMPARE(Form3->Left(), Form1->Left());
    QCOMPARE(Form3->Top(), Form1->Top() + 50);
  }

  // Names 180 px, values the rest of the grid's client width: nothing scrolls sideways, even with
  // the last row's value being edited, and the title and every row lie whole inside the grid.
  void gridFitsItsColumnsAndRows_data() {
    QTest::addColumn<bool>("ac");
    QTest::newRow("AC") << true;
    QTest::newRow("DC") << false;
  }
  void gridFitsItsColumnsAndRows() {
    QFETCH(bool, ac);
    if (!ac) Form1->N7->trigger();
    Open();
    TValueListEditor* grid = Form3->ValueListEditor1;
    TypeIntoRow(1, {});
    for (int row = 2; row < grid->RowCount(); ++row) QTest::keyClick(grid, Qt::Key_Down);
    TypeKey("\r");
    QVERIFY(grid->EditorMode());
    QCOMPARE(grid->currentRow(), grid->RowCount() - 2);

    const QRect viewport = grid->viewport()->rect();
    QCOMPARE(grid->columnWidth(0), 180);
    QCOMPARE(grid->columnWidth(1), viewport.width() - 180);
    QVERIFY(!grid->horizontalScrollBar()->isVisible());
    QVERIFY(!grid->verticalScrollBar()->isVisible());
    QCOMPARE(grid->horizontalHeader()->sectionViewportPosition(0), 0);
    QVERIFY(grid->rect().contains(grid->horizontalHeader()->geometry()));
    for (int row = 0; row < grid->rowCount(); ++row) {
      const QRect name = grid->visualItemRect(grid->item(row, 0));
      const QRect value = grid->visualItemRect(grid->item(row, 1));
      QCOMPARE(name.left(), 0);
      QVERIFY2(viewport.contains(name) && viewport.contains(value),
               qPrintable(QString::number(row)));
    }
  }

  // The value being typed counts: its cell editor is still open when "ОК" is clicked.
  void okStoresAndLoads_data() {
    QTest::addColumn<bool>("ac");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("inputs");
    QTest::newRow("AC voltage") << true << 2 << QStringList{"3", "8", "0"}
                                << QByteArray("1\r\n380\r\n100\r\n1,5\r\n1\r\n")
                                << QStringList{"1", "380", "100", "1,5", "1"};
    QTest::newRow("AC cos φ emptied")
        << true << 5 << QStringList{"\b"} << QByteArray("1\r\n220\r\n100\r\n1,5\r\n\r\n")
        << QStringList{"1", "220", "100", "1,5", ""};
    QTest::newRow("DC power") << false << 1 << QStringList{"5"}
                              << QByteArray("5\r\n24\r\n30\r\n4\r\n")
                              << QStringList{"5", "24", "30", "4", "1"};
  }
  void okStoresAndLoads() {
    QFETCH(bool, ac);
    QFETCH(int, row);
    QFETCH(QStringList, keys);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, inputs);
    if (!ac) Form1->N7->trigger();
    Open();
    TypeIntoRow(row, keys);
    QVERIFY(Form3->ValueListEditor1->EditorMode());

    QTest::mouseClick(Form3->Button1, Qt::LeftButton);

    QCOMPARE(test::ReadSetting(ac ? "saveper.kdt" : "savepost.kdt"), file);
    QCOMPARE(test::ReadSetting(ac ? "savepost.kdt" : "saveper.kdt"),
             ac ? test::kDcFile : test::kAcFile);
    QCOMPARE(MainInputs(), inputs);
    QVERIFY(!Form3->isVisible());
    QVERIFY(!Form1->EditorShown);
    QVERIFY(DefaultsList == nullptr);
  }

  void closingStoresNothing() {
    Open();
    TypeIntoRow(1, {"7"});
    TForm3* closed = Form3;
    Form3->close();
    QVERIFY(!closed->isVisible());
    QVERIFY(!Form1->EditorShown);
    QCOMPARE(test::ReadSetting("saveper.kdt"), test::kAcFile);
    QCOMPARE(Text(Form1->mosh), "1");

    // A closed editor is not shown again: a new one reads the file afresh.
    Open();
    QVERIFY(Form3 != closed);
    QCOMPARE(Values(Form3->ValueListEditor1), kAcValues);
  }

  void openCommandToggles() {
    Open();
    TypeIntoRow(1, {"7"});
    QPointer<TForm3> first(Form3);
    Form1->N11->trigger();
    QVERIFY(first.isNull());
    QVERIFY(!Form1->EditorShown);
    QCOMPARE(test::ReadSetting("saveper.kdt"), test::kAcFile);
    Open();
    QCOMPARE(Values(Form3->ValueListEditor1), kAcValues);
    QVERIFY(!Form1->N11->isChecked());
  }

  // The box comes while the editor is being created; the editor still opens.
  void openErrors_data() {
    QTest::addColumn<bool>("ac");
    QTest::addColumn<QByteArray>("file");  // empty: missing
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("AC file missing") << true << QByteArray() << "Cannot open file saveper.kdt."
                                     << QStringList{"", "", "", "", ""};
    QTest::newRow("DC file missing")
        << false << QByteArray() << "Cannot open file savepost.kdt." << QStringList{"", "", "", ""};
    QTest::newRow("AC file short")
        << true << QByteArray("1\r\n2\r\n") << "List index out of bounds (2)"
        << QStringList{"1", "2", "", "", ""};
  }
  void openErrors() {
    QFETCH(bool, ac);
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    QFETCH(QStringList, values);
    if (!ac) Form1->N7->trigger();
    const QString name = ac ? "saveper.kdt" : "savepost.kdt";
    if (file.isEmpty()) {
      test::RemoveSetting(name);
    } else {
      test::WriteSetting(name, file);
    }
    responder_->AcceptErrorBox();

    Open();

    QCOMPARE(responder_->ErrorBoxes().size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(responder_->ErrorBoxes()[0].text), message);
    QCOMPARE(Values(Form3->ValueListEditor1), values);
    QVERIFY(DefaultsList == nullptr);

    // "ОК" then writes a complete file.
    TypeIntoRow(1, {"8"});
    QTest::mouseClick(Form3->Button1, Qt::LeftButton);
    QByteArray expected("8\r\n");
    for (int i = 1; i < values.size(); ++i) expected += values[i].toUtf8() + "\r\n";
    QCOMPARE(test::ReadSetting(name), expected);
    QVERIFY(!Form3->isVisible());
  }

  void unwritableFileKeepsTheEditorOpen() {
    Open();
    TypeIntoRow(1, {"7"});
    test::BlockSetting("saveper.kdt");
    responder_->AcceptErrorBox();
    QTest::mouseClick(Form3->Button1, Qt::LeftButton);
    QCOMPARE(responder_->ErrorBoxes().at(0).text, "Cannot create file saveper.kdt.");
    QVERIFY(Form3->isVisible());
    QVERIFY(Form1->EditorShown);
    QCOMPARE(Form3->ValueListEditor1->Value(1), "7");
    QCOMPARE(Text(Form1->mosh), "1");
    QVERIFY(DefaultsList == nullptr);
  }

  // The editor stores the kind it was opened for, with that kind's rows, whatever the main window
  // shows at "ОК"; the main window takes the values only while it shows that kind.
  void kindSwitchedBeforeOk() {
    // Opened for DC, AC chosen: the four DC rows go to the DC file; the AC inputs stay.
    Form1->N7->trigger();
    Open();
    TypeIntoRow(1, {"5"});
    Form1->N8->trigger();
    QTest::mouseClick(Form3->Button1, Qt::LeftButton);
    QVERIFY(responder_->Requests().empty());
    QCOMPARE(test::ReadSetting("savepost.kdt"), QByteArray("5\r\n24\r\n30\r\n4\r\n"));
    QCOMPARE(test::ReadSetting("saveper.kdt"), test::kAcFile);
    QCOMPARE(MainInputs(), kAcValues);
    QVERIFY(!Form3->isVisible());
    QVERIFY(!Form1->EditorShown);

    // Opened for AC, DC chosen: the five AC rows go to the AC file, cos φ included; the DC
    // defaults and the DC inputs stay, and the AC inputs show the new values once AC is back.
    Open();
    TypeIntoRow(1, {"6"});
    Form1->N7->trigger();
    const QStringList dcInputs = MainInputs();
    QTest::mouseClick(Form3->Button1, Qt::LeftButton);
    QVERIFY(responder_->Requests().empty());
    QCOMPARE(test::ReadSetting("saveper.kdt"), QByteArray("6\r\n220\r\n100\r\n1,5\r\n1\r\n"));
    QCOMPARE(test::ReadSetting("savepost.kdt"), QByteArray("5\r\n24\r\n30\r\n4\r\n"));
    QCOMPARE(MainInputs(), dcInputs);
    QCOMPARE(Text(Form1->mosh), "5");
    QVERIFY(!Form3->isVisible());
    Form1->N8->trigger();
    QCOMPARE(MainInputs(), (QStringList{"6", "220", "100", "1,5", "1"}));
  }

  // The numeric rule on the value being edited, with a comma as the separator. Nothing typed
  // into the grid presses "ОК" or asks for a calculation.
  void keyRule_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("value");
    QTest::newRow("a digit replaces the selected value") << "10" << QStringList{"7"} << "7";
    QTest::newRow("minus into an emptied value, a second refused")
        << "10" << QStringList{"\b", "-", "-"} << "-";
    QTest::newRow("minus over a selected value refused") << "10" << QStringList{"-"} << "10";
    QTest::newRow("comma while the value has one refused") << "2,5" << QStringList{","} << "2,5";
    QTest::newRow("one comma into a value without one")
        << "10" << QStringList{"\r", ",", "5", ","} << ",5";
    QTest::newRow("plus, blank, e, full stop, Cyrillic refused")
        << "10" << QStringList{"+", " ", "e", ".", "б"} << "10";
    QTest::newRow("paste and undo characters refused")
        << "10" << QStringList{"\x16", "\x1a"} << "10";
    QTest::newRow("Enter opens and ends the editing") << "10" << QStringList{"\r", "\r"} << "10";
  }
  void keyRule() {
    QFETCH(QString, start);
    QFETCH(QStringList, keys);
    QFETCH(QString, value);
    Open();
    Form3->ValueListEditor1->SetValue(1, start.toStdString());
    TypeIntoRow(1, keys);
    QCOMPARE(QString::fromStdString(Form3->ValueListEditor1->Value(1)), value);
    QVERIFY(Form3->isVisible());
    QCOMPARE(test::ReadSetting("saveper.kdt"), test::kAcFile);
    QCOMPARE(Form1->Volts->text(), QString());
    QVERIFY(responder_->Requests().empty());
  }

  // Keys with modifiers are the characters they type, an input method's commit is typed
  // character by character, and dropped text is refused, into the cell editor or onto the grid.
  void valuesTakeTypedCharactersOnly() {
    Open();
    TValueListEditor* grid = Form3->ValueListEditor1;
    const auto value = [grid] { return QString::fromStdString(grid->Value(1)); };
    TypeIntoRow(1, {"\r"});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    for (const Qt::KeyboardModifiers held :
         {Qt::KeyboardModifiers(Qt::AltModifier), Qt::ControlModifier | Qt::AltModifier,
          Qt::KeyboardModifiers(Qt::MetaModifier)}) {
      for (const Qt::Key key : {Qt::Key_F, Qt::Key_Minus, Qt::Key_X}) {
        QTest::keyClick(QApplication::focusWidget(), key, held);
      }
    }
    QCOMPARE(value(), "1");

    test::Commit("2a-");
    QCOMPARE(value(), "12");
    QVERIFY(!test::DropText(QApplication::focusWidget(), "-5e"));
    QCOMPARE(value(), "12");

    TypeKey("\r");
    QVERIFY(!grid->EditorMode());
    test::Commit("3-");
    QCOMPARE(value(), "3");
    TypeKey("\r");
    QVERIFY(!test::DropText(grid->viewport(), "-5e"));
    QCOMPARE(value(), "3");
    QVERIFY(responder_->Requests().empty());
  }

  void enterPressesOkOnlyWithItsFocus() {
    Open();
    QVERIFY(test::ShowAndActivate(Form3));
    Form3->Button1->setFocus();
    QTest::keyClick(Form3->Button1, Qt::Key_Return);
    QVERIFY(!Form3->isVisible());
    QCOMPARE(test::ReadSetting("saveper.kdt"), test::kAcFile);
  }

 private:
  std::unique_ptr<test::TScriptedResponder> responder_;
};

}  // namespace vd

VD_QTEST_MAIN(vd::DefaultsEditorTest)
#include "DefaultsEditorTest.moc"

// The "Вид" menu: the AC and DC layouts, the voltage list and the defaults of the chosen kind.

#include <QApplication>
#include <QTest>
#include <memory>

#include "MainWindowFixture.h"

namespace vd {

using test::Text;

namespace {

// Holds what VerifyLayout expects of one kind. The client width, 664, is the same for both kinds,
// so it stands there as a literal and not here.
struct TLayout {
  bool ac;
  int clientHeight;
  int materialTop;
  int materialLabelTop;
  QStringList voltageItems;
  QString heading;
};

// Going from AC to DC takes 121 off the client height (372 to 251) and moves the material list and
// its label up by 32 each, so the label stays 3 below the top of the list.
const TLayout kAc{true, 372, 232, 235, {"220", "380"}, "переменного тока"};
const TLayout kDc{false, 251, 200, 203, {"12", "24"}, "постоянного тока"};

QStringList Items(const QComboBox* box) {
  QStringList items;
  for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
  return items;
}

// Built anew on each call because Form1 is created and destroyed around every test; a list kept
// between tests would hold pointers to destroyed controls.
QList<QWidget*> AcOnlyControls() {
  return {Form1->Label7,       Form1->cosp,         Form1->RadioGroup1,
          Form1->RadioButton1, Form1->RadioButton3, Form1->RadioButton2};
}

// Goes through the menu action, as a user's click does. Any letter other than 'D' chooses AC.
void Choose(char kind) { (kind == 'D' ? Form1->N7 : Form1->N8)->trigger(); }

// By default a failed QCOMPARE returns from this function only: the failure is recorded and the
// calling test goes on with its own checks.
void VerifyLayout(const TLayout& layout, int top) {
  QCOMPARE(Form1->Calc.AcMode, layout.ac);
  QCOMPARE(Form1->N8->isChecked(), layout.ac);
  QCOMPARE(Form1->N7->isChecked(), !layout.ac);
  QCOMPARE(Form1->Label11->text(), layout.heading);
  QCOMPARE(Items(Form1->voltage), layout.voltageItems);
  // The voltage is shown as free text with no list item selected, even when the text equals an
  // item: "24" in DC is also the second item, yet the index is -1.
  QCOMPARE(Form1->voltage->currentIndex(), -1);
  for (QWidget* control : AcOnlyControls()) QCOMPARE(control->isVisibleTo(Form1), layout.ac);
  QCOMPARE(Form1->ComboBox1->y(), layout.materialTop);
  QCOMPARE(Form1->Label9->y(), layout.materialLabelTop);
  QCOMPARE(Form1->Client()->height(), layout.clientHeight);
  QCOMPARE(Form1->Client()->width(), 664);
  // The height changes with the kind, but the window must stay where it was, so the caller passes
  // the position it read before the switch.
  QCOMPARE(Form1->Top(), top);
}

}  // namespace

class KindSwitchTest : public QObject {
  Q_OBJECT

 private slots:
  // The order matters: the window fills its inputs from the settings files, and boxes raised
  // during its creation go to the responder, so both must exist first.
  void init() {
    test::WriteAllSettings();
    responder_ = std::make_unique<test::TScriptedResponder>();
    test::OpenMainWindow();
  }
  // The windows go first, while the responder still exists, so a box raised by their destruction
  // would still be counted by the check below.
  void cleanup() {
    test::CloseWindows();
    QCOMPARE(responder_->Unexpected(), 0);
    responder_.reset();
  }

  // Each choice is made over typed inputs, shown results, a checked third radio button and a
  // typed cos φ; the last kind chosen decides the layout and which defaults replace the inputs.
  void choices_data() {
    QTest::addColumn<QString>("choices");
    QTest::newRow("to DC") << "D";
    QTest::newRow("to DC and back") << "DA";
    QTest::newRow("DC twice in a row") << "DD";
    QTest::newRow("AC while in AC") << "A";
    QTest::newRow("AC twice after DC") << "DAA";
    QTest::newRow("DC, AC, DC") << "DAD";
  }
  void choices() {
    QFETCH(QString, choices);
    const int top = Form1->Top();
    Form1->RadioButton3->setChecked(true);
    Form1->Volts->setText("1,5");
    Form1->Label8->setText("0,7");
    Form1->Label12->setText("Iр = 4");
    Form1->Label12->show();

    // The inputs are spoiled before every choice, not just the first, so "DD" shows that choosing
    // the current kind again also reloads its defaults.
    for (QChar kind : choices) {
      Form1->mosh->setText("999");
      Form1->voltage->setEditText("999");
      Form1->len->setText("999");
      Form1->Sq->setEditText("999");
      Form1->cosp->setText("0,5");
      Choose(kind.toLatin1());
    }

    const bool ac = choices.back() == QLatin1Char('A');
    VerifyLayout(ac ? kAc : kDc, top);
    // The expected texts are the lines of kAcFile and kDcFile in order. The DC file has four
    // lines, with none for cos φ.
    QCOMPARE(Text(Form1->mosh), ac ? "1" : "2");
    QCOMPARE(Text(Form1->voltage), ac ? "220" : "24");
    QCOMPARE(Text(Form1->len), ac ? "100" : "30");
    QCOMPARE(Text(Form1->Sq), ac ? "1,5" : "4");
    // Hidden in DC, cos φ keeps what it held; AC fills it from its file.
    QCOMPARE(Text(Form1->cosp), ac ? "1" : "0,5");
    QVERIFY(Form1->RadioButton3->isChecked());
    QCOMPARE(Form1->ComboBox1->currentIndex(), 0);
    QCOMPARE(Form1->Volts->text(), "1,5");
    QCOMPARE(Form1->Label8->text(), "0,7");
    QCOMPARE(Form1->Label12->text(), "Iр = 4");
    QVERIFY(Form1->Label12->isVisibleTo(Form1));
  }

  void missingDcFileStillSwitches() {
    // Removed after the window has opened, so the inputs still hold the AC values. The typed "7"
    // would be lost if the switch reloaded or emptied the inputs.
    test::RemoveSetting("savepost.kdt");
    const int top = Form1->Top();
    Form1->mosh->setText("7");
    Choose('D');
    VerifyLayout(kDc, top);
    // The old text stays beside the new items.
    QCOMPARE(Text(Form1->voltage), "220");
    QCOMPARE(Text(Form1->mosh), "7");
    QCOMPARE(Text(Form1->len), "100");
    QCOMPARE(Text(Form1->Sq), "1,5");
    // The missing file is passed over without asking the user anything.
    QVERIFY(responder_->Requests().empty());
  }

  // A control that the switch hides gives the focus to the next tab stop.
  void focusLeavesHiddenControls_data() {
    // The rows name the controls because Qt Test builds them before init() runs, when this test's
    // window does not exist yet.
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("next");
    QTest::newRow("cos φ") << "cosp"
                           << "ComboBox1";
    QTest::newRow("checked radio button") << "RadioButton1"
                                          << "mosh";
  }
  void focusLeavesHiddenControls() {
    QFETCH(QString, focused);
    QFETCH(QString, next);
    QWidget* control = focused == "cosp" ? static_cast<QWidget*>(Form1->cosp) : Form1->RadioButton1;
    control->setFocus();
    // Focus may arrive only after events are processed, hence the wait here. After the switch it
    // is compared at once, so the switch itself must have moved it.
    QTRY_COMPARE(QApplication::focusWidget(), control);
    Choose('D');
    QWidget* expected = next == "mosh" ? static_cast<QWidget*>(Form1->mosh) : Form1->ComboBox1;
    QCOMPARE(QApplication::focusWidget(), expected);
  }

 private:
  std::unique_ptr<test::TScriptedResponder> responder_;
};

}  // namespace vd

VD_QTEST_MAIN(vd::KindSwitchTest)
#include "KindSwitchTest.moc"

/*
 * Runs the main window's menu commands and closing paths and checks what each changes and what it
 * leaves alone. Every test gets a new window in AC mode, filled from the AC defaults file, with
 * precision 2 so that a calculation succeeds and shows results. The tests first bring inputs,
 * results or focus into a state that differs from the expected one, then trigger a menu action and
 * compare. Those about ending the program run the application's event loop and act from inside it.
 */
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "MainWindowFixture.h"
#include "platform/qt/Application.h"
#include "ui/UHelp.h"

using namespace vd;
using namespace vd::test;

namespace {

// The order is that of the lines in the AC file, so the untouched window gives 1, 220, 100, 1,5,
// 1.
QStringList Inputs(const TForm1* w) {
  return {w->mosh->text(), w->voltage->currentText(), w->len->text(), w->Sq->currentText(),
          w->cosp->text()};
}

}  // namespace

class MainWindowCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  // The files are written for each test, because one row of the restore test deletes the AC file.
  void init() {
    WriteSetting("saveper.kdt", kAcFile);
    WriteSetting("apple.kdt", kPrecisionFile);
    responder_ = std::make_unique<TScriptedResponder>();
    w_ = CreateMainWindow();
    QVERIFY(ShowAndActivate(w_));
  }

  void cleanup() {
    CloseWindows();
    QCOMPARE(responder_->Unexpected(), 0);
    responder_.reset();
  }

  void clearEmptiesInputsAndResults() {
    // Calculates, so there are results to clear. The material and the radio button are then moved
    // off their defaults to make their reset visible.
    w_->Label13Click();
    QVERIFY(w_->Label12->isVisible());
    w_->ComboBox1->setCurrentIndex(1);
    w_->RadioButton3->setChecked(true);
    w_->N15->trigger();
    QCOMPARE(Inputs(w_), QStringList(5, QString()));
    QCOMPARE(w_->ComboBox1->currentIndex(), 0);
    QVERIFY(w_->RadioButton1->isChecked() && !w_->RadioButton3->isChecked());
    QVERIFY(w_->Volts->text().isEmpty() && w_->Label8->text().isEmpty());
    QVERIFY(!w_->Label12->isVisible());
    // Clearing empties the text fields of the drop-down boxes but must keep their lists.
    QCOMPARE(w_->voltage->count(), 2);
    QCOMPARE(w_->Sq->count(), 17);

    // The next request stops at the power.
    responder_->AnswerMessage(TModalResult::mrOk);
    w_->Label13Click();
    QCOMPARE(responder_->Messages().at(0).text,
             std::string("Введите корректные данные в поле ввода\r мощности нагрузки"));
  }

  void restoreReloadsTheInputsAndEmptiesTwoResults_data() {
    QTest::addColumn<bool>("fileThere");
    QTest::newRow("defaults file") << true;
    QTest::newRow("no defaults file") << false;
  }

  void restoreReloadsTheInputsAndEmptiesTwoResults() {
    QFETCH(bool, fileThere);
    w_->Label13Click();
    // Restoring leaves this result shown, so its text is kept for comparison after the command.
    const QString current = w_->Label12->text();
    w_->mosh->setText(QStringLiteral("7"));
    w_->Sq->setEditText(QStringLiteral("4"));
    w_->RadioButton2->setChecked(true);
    // Focus is put elsewhere first, so that its return to the power input at the end is the
    // command's doing.
    w_->len->setFocus();
    if (!fileThere) RemoveSetting("saveper.kdt");

    w_->N2->trigger();

    // Without the file the typed "7" and "4" stay; the other three texts are those loaded when the
    // window was created.
    const QStringList expected = fileThere ? QStringList{"1", "220", "100", "1,5", "1"}
                                           : QStringList{"7", "220", "100", "4", "1"};
    QCOMPARE(Inputs(w_), expected);
    QVERIFY(w_->Volts->text().isEmpty() && w_->Label8->text().isEmpty());
    QVERIFY(w_->Label12->isVisible());
    QCOMPARE(w_->Label12->text(), current);
    QVERIFY(w_->RadioButton2->isChecked());
    QCOMPARE(QApplication::focusWidget(), w_->mosh);
  }

  void exitEndsTheRunEvenWithTheHelpWindowOpen() {
    w_->N6->trigger();
    QVERIFY(w_->HelpShown);
    // A zero timer fires once the event loop runs, so the exit command comes from inside Run() and
    // has a loop to end.
    QTimer::singleShot(0, w_, [this] { w_->N4->trigger(); });
    QCOMPARE(Application->Run(), 0);
    QVERIFY(QPointer<TForm1>(w_));
  }

  void closingTheMainWindowEndsTheRunAndReleasesThePrecisionList() {
    // Makes sure the list exists beforehand; otherwise the null check after the run would prove
    // nothing.
    QVERIFY(w_->PrecisionList != nullptr);
    QTimer::singleShot(0, w_, [this] { w_->close(); });
    QCOMPARE(Application->Run(), 0);
    QVERIFY(w_->PrecisionList == nullptr);
  }

  void stayOnTopTogglesTheStackingAndTheMark() {
    const QStringList inputs = Inputs(w_);
    // The same command is triggered twice: the first pass puts the window on top, the second takes
    // it back.
    for (const bool onTop : {true, false}) {
      w_->N10->trigger();
      QCOMPARE(w_->OnTop, onTop);
      QCOMPARE(w_->N10->isChecked(), onTop);
      QCOMPARE(w_->FormStyle(), onTop ? TFormStyle::fsStayOnTop : TFormStyle::fsNormal);
      QCOMPARE(w_->windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
      // Qt hides a widget when its window flags are changed, so the window has to be shown again
      // after each toggle.
      QVERIFY(w_->isVisible());
      QVERIFY(w_->Calc.AcMode);
      QCOMPARE(Inputs(w_), inputs);
      QCOMPARE(w_->Client()->size(), QSize(664, 372));
    }
  }

  void helpOpensBesideTheMainWindow() {
    w_->SetLeft(100);
    w_->SetTop(50);
    w_->N6->trigger();
    QVERIFY(w_->HelpShown);
    QVERIFY(Form2 != nullptr && Form2->isVisible());
    // With the main window at (100, 50), the help window is expected 327 to the right of it and
    // 242 below.
    QCOMPARE(QPoint(Form2->Left(), Form2->Top()), QPoint(427, 292));
    // The title starts with a Latin C followed by Cyrillic letters; a wholly Cyrillic word would
    // not compare equal.
    QCOMPARE(Form2->windowTitle(), QString(QChar(u'C') + QStringLiteral("правка")));
    QCOMPARE(Form2->Client()->size(), QSize(338, 147));
    QCOMPARE(Form2->FormStyle(), TFormStyle::fsStayOnTop);
    QVERIFY(!Form2->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!Form2->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!w_->N6->isChecked());
    QCOMPARE(Form2->Label1->text(),
             QStringLiteral("Для получения результата следует щелкнуть  мышью  по области "
                            "надписей \"В вольтах\", \"В процентах\""));
    QCOMPARE(Form2->Label2->text(),
             QStringLiteral("Перевод курсора в следующую ячейку можно осуществлять клавишей Tab"));
    QCOMPARE(Form2->Label4->text(), QStringLiteral("7 апреля 2004 г."));
    QVERIFY(!Form2->Image1->pixmap().isNull());
    QCOMPARE(Form2->Image1->pixmap().size(), QSize(49, 47));
    // The main window stays usable.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    for (QLabel* label : {Form2->Label1, Form2->Label2}) {
      // The height that the wrapped text needs at the label's width must fit the label, or lines
      // would be cut off.
      QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(label->text()));
    }
  }

  void helpCommandTogglesOneWindow() {
    w_->N6->trigger();
    // QPointer turns null when its object is destroyed, so the check after the second command
    // shows that the window is gone at once, without waiting for events.
    QPointer<TForm2> first = Form2;
    QVERIFY(first);
    w_->N6->trigger();
    QVERIFY(!first);
    QVERIFY(!w_->HelpShown);
    w_->N6->trigger();
    QVERIFY(Form2 != nullptr && w_->HelpShown);
    // Form2 can refer to one window only, so a leftover help window would show up just in the list
    // of top-level windows.
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(
        std::count_if(windows.begin(), windows.end(),
                      [](QWidget* widget) { return qobject_cast<TForm2*>(widget) != nullptr; }),
        1);
  }

  void closingTheHelpWindowDestroysItOnceItsCloseHasEnded() {
    w_->N6->trigger();
    QPointer<TForm2> help = Form2;
    help->close();
    QVERIFY(!w_->HelpShown);
    QVERIFY(help);  // deferred
    // The wait processes events, which lets the deferred destruction happen. The command must then
    // open a new window.
    QTRY_VERIFY(!help);
    w_->N6->trigger();
    QVERIFY(Form2 != nullptr && Form2->isVisible() && w_->HelpShown);
  }

 private:
  std::unique_ptr<TScriptedResponder> responder_;
  // Not owned here: CloseWindows destroys the window and the next init() replaces the pointer.
  TForm1* w_ = nullptr;
};

VD_QTEST_MAIN(MainWindowCommandsTest)
#include "MainWindowCommandsTest.moc"

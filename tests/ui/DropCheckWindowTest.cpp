// "Проверка и подбор…": opened from the menu after the main window's own request, the allowed
// drop typed and remembered, the window following the main window, the keyboard and the report.

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <memory>

#include "MainWindowFixture.h"
#include "ui/DropCheckWindow.h"

using namespace vd;
using namespace vd::test;

namespace {

QLineEdit* EditOf(QWidget* input) {
  if (auto* combo = qobject_cast<QComboBox*>(input)) return combo->lineEdit();
  return qobject_cast<QLineEdit*>(input);
}

// Empties an input and gives it the focus: what the user then types is the whole text.
void Emptied(QWidget* input) {
  QLineEdit* edit = EditOf(input);
  edit->clear();
  input->setFocus();
  QTRY_VERIFY(edit->hasFocus());
}

// The percent of a result text "11 В, 5 %, ток 4,32 А" as the window shows it.
QString PercentIn(const QLabel* label) {
  static const QRegularExpression percent(QStringLiteral(", ([^ ,]+(,[0-9]+)?) %"));
  return percent.match(label->text()).captured(1);
}

// "Cервис", then the command, with the mouse.
void ChooseCheckCommand() {
  QMenuBar* bar = Form1->MainMenu1;
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(Form1->C1->menuAction()).center());
  QTRY_VERIFY(Form1->C1->isVisible());
  QTest::mouseClick(Form1->C1, Qt::LeftButton, {},
                    Form1->C1->actionGeometry(Form1->DropCheckItem).center());
  QTRY_VERIFY(!Form1->C1->isVisible());
}

void CloseCheckWindow() {
  if (DropCheckWindow != nullptr) DropCheckWindow->Destroy();
  DropCheckWindow = nullptr;
}

}  // namespace

class DropCheckWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    WriteAllSettings();
    RemoveSetting(QStringLiteral("droplimit.kdt"));
    responder_ = std::make_unique<TScriptedResponder>();
    OpenMainWindow();
  }

  void cleanup() {
    CloseCheckWindow();
    CloseWindows();
    QCOMPARE(responder_->Unexpected(), 0);
    QCOMPARE(responder_->Pending(), std::size_t{0});
    responder_.reset();
  }

  void theMenuItemFollowsThePrecisionCommand() {
    const QList<QAction*> items = Form1->C1->actions();
    QCOMPARE(items.indexOf(Form1->DropCheckItem), items.indexOf(Form1->N13) + 1);
    QCOMPARE(Form1->DropCheckItem->text(), QStringLiteral("Проверка и подбор…"));
  }

  // The example of the README: within 5 %, 1,5 mm² is enough, and the longest length is a
  // boundary that the main window confirms on both sides.
  void readmeExample() {
    Form1->move(Form1->screen()->availableGeometry().topLeft());
    ChooseCheckCommand();
    QVERIFY(DropCheckWindow != nullptr);
    TDropCheckWindow* w = DropCheckWindow;
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(Form1->Label8->text(), QStringLiteral("4,72"));
    QCOMPARE(w->LimitBox->currentText(), QStringLiteral("5"));
    QCOMPARE(w->VerdictValue->text(), QStringLiteral("потеря 4,72 % не превышает допустимую 5 %"));
    QCOMPARE(w->SectionValue->text(), QStringLiteral("1,5 мм²: 10,39 В, 4,72 %, ток 4,33 А"));
    QCOMPARE(w->LengthCaption->text(), QStringLiteral("Наибольшая длина при 1,5 мм²:"));
    QVERIFY2(w->LengthValue->text().startsWith(QStringLiteral("106,1 м: ")),
             qPrintable(w->LengthValue->text()));
    QVERIFY2(w->NextValue->text().startsWith(QStringLiteral("106,2 м: ")) &&
                 w->NextValue->text().endsWith(QStringLiteral(" — превышает")),
             qPrintable(w->NextValue->text()));
    // Beside the main window, wholly on the screen (the test's screen has room below it).
    const QRect screen = Form1->screen()->availableGeometry();
    const QRect placed = w->frameGeometry();
    QVERIFY(screen.contains(placed));
    QVERIFY(!placed.intersects(Form1->frameGeometry()));

    const QString longest = PercentIn(w->LengthValue);
    const QString next = PercentIn(w->NextValue);
    for (const auto& [length, percent] : {std::pair{"106,1", longest}, std::pair{"106,2", next}}) {
      Form1->activateWindow();
      QTRY_VERIFY(Form1->isActiveWindow());
      Emptied(Form1->len);
      Type(QString::fromUtf8(length) + u'\r');
      QCOMPARE(Form1->Label8->text(), percent);
    }
    // The window followed the last request.
    QVERIFY(w->InputsValue->text().contains(QStringLiteral("106,2 м")));
    QVERIFY(w->VerdictValue->text().contains(QStringLiteral(" превышает допустимую 5 %")));
  }

  // A refusal, a question and an error of the request come first; the window opens only when the
  // request completes.
  void opensOnlyAfterTheRequestCompletes() {
    Form1->mosh->clear();
    responder_->AnswerMessage(TModalResult::mrOk);
    ChooseCheckCommand();
    QCOMPARE(responder_->Messages().at(0).text,
             "Введите корректные данные в поле ввода\r мощности нагрузки");
    QVERIFY(DropCheckWindow == nullptr);

    Form1->voltage->setEditText(QStringLiteral("0,0"));
    Form1->mosh->setText(QStringLiteral("1"));
    responder_->AcceptErrorBox();
    ChooseCheckCommand();
    QCOMPARE(responder_->ErrorBoxes().at(0).text, "Floating point division by zero.");
    QVERIFY(DropCheckWindow == nullptr);

    Form1->voltage->setEditText(QStringLiteral("220"));
    Form1->mosh->setText(QStringLiteral("05"));
    responder_->AnswerMessage(TModalResult::mrYes);
    ChooseCheckCommand();
    QVERIFY(DropCheckWindow != nullptr);
    QVERIFY(DropCheckWindow->InputsValue->text().startsWith(QStringLiteral("0,5 кВт, 220 В")));
  }

  void typedLimitIsCheckedAndRemembered() {
    const QByteArray acFile = ReadSetting(QStringLiteral("saveper.kdt"));
    ChooseCheckCommand();
    TDropCheckWindow* w = DropCheckWindow;
    QVERIFY(ShowAndActivate(w));

    Emptied(w->LimitBox);
    Type(QStringLiteral("-3,5,\r"));  // the minus and the second comma are refused
    QCOMPARE(w->LimitBox->currentText(), QStringLiteral("3,5"));
    QCOMPARE(w->VerdictValue->text(), QStringLiteral("потеря 4,72 % превышает допустимую 3,5 %"));
    QCOMPARE(ReadSetting(QStringLiteral("droplimit.kdt")), QByteArray("3,5\r\n"));

    for (const char* typed : {"100", "0", ","}) {
      responder_->AnswerMessage(TModalResult::mrOk);
      Emptied(w->LimitBox);
      Type(QString::fromLatin1(typed) + u'\r');
      QCOMPARE(w->LimitBox->currentText(), QStringLiteral("3,5"));
    }
    const auto refusals = responder_->Messages();
    QCOMPARE(refusals.size(), std::size_t{3});
    QCOMPARE(refusals[0].text, "Допустимая потеря напряжения должна быть больше 0 и меньше 100 %");
    QCOMPARE(refusals[0].type, TMsgDlgType::mtError);
    QVERIFY(w->VerdictValue->text().endsWith(QStringLiteral("допустимую 3,5 %")));

    // Escape closes; the next window starts from the stored limit.
    QTest::keyClick(w->LimitBox, Qt::Key_Escape);
    QTRY_VERIFY(DropCheckWindow == nullptr);
    ChooseCheckCommand();
    QCOMPARE(DropCheckWindow->LimitBox->currentText(), QStringLiteral("3,5"));
    QCOMPARE(ReadSetting(QStringLiteral("saveper.kdt")), acFile);
    QCOMPARE(ReadSetting(QStringLiteral("apple.kdt")), kPrecisionFile);
  }

  // The default error display tells it; the window goes on with the new limit.
  void unwritableLimitFileKeepsTheNewLimit() {
    BlockSetting(QStringLiteral("droplimit.kdt"));
    ChooseCheckCommand();
    TDropCheckWindow* w = DropCheckWindow;
    QVERIFY(ShowAndActivate(w));
    responder_->AcceptErrorBox();
    Emptied(w->LimitBox);
    Type(QStringLiteral("3\r"));
    QCOMPARE(responder_->ErrorBoxes().at(0).text, "Cannot create file droplimit.kdt.");
    QCOMPARE(w->VerdictValue->text(), QStringLiteral("потеря 4,72 % превышает допустимую 3 %"));
  }

  void pickedLimitTakesEffect() {
    ChooseCheckCommand();
    TDropCheckWindow* w = DropCheckWindow;
    QVERIFY(ShowAndActivate(w));
    w->LimitBox->setFocus();
    QTRY_VERIFY(w->LimitBox->hasFocus());
    // Up from "5" is "3", the item before it.
    QTest::keyClick(w->LimitBox, Qt::Key_Up);
    QCOMPARE(w->LimitBox->currentText(), QStringLiteral("3"));
    QTest::keyClick(w->LimitBox, Qt::Key_Return);
    QCOMPARE(w->VerdictValue->text(), QStringLiteral("потеря 4,72 % превышает допустимую 3 %"));
  }

  // Each completed request in the main window is checked again; a refused one changes nothing.
  void followsTheMainWindow() {
    ChooseCheckCommand();
    TDropCheckWindow* w = DropCheckWindow;
    Form1->activateWindow();
    QTRY_VERIFY(Form1->isActiveWindow());
    Form1->ComboBox1->setCurrentIndex(1);  // aluminium
    Emptied(Form1->Sq);
    Type(QStringLiteral("2,5\r"));
    QCOMPARE(w->LengthCaption->text(), QStringLiteral("Наибольшая длина при 2,5 мм²:"));
    QVERIFY(w->InputsValue->text().contains(QStringLiteral("2,5 мм², алюминий")));
    QVERIFY(w->SectionValue->text().startsWith(QStringLiteral("2,5 мм²: ")));
    QCOMPARE(PercentIn(w->ResultsValue), Form1->Label8->text());
    // Aluminium needs 2,5 mm², the section now typed: the main window shows the same percent.
    QCOMPARE(PercentIn(w->SectionValue), Form1->Label8->text());

    const QString before = w->InputsValue->text();
    responder_->AnswerMessage(TModalResult::mrOk);
    Emptied(Form1->len);
    Type(QStringLiteral("\r"));
    QCOMPARE(w->InputsValue->text(), before);
  }

  void keyboardReachesEveryControl() {
    ChooseCheckCommand();
    TDropCheckWindow* w = DropCheckWindow;
    QVERIFY(ShowAndActivate(w));
    w->LimitBox->setFocus();
    QTRY_VERIFY(w->LimitBox->hasFocus());
    for (QWidget* next :
         {static_cast<QWidget*>(w->CopyButton), static_cast<QWidget*>(w->PrintButton),
          static_cast<QWidget*>(w->CloseButton)}) {
      PressTab();
      QTRY_COMPARE(QApplication::focusWidget(), next);
    }
    for (QWidget* control :
         {static_cast<QWidget*>(w->LimitBox), static_cast<QWidget*>(w->CopyButton),
          static_cast<QWidget*>(w->PrintButton), static_cast<QWidget*>(w->CloseButton)}) {
      QVERIFY(!control->accessibleName().isEmpty());
    }
    w->CopyButton->setFocus();
    QTest::keyClick(w->CopyButton, Qt::Key_Space);
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied, QString::fromStdString(w->ReportText()));
    QVERIFY(copied.contains(QStringLiteral("Допустимая потеря: 5 %; потеря 4,72 % не превышает")));

    QTest::keyClick(w->CloseButton, Qt::Key_Space);
    QTRY_VERIFY(DropCheckWindow == nullptr);
  }

  // "Печать…" shows the report in the print preview, whose print button leads on to the system's
  // print dialog.
  void printShowsThePreview() {
    ChooseCheckCommand();
    TDropCheckWindow* w = DropCheckWindow;
    QVERIFY(ShowAndActivate(w));
    QString shown;
    WhenModal([&shown](QWidget* box) {
      shown = QString::fromLatin1(box->metaObject()->className());
      QVERIFY(!box->findChildren<QPrintPreviewWidget*>().isEmpty());
      box->close();
    });
    QTest::mouseClick(w->PrintButton, Qt::LeftButton);
    QCOMPARE(shown, QStringLiteral("QPrintPreviewDialog"));
    QVERIFY(DropCheckWindow == w);
  }

 private:
  std::unique_ptr<TScriptedResponder> responder_;
};

VD_QTEST_MAIN(DropCheckWindowTest)
#include "DropCheckWindowTest.moc"

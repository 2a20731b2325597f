// "Проверка и подбор…": opened from the menu after the main window's own request, the allowed
// drop typed and remembered, the window following the main window, the keyboard and the report.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <memory>

#include "MainWindowFixture.h"
#include "calc/DropCheckTexts.h"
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

// "<menu>", then the item, with the mouse.
void ChooseMenuItem(QMenu* menu, QAction* item) {
  QMenuBar* bar = Form1->MainMenu1;
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
  QTRY_VERIFY(menu->isVisible());
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
  QTRY_VERIFY(!menu->isVisible());
}

// The real boxes, each answered with Enter as soon as it is open, their texts recorded: what the
// scripted boxes cannot show, what runs while a box's own event loop runs.
class TRealBoxes : public QObject {
 public:
  TRealBoxes() {
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      texts_ << box->text();
      QTest::keyClick(box, Qt::Key_Return);
    });
    timer_.start();
  }
  const QStringList& Texts() const { return texts_; }

 private:
  QTimer timer_;
  QStringList texts_;
};

// The wheel turned one notch towards the user over a drop-down box's arrow (its text field lets
// the wheel pass), delivered as the window system delivers it: to the window, which hands it to
// the control under the pointer.
void TurnWheel(QWidget* control) {
  QWidget* window = control->window();
  const QPointF at = control->mapTo(window, QPoint(control->width() - 4, control->height() / 2));
  QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&wheel);
  QApplication::sendEvent(window->windowHandle(), &wheel);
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
  // boundary that the main window confirms on both sides, where its rounding alone would not tell.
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

    // Both lengths show as 5 % at two decimals; the one step longer takes as many more as it needs
    // to read as exceeding.
    QCOMPARE(PercentIn(w->LengthValue), QStringLiteral("5"));
    QCOMPARE(PercentIn(w->NextValue), QStringLiteral("5,003"));
    for (const char* length : {"106,1", "106,2"}) {
      Form1->activateWindow();
      QTRY_VERIFY(Form1->isActiveWindow());
      Emptied(Form1->len);
      Type(QString::fromUtf8(length) + u'\r');
      QCOMPARE(Form1->Label8->text(), QStringLiteral("5"));
    }
    // The window followed the last request.
    QVERIFY(w->InputsValue->text().contains(QStringLiteral("106,2 м")));
    QCOMPARE(w->ResultsValue->text(), QStringLiteral("11,01 В, 5 %, ток 4,32 А"));
    QCOMPARE(w->VerdictValue->text(), QStringLiteral("потеря 5,003 % превышает допустимую 5 %"));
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

  // The window's own box tells it; the window goes on with the new limit.
  void unwritableLimitFileKeepsTheNewLimit() {
    BlockSetting(QStringLiteral("droplimit.kdt"));
    ChooseCheckCommand();
    TDropCheckWindow* w = DropCheckWindow;
    QVERIFY(ShowAndActivate(w));
    responder_->AnswerMessage(TModalResult::mrOk);
    Emptied(w->LimitBox);
    Type(QStringLiteral("3\r"));
    QCOMPARE(responder_->Messages().at(0).text,
             "Не удалось записать файл «droplimit.kdt»: новое значение действует, пока окно "
             "открыто.");
    QCOMPARE(responder_->Messages().at(0).type, TMsgDlgType::mtError);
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
    // What a screen reader says for the limit box: its name, then its value, not "5" twice.
    QAccessibleInterface* limit = QAccessible::queryAccessibleInterface(w->LimitBox);
    QCOMPARE(limit->role(), QAccessible::ComboBox);
    QCOMPARE(limit->text(QAccessible::Name),
             QStringLiteral("Допустимая потеря напряжения, процентов"));
    QCOMPARE(limit->text(QAccessible::Value), QStringLiteral("5"));
    QVERIFY(limit->state().editable);
    QCOMPARE(limit->childCount(), 2);
    QCOMPARE(limit->child(1)->object(), w->LimitBox->lineEdit());
    QCOMPARE(limit->indexOfChild(limit->child(1)), 1);
    QCOMPARE(limit->child(1)->parent(), limit);
    QCOMPARE(limit->child(1)->text(QAccessible::Name), limit->text(QAccessible::Name));
    w->CopyButton->setFocus();
    QTest::keyClick(w->CopyButton, Qt::Key_Space);
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied, QString::fromStdString(w->ReportText()));
    QVERIFY(copied.contains(QStringLiteral("Допустимая потеря: 5 %; потеря 4,72 % не превышает")));

    QTest::keyClick(w->CloseButton, Qt::Key_Space);
    QTRY_VERIFY(DropCheckWindow == nullptr);
  }

  // Escape, the title bar's close button and "Закрыть" (by the mouse or by its letter) drop a
  // limit typed but not committed, bad or good: no box, nothing stored, the window gone, the main
  // window alive. Real boxes: a box's own event loop is where a window closed under it used to be
  // freed.
  void waysOutCancelAnUncommittedLimit_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("way");
    for (const char* typed : {"0", "3"}) {
      for (const char* way : {"Escape", "close button", "Закрыть", "Alt+З"}) {
        QTest::addRow("%s, %s", typed, way) << QString::fromLatin1(typed) << QString::fromUtf8(way);
      }
    }
  }
  void waysOutCancelAnUncommittedLimit() {
    QFETCH(QString, typed);
    QFETCH(QString, way);
    ChooseCheckCommand();
    QPointer<TDropCheckWindow> w = DropCheckWindow;
    QVERIFY(ShowAndActivate(w));
    responder_.reset();
    const TRealBoxes boxes;
    Emptied(w->LimitBox);
    Type(typed);
    if (way == QStringLiteral("Escape")) {
      QTest::keyClick(w->LimitBox, Qt::Key_Escape);
    } else if (way == QStringLiteral("close button")) {
      w->windowHandle()->close();
    } else if (way == QStringLiteral("Закрыть")) {
      QTest::mouseClick(w->CloseButton, Qt::LeftButton);
    } else {
      // The key of a Cyrillic letter is its capital's code, as the window system gives it.
      QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), static_cast<Qt::Key>(0x417),
                          QStringLiteral("з"), Qt::AltModifier);
    }
    QTRY_VERIFY(w.isNull());
    QTest::qWait(50);
    responder_ = std::make_unique<TScriptedResponder>();
    QCOMPARE(boxes.Texts(), QStringList());
    QVERIFY(DropCheckWindow == nullptr);
    QCOMPARE(ReadSetting(QStringLiteral("droplimit.kdt")), QByteArray("<missing>"));
    QVERIFY(Form1->isVisible());
    QCOMPARE(Form1->Label8->text(), QStringLiteral("4,72"));
    ChooseCheckCommand();
    QCOMPARE(DropCheckWindow->LimitBox->currentText(), QStringLiteral("5"));
  }

  // Tab from the box to "Закрыть" leaves it, which commits it: a bad limit is refused, the stored
  // one shown again, the focus back in the box.
  void leavingTheBoxCommits() {
    ChooseCheckCommand();
    TDropCheckWindow* w = DropCheckWindow;
    QVERIFY(ShowAndActivate(w));
    Emptied(w->LimitBox);
    Type(QStringLiteral("0"));
    responder_->AnswerMessage(TModalResult::mrOk);
    PressTab();
    QCOMPARE(responder_->Messages().size(), std::size_t{1});
    QCOMPARE(w->LimitBox->currentText(), QStringLiteral("5"));
    QTRY_VERIFY(w->LimitBox->hasFocus());
    Emptied(w->LimitBox);
    Type(QStringLiteral("3"));
    PressTab();
    QCOMPARE(ReadSetting(QStringLiteral("droplimit.kdt")), QByteArray("3\r\n"));
    QVERIFY(w->VerdictValue->text().endsWith(QStringLiteral("допустимую 3 %")));
  }

  // Any text, typed or pasted, is taken only as digits with one separator, and then in its plain
  // form, shown and stored so, and read back the same by the next window.
  void limitIsTakenInPlainForm_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("shown");  // empty: refused, the stored "5" stays
    QTest::newRow("typed ,5") << ",5" << false << "0,5";
    QTest::newRow("typed 5,") << "5," << false << "5";
    QTest::newRow("typed 00005") << "00005" << false << "5";
    QTest::newRow("typed 63 zeros and 12")
        << QString(63, u'0') + QStringLiteral("12") << false << "12";
    QTest::newRow("pasted 7,50") << "7,50" << true << "7,5";
    for (const char* text : {" 6 ", "+7", "1e1", "1e-400", "6,5,", "6.5", "abc"}) {
      QTest::addRow("pasted %s", text) << QString::fromLatin1(text) << true << QString();
    }
  }
  void limitIsTakenInPlainForm() {
    QFETCH(QString, text);
    QFETCH(bool, pasted);
    QFETCH(QString, shown);
    ChooseCheckCommand();
    TDropCheckWindow* w = DropCheckWindow;
    QVERIFY(ShowAndActivate(w));
    Emptied(w->LimitBox);
    if (pasted) {
      QGuiApplication::clipboard()->setText(text);
      QTest::keyClick(EditOf(w->LimitBox), Qt::Key_Insert, Qt::ShiftModifier);
      QCOMPARE(w->LimitBox->currentText(), text);
    } else {
      Type(text);
    }
    if (shown.isEmpty()) responder_->AnswerMessage(TModalResult::mrOk);
    Type(QStringLiteral("\r"));
    if (shown.isEmpty()) {
      QCOMPARE(responder_->Messages().at(0).text,
               "Допустимая потеря напряжения должна быть больше 0 и меньше 100 %");
      QCOMPARE(w->LimitBox->currentText(), QStringLiteral("5"));
      QCOMPARE(ReadSetting(QStringLiteral("droplimit.kdt")), QByteArray("<missing>"));
      return;
    }
    QCOMPARE(w->LimitBox->currentText(), shown);
    QVERIFY(w->VerdictValue->text().endsWith(QStringLiteral("допустимую ") + shown + " %"));
    // The stored "5" is the same limit: nothing to store.
    QCOMPARE(ReadSetting(QStringLiteral("droplimit.kdt")),
             shown == QStringLiteral("5") ? QByteArray("<missing>") : shown.toLatin1() + "\r\n");
    QTest::keyClick(w->LimitBox, Qt::Key_Escape);
    QTRY_VERIFY(DropCheckWindow == nullptr);
    ChooseCheckCommand();
    QCOMPARE(DropCheckWindow->LimitBox->currentText(), shown);
  }

  // A limit whose plain form is longer than the window keeps is refused for its length; the
  // longest one taken reads back whole and its verdict line wraps within the window.
  void longLimitIsRefusedOrWrapped() {
    ChooseCheckCommand();
    TDropCheckWindow* w = DropCheckWindow;
    QVERIFY(ShowAndActivate(w));
    const QString longest = QStringLiteral("0,") + QString(TDropLimit::kMaxChars - 3, u'0') + u'1';
    responder_->AnswerMessage(TModalResult::mrOk);
    Emptied(w->LimitBox);
    Type(longest + u'1' + u'\r');
    QCOMPARE(responder_->Messages().at(0).text,
             "Допустимая потеря напряжения должна быть записана не более чем 32 знаками");
    QCOMPARE(w->LimitBox->currentText(), QStringLiteral("5"));

    Emptied(w->LimitBox);
    Type(longest + u'\r');
    QCOMPARE(w->LimitBox->currentText(), longest);
    QCOMPARE(w->VerdictValue->text(),
             QStringLiteral("потеря 4,72 % превышает допустимую ") + longest + " %");
    QVERIFY(ShowAndActivate(w));
    const QRect client = w->Client()->rect();
    for (const QLabel* value : {w->InputsValue, w->VerdictValue, w->ResultsValue}) {
      const auto drawn = [value] {
        return value->fontMetrics().boundingRect(QRect(0, 0, value->width(), 10000),
                                                 Qt::TextWordWrap, value->text());
      };
      // The window follows its texts' heights once its layout has run.
      QTRY_VERIFY2(drawn().width() <= value->width() && drawn().height() <= value->height(),
                   qPrintable(value->text()));
      QVERIFY(client.contains(QRect(value->mapTo(w->Client(), QPoint()), value->size())));
    }
    QTest::keyClick(w->LimitBox, Qt::Key_Escape);
    QTRY_VERIFY(DropCheckWindow == nullptr);
    ChooseCheckCommand();
    QCOMPARE(DropCheckWindow->LimitBox->currentText(), longest);
  }

  // The wheel changes the limit only while the box has the focus, and then as a choice.
  void wheelNeedsTheFocus() {
    ChooseCheckCommand();
    TDropCheckWindow* w = DropCheckWindow;
    QVERIFY(ShowAndActivate(w));
    w->CopyButton->setFocus();
    QTRY_VERIFY(w->CopyButton->hasFocus());
    TurnWheel(w->LimitBox);
    QCOMPARE(w->LimitBox->currentText(), QStringLiteral("5"));
    QVERIFY(w->CopyButton->hasFocus());
    QCOMPARE(ReadSetting(QStringLiteral("droplimit.kdt")), QByteArray("<missing>"));

    w->LimitBox->setFocus();
    QTRY_VERIFY(w->LimitBox->hasFocus());
    TurnWheel(w->LimitBox);
    QCOMPARE(w->LimitBox->currentText(), QStringLiteral("7,5"));
    QVERIFY(w->VerdictValue->text().endsWith(QStringLiteral("допустимую 7,5 %")));
    QCOMPARE(ReadSetting(QStringLiteral("droplimit.kdt")), QByteArray("7,5\r\n"));
  }

  // "Очистить" and "Восстановить значения по умолчанию" blank the main window's results: the
  // window then says there is no request and copies or prints nothing, until the next one.
  void followsClearedResults_data() {
    QTest::addColumn<bool>("clear");
    QTest::newRow("Очистить") << true;
    QTest::newRow("Восстановить значения по умолчанию") << false;
  }
  void followsClearedResults() {
    QFETCH(bool, clear);
    ChooseCheckCommand();
    TDropCheckWindow* w = DropCheckWindow;
    QVERIFY(ShowAndActivate(w));
    Form1->activateWindow();
    QTRY_VERIFY(Form1->isActiveWindow());
    ChooseMenuItem(Form1->N1, clear ? Form1->N15 : Form1->N2);
    QCOMPARE(Form1->Label8->text(), QString());
    QCOMPARE(w->InputsValue->text(), QString::fromUtf8(kNoRequestText));
    for (const QLabel* value :
         {w->ResultsValue, w->VerdictValue, w->SectionValue, w->LengthValue, w->NextValue}) {
      QCOMPARE(value->text(), QStringLiteral("—"));
    }
    QCOMPARE(w->LengthCaption->text(), QStringLiteral("Наибольшая длина:"));
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::mouseClick(w->CopyButton, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    QVERIFY(!w->CopyButton->isEnabled());
    QVERIFY(!w->PrintButton->isEnabled());
    QCOMPARE(w->ReportText(), std::string());
    // A limit committed meanwhile is kept for the next request.
    QVERIFY(ShowAndActivate(w));
    Emptied(w->LimitBox);
    Type(QStringLiteral("3\r"));
    QCOMPARE(w->VerdictValue->text(), QStringLiteral("—"));

    Form1->activateWindow();
    QTRY_VERIFY(Form1->isActiveWindow());
    if (clear) {
      Form1->mosh->setFocus();
      Type(QStringLiteral("1"));
      Form1->voltage->setFocus();
      Type(QStringLiteral("220"));
      Form1->len->setFocus();
      Type(QStringLiteral("100"));
      Form1->Sq->setFocus();
      Type(QStringLiteral("1,5"));
      Form1->cosp->setFocus();
      Type(QStringLiteral("1"));
    }
    Type(QStringLiteral("\r"));
    QCOMPARE(Form1->Label8->text(), QStringLiteral("4,72"));
    QCOMPARE(w->VerdictValue->text(), QStringLiteral("потеря 4,72 % превышает допустимую 3 %"));
    QVERIFY(w->CopyButton->isEnabled() && w->PrintButton->isEnabled());
    QTest::mouseClick(w->CopyButton, Qt::LeftButton);
    QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("1,5 мм²")));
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

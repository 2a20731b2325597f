#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ScriptedResponder.h"
#include "TestMain.h"
#include "platform/number/PlatformError.h"
#include "platform/qt/Application.h"
#include "platform/qt/Colors.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Form.h"

Q_DECLARE_METATYPE(vd::TMsgDlgType)
Q_DECLARE_METATYPE(vd::TMsgDlgButtons)
Q_DECLARE_METATYPE(vd::TModalResult)
Q_DECLARE_METATYPE(vd::TCloseAction)

using namespace vd;
using vd::test::TScriptedResponder;

namespace {

const std::string kTitle = "Расчет падения напряжения";

// A window whose handlers log what ran and do what the running test asks of them.
class TProbeForm : public TForm {
 public:
  static inline std::vector<std::string> log;
  static inline std::function<void(TProbeForm*)> onCreate;
  static inline std::function<void()> onShow;
  static inline std::function<void(TCloseAction&)> onClose;
  static inline std::function<void()> onDestroy;

  void FormCreate() override {
    Run(
        "create", [this] { onCreate(this); }, bool(onCreate));
  }
  void FormShow() override { Run("show", onShow, bool(onShow)); }
  void FormClose(TCloseAction& action) override {
    Run(
        "close", [&action] { onClose(action); }, bool(onClose));
  }
  void FormDestroy() override { Run("destroy", onDestroy, bool(onDestroy)); }

  static void ResetHooks() {
    log.clear();
    onCreate = nullptr;
    onShow = nullptr;
    onClose = nullptr;
    onDestroy = nullptr;
  }

 private:
  static void Run(const char* what, const std::function<void()>& hook, bool set) {
    log.emplace_back(what);
    if (set) {
      hook();
    }
  }
};

TProbeForm* Probe = nullptr;

// Presses a key on the focused widget of a modal box.
void PressKey(QWidget* box, Qt::Key key) {
  QWidget* target = box->focusWidget() != nullptr ? box->focusWidget() : box;
  QTest::keyClick(target, key);
}

QStringList ButtonTexts(const QMessageBox* box) {
  QStringList texts;
  for (const QAbstractButton* button : box->buttons()) {
    texts << button->text();
  }
  texts.sort();
  return texts;
}

QPoint CentredOnScreen(const QWidget* box) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const QSize size = box->frameGeometry().size();
  return {area.x() + (area.width() - size.width()) / 2,
          area.y() + (area.height() - size.height()) / 2};
}

}  // namespace

class TPlatformQtTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { Application->SetTitle(kTitle); }

  void init() {
    TProbeForm::ResetHooks();
    Probe = nullptr;
  }

  void cleanup() {
    if (Probe != nullptr) {
      Probe->Destroy();
      Probe = nullptr;
    }
    QCOMPARE(DialogResponder(), nullptr);
  }

  // X11 builds WM_CLASS from the application name: it must stay the ASCII program name that the
  // desktop entry's StartupWMClass gives, whatever the title.
  void titleStaysOutOfTheWindowClassAndCaptions() {
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("voltdrop"));
    QVERIFY(QGuiApplication::applicationDisplayName() == QCoreApplication::applicationName());
    Application->CreateForm(Probe);
    Probe->setWindowTitle(QStringLiteral("Потеря напряжения"));
    QVERIFY(vd::test::ShowAndActivate(Probe));
    QCOMPARE(Probe->windowHandle()->title(), QStringLiteral("Потеря напряжения"));
  }

  void guardShowsOneErrorBoxAndGoesOn_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected");
    QTest::newRow("file open error gets a full stop") << 0 << "Cannot open file apple.kdt.";
    QTest::newRow("list index error ends in a bracket") << 1 << "List index out of bounds (4)";
    QTest::newRow("standard exception") << 2 << "Floating point overflow.";
    QTest::newRow("full stop not doubled") << 3 << "Done.";
    QTest::newRow("anything else") << 4 << "Unknown exception.";
  }
  void guardShowsOneErrorBoxAndGoesOn() {
    QFETCH(int, kind);
    QFETCH(QString, expected);
    TScriptedResponder boxes;
    boxes.AcceptErrorBox();
    std::vector<std::string> steps;
    QPushButton button;
    QObject::connect(&button, &QPushButton::clicked, &button, Guarded([&steps, kind] {
      steps.emplace_back("before");
      switch (kind) {
        case 0:
          throw FileOpenError("apple.kdt");
        case 1:
          throw ListIndexError(4);
        case 2:
          throw std::overflow_error("Floating point overflow");
        case 3:
          throw std::runtime_error("Done.");
        default:
          throw 42;
      }
      steps.emplace_back("after");
    }));
    button.click();  // the exception must not leave the signal
    steps.emplace_back("went on");
    QCOMPARE(steps, (std::vector<std::string>{"before", "went on"}));
    QCOMPARE(boxes.Requests().size(), 1u);
    QCOMPARE(boxes.ErrorBoxes().at(0).title, kTitle);
    QCOMPARE(QString::fromStdString(boxes.ErrorBoxes().at(0).text), expected);
  }

  void createFormSetsTheReferenceBeforeFormCreate() {
    TProbeForm* seen = nullptr;
    TProbeForm::onCreate = [&seen](TProbeForm* self) {
      seen = Probe;
      QCOMPARE(Probe, self);
      QVERIFY(Application->MainForm() == self);
    };
    Application->CreateForm(Probe);
    QVERIFY(seen != nullptr);
    QCOMPARE(seen, Probe);

    TProbeForm* second = nullptr;
    TProbeForm::onCreate = nullptr;
    Application->CreateForm(second);
    QVERIFY(Application->MainForm() == Probe);
    QVERIFY(Application->MainForm() != second);
    second->Destroy();
  }

  void errorInFormCreateStillCreatesTheWindow() {
    TScriptedResponder boxes;
    boxes.AcceptErrorBox();
    TProbeForm::onCreate = [](TProbeForm*) { throw FileOpenError("apple.kdt"); };
    TProbeForm::onShow = [] { Application->Terminate(); };
    Application->CreateForm(Probe);
    QVERIFY(Probe != nullptr);
    QCOMPARE(boxes.ErrorBoxes().size(), 1u);
    QCOMPARE(boxes.ErrorBoxes().at(0).text, "Cannot open file apple.kdt.");
    QCOMPARE(Application->Run(), 0);
    QVERIFY(Probe->isVisible());
    QCOMPARE(TProbeForm::log, (std::vector<std::string>{"create", "show"}));
  }

  void terminateEndsRunAfterTheHandlerReturns() {
    std::vector<std::string> steps;
    TProbeForm::onShow = [&steps] {
      QTimer::singleShot(0, Application, [&steps] {
        Application->Guard([&steps] {
          Application->Terminate();
          steps.emplace_back("handler finished");
        });
      });
    };
    Application->CreateForm(Probe);
    QCOMPARE(Application->Run(), 0);
    QCOMPARE(steps, std::vector<std::string>{"handler finished"});
    QVERIFY(!Application->Terminated());  // used up by the run it ended
  }

  void closingTheMainFormEndsRun() {
    TProbeForm::onShow = [] { QTimer::singleShot(0, Probe, [] { Probe->Close(); }); };
    TProbeForm::onClose = [](TCloseAction& action) { QCOMPARE(action, TCloseAction::caHide); };
    Application->CreateForm(Probe);
    QCOMPARE(Application->Run(), 0);
    QCOMPARE(TProbeForm::log, (std::vector<std::string>{"create", "show", "close"}));
  }

  void closeActionsOfASecondaryWindow_data() {
    QTest::addColumn<TCloseAction>("action");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("exists");
    QTest::newRow("caHide hides") << TCloseAction::caHide << false << true;
    QTest::newRow("caFree releases") << TCloseAction::caFree << false << false;
    QTest::newRow("caNone keeps it open") << TCloseAction::caNone << true << true;
  }
  void closeActionsOfASecondaryWindow() {
    QFETCH(TCloseAction, action);
    QFETCH(bool, visible);
    QFETCH(bool, exists);
    Application->CreateForm(Probe);  // the main form
    TProbeForm* secondary = nullptr;
    Application->CreateForm(secondary);
    QPointer<TProbeForm> alive(secondary);
    QVERIFY(vd::test::ShowAndActivate(secondary));
    TProbeForm::log.clear();
    TProbeForm::onClose = [action](TCloseAction& a) {
      QCOMPARE(a, TCloseAction::caHide);
      a = action;
    };
    secondary->Close();
    QVERIFY(!Application->Terminated());
    QVERIFY(alive);  // never deleted inside its own close handling
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(bool(alive), exists);
    if (alive) {
      QCOMPARE(alive->isVisible(), visible);
      QCOMPARE(TProbeForm::log, std::vector<std::string>{"close"});
      alive->Destroy();
    } else {
      QCOMPARE(TProbeForm::log, (std::vector<std::string>{"close", "destroy"}));
    }
  }

  void destroyRunsFormDestroyEvenWhenItFails() {
    TScriptedResponder boxes;
    boxes.AcceptErrorBox();
    TProbeForm::onDestroy = [] { throw std::runtime_error("broken"); };
    Application->CreateForm(Probe);
    QPointer<TProbeForm> alive(Probe);
    Probe->Destroy();
    Probe = nullptr;
    QVERIFY(!alive);
    QCOMPARE(TProbeForm::log, (std::vector<std::string>{"create", "destroy"}));
    QCOMPARE(boxes.ErrorBoxes().at(0).text, "broken.");
    QCOMPARE(Application->MainForm(), nullptr);
  }

  void clientAreaIsFixedAndBelowTheMenu() {
    Application->CreateForm(Probe);
    Probe->menuBar()->addMenu(QStringLiteral("Файл"));
    Probe->SetClientSize(664, 372);
    Probe->SetLeft(466);
    Probe->SetTop(131);
    QVERIFY(vd::test::ShowAndActivate(Probe));
    QCOMPARE(Probe->Client()->size(), QSize(664, 372));
    QVERIFY(Probe->Client()->mapTo(Probe, QPoint(0, 0)).y() >= Probe->menuBar()->height());
    QCOMPARE(Probe->minimumSize(), Probe->maximumSize());
    QVERIFY(!(Probe->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(QPoint(Probe->Left(), Probe->Top()), QPoint(466, 131));

    const int height = Probe->Height();
    Probe->SetHeight(height - 100);
    QTRY_COMPARE(Probe->Height(), height - 100);
    QCOMPARE(Probe->Client()->height(), 272);
    QCOMPARE(Probe->Top(), 131);
    QCOMPARE(Probe->minimumSize(), Probe->maximumSize());
  }

  void formStyleKeepsPositionAndVisibility() {
    Application->CreateForm(Probe);
    Probe->SetClientSize(200, 100);
    Probe->SetLeft(100);
    Probe->SetTop(50);
    QVERIFY(vd::test::ShowAndActivate(Probe));
    TProbeForm::log.clear();
    for (TFormStyle style : {TFormStyle::fsStayOnTop, TFormStyle::fsNormal}) {
      Probe->SetFormStyle(style);
      QCoreApplication::processEvents();
      QCOMPARE(Probe->FormStyle(), style);
      QCOMPARE(bool(Probe->windowHandle()->flags() & Qt::WindowStaysOnTopHint),
               style == TFormStyle::fsStayOnTop);
      QCOMPARE(bool(Probe->windowFlags() & Qt::WindowStaysOnTopHint),
               style == TFormStyle::fsStayOnTop);
      QVERIFY(Probe->isVisible());
      QCOMPARE(QPoint(Probe->Left(), Probe->Top()), QPoint(100, 50));
    }
  }

  void realMessageBox_data() {
    QTest::addColumn<TMsgDlgType>("type");
    QTest::addColumn<TMsgDlgButtons>("buttons");
    QTest::addColumn<int>("key");  // 0: close the box
    QTest::addColumn<TModalResult>("result");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("placed");  // 0 exact, 1 x centred, 2 y centred, 3 both centred
    const auto ok = TMsgDlgButtons::mbOK;
    const auto yesNo = TMsgDlgButtons::mbYesNo;
    const auto warning = TMsgDlgType::mtWarning;
    const auto error = TMsgDlgType::mtError;
    QTest::newRow("warning OK, Enter")
        << warning << ok << int(Qt::Key_Return) << TModalResult::mrOk << QPoint(460, 300) << 0;
    QTest::newRow("error OK, Escape")
        << error << ok << int(Qt::Key_Escape) << TModalResult::mrOk << QPoint(10, 20) << 0;
    QTest::newRow("Yes is the default")
        << warning << yesNo << int(Qt::Key_Return) << TModalResult::mrYes << QPoint(100, 50) << 0;
    QTest::newRow("Escape answers No")
        << warning << yesNo << int(Qt::Key_Escape) << TModalResult::mrNo << QPoint(0, 0) << 0;
    QTest::newRow("closing answers No")
        << error << yesNo << 0 << TModalResult::mrNo << QPoint(30, 40) << 0;
    QTest::newRow("negative x centred")
        << warning << ok << int(Qt::Key_Return) << TModalResult::mrOk << QPoint(-5, 40) << 1;
    QTest::newRow("negative y centred")
        << warning << ok << int(Qt::Key_Return) << TModalResult::mrOk << QPoint(40, -1) << 2;
    QTest::newRow("both negative centred")
        << warning << ok << int(Qt::Key_Return) << TModalResult::mrOk << QPoint(-1, -1) << 3;
  }
  void realMessageBox() {
    QFETCH(TMsgDlgType, type);
    QFETCH(TMsgDlgButtons, buttons);
    QFETCH(int, key);
    QFETCH(TModalResult, result);
    QFETCH(QPoint, at);
    QFETCH(int, placed);
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList texts;
    QString text;
    QPoint where;
    QPoint centred;
    vd::test::WhenModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      QVERIFY(box != nullptr);
      title = box->windowTitle();
      icon = box->icon();
      texts = ButtonTexts(box);
      text = box->text();
      where = box->frameGeometry().topLeft();
      centred = CentredOnScreen(box);
      if (key == 0) {
        box->close();
      } else {
        PressKey(box, Qt::Key(key));
      }
    });
    QCOMPARE(MessageDlgPos("Строка 1\rСтрока 2", type, buttons, 0, at.x(), at.y()), result);
    const bool warning = type == TMsgDlgType::mtWarning;
    QCOMPARE(title, warning ? QStringLiteral("Warning") : QStringLiteral("Error"));
    QCOMPARE(icon, warning ? QMessageBox::Warning : QMessageBox::Critical);
    const QStringList expectedTexts =
        buttons == TMsgDlgButtons::mbOK ? QStringList{"OK"} : QStringList{"&No", "&Yes"};
    QCOMPARE(texts, expectedTexts);
    QCOMPARE(text, QStringLiteral("Строка 1\nСтрока 2"));
    const QPoint expected((placed & 1) ? centred.x() : at.x(), (placed & 2) ? centred.y() : at.y());
    QCOMPARE(where, expected);
  }

  // A close handler that fails has not let the window go: the main form keeps the program
  // running, a secondary window stays shown, and the error is shown once.
  void aCloseHandlerThatThrowsKeepsTheWindow() {
    TScriptedResponder boxes;
    boxes.AcceptErrorBox().AcceptErrorBox();
    TProbeForm::onClose = [](TCloseAction&) { throw std::runtime_error("not saved"); };
    Application->CreateForm(Probe);
    TProbeForm* secondary = nullptr;
    Application->CreateForm(secondary);
    QVERIFY(vd::test::ShowAndActivate(secondary));
    secondary->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(secondary->isVisible());
    bool runningAfterClose = false;
    TProbeForm::onShow = [&runningAfterClose] {
      QTimer::singleShot(0, Probe, [&runningAfterClose] {
        Probe->Close();
        QTimer::singleShot(0, Probe, [&runningAfterClose] {
          runningAfterClose = Probe->isVisible() && !Application->Terminated();
          Application->Terminate();
        });
      });
    };
    QCOMPARE(Application->Run(), 0);
    QVERIFY(runningAfterClose);
    QCOMPARE(boxes.ErrorBoxes().size(), std::size_t{2});
    QCOMPARE(boxes.ErrorBoxes().at(1).text, "not saved.");
    secondary->Destroy();
  }

  // Words of the program's own windows: their titles and buttons, the default button the
  // request names, and Cancel for Escape and closing where the box has one.
  void realMessageBoxInOtherWords_data() {
    QTest::addColumn<TMsgDlgButtons>("buttons");
    QTest::addColumn<TModalResult>("defaultAnswer");
    QTest::addColumn<int>("key");  // 0: close the box
    QTest::addColumn<TModalResult>("result");
    QTest::addColumn<QStringList>("texts");
    const QStringList all{"Да", "Нет", "Отмена"};
    const auto yesNoCancel = TMsgDlgButtons::mbYesNoCancel;
    QTest::newRow("Enter on the default Yes")
        << yesNoCancel << TModalResult::mrYes << int(Qt::Key_Return) << TModalResult::mrYes << all;
    QTest::newRow("Enter on the default No")
        << yesNoCancel << TModalResult::mrNo << int(Qt::Key_Return) << TModalResult::mrNo << all;
    QTest::newRow("Escape cancels") << yesNoCancel << TModalResult::mrYes << int(Qt::Key_Escape)
                                    << TModalResult::mrCancel << all;
    QTest::newRow("closing cancels")
        << yesNoCancel << TModalResult::mrNo << 0 << TModalResult::mrCancel << all;
    QTest::newRow("without Cancel, Escape says No")
        << TMsgDlgButtons::mbYesNo << TModalResult::mrYes << int(Qt::Key_Escape)
        << TModalResult::mrNo << QStringList{"Да", "Нет"};
  }
  void realMessageBoxInOtherWords() {
    QFETCH(TMsgDlgButtons, buttons);
    QFETCH(TModalResult, defaultAnswer);
    QFETCH(int, key);
    QFETCH(TModalResult, result);
    QFETCH(QStringList, texts);
    QString title;
    QStringList shown;
    vd::test::WhenModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      QVERIFY(box != nullptr);
      title = box->windowTitle();
      shown = ButtonTexts(box);
      if (key == 0) {
        box->close();
      } else {
        PressKey(box, Qt::Key(key));
      }
    });
    const TBoxWords words{"Предупреждение", "Ошибка", "ОК", "Да", "Нет", "Отмена"};
    QCOMPARE(MessageBoxAt({"?", TMsgDlgType::mtWarning, buttons, 10, 20, words, defaultAnswer}),
             result);
    QCOMPARE(title, QStringLiteral("Предупреждение"));
    QCOMPARE(shown, texts);
  }

  void realInputBox_data() {
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<std::string>("expected");
    QTest::newRow("Enter returns the edited text") << true << "7" << std::string("7");
    QTest::newRow("Escape returns the default") << false << "7" << std::string("2");
    QTest::newRow("Enter on the untouched default") << true << "" << std::string("2");
  }
  void realInputBox() {
    QFETCH(bool, accept);
    QFETCH(QString, typed);
    QFETCH(std::string, expected);
    QString title;
    QString prompt;
    QString selected;
    int maxLength = 0;
    QPoint where;
    QPoint centred;
    vd::test::WhenModal([&](QWidget* box) {
      title = box->windowTitle();
      prompt = box->findChild<QLabel*>()->text();
      auto* field = box->findChild<QLineEdit*>();
      selected = field->selectedText();
      maxLength = field->maxLength();
      where = box->frameGeometry().topLeft();
      centred = CentredOnScreen(box);
      QCOMPARE(box->focusWidget(), field);
      if (!typed.isEmpty()) {
        QTest::keyClicks(field, typed);
      }
      PressKey(box, accept ? Qt::Key_Return : Qt::Key_Escape);
    });
    QCOMPARE(InputBox("Точность", "Число знаков\rпосле запятой", "2"), expected);
    QCOMPARE(title, QStringLiteral("Точность"));
    QCOMPARE(prompt, QStringLiteral("Число знаков\nпосле запятой"));
    QCOMPARE(selected, QStringLiteral("2"));
    QCOMPARE(maxLength, 255);
    QCOMPARE(where, centred);
  }

  void realInputBoxClosedReturnsTheDefault() {
    vd::test::WhenModal([](QWidget* box) {
      QTest::keyClicks(box->findChild<QLineEdit*>(), QStringLiteral("9"));
      box->close();
    });
    QCOMPARE(InputBox("c", "p", "3"), "3");
  }

  void realErrorBox() {
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList texts;
    vd::test::WhenModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      QVERIFY(box != nullptr);
      title = box->windowTitle();
      icon = box->icon();
      texts = ButtonTexts(box);
      PressKey(box, Qt::Key_Return);
    });
    Application->Guard([] { throw FileOpenError("saveper.kdt"); });
    QCOMPARE(title, QString::fromStdString(kTitle));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(texts, QStringList{"OK"});
  }

  void responderAnswersInputBox() {
    TScriptedResponder boxes;
    boxes.AnswerInput("5").AnswerInput(std::nullopt);
    QCOMPARE(InputBox("c", "p", "2"), "5");
    QCOMPARE(InputBox("c", "p", "2"), "2");  // Cancel gives back the default
    QCOMPARE(boxes.Inputs().size(), 2u);
    QCOMPARE(boxes.Pending(), 0u);
  }

  void responderFailsTheTestOnAnUnexpectedBox() {
    TScriptedResponder boxes;
    boxes.AcceptErrorBox();
    QEXPECT_FAIL("", "a question where an error box was scripted", Continue);
    const TModalResult answer =
        MessageDlgPos("?", TMsgDlgType::mtWarning, TMsgDlgButtons::mbYesNo, 0, 1, 2);
    QCOMPARE(answer, TModalResult::mrNo);
    QCOMPARE(boxes.Unexpected(), 1);
    QCOMPARE(boxes.Pending(), 1u);  // the error box answer is still waiting
    QCOMPARE(boxes.Messages().at(0).text, "?");
  }

  void localeChangeRereadsTheSeparator_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<uint>("separator");
    QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia) << uint(U',');
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << uint(U'.');
    QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt) << uint(U'\u066B');
  }
  void localeChangeRereadsTheSeparator() {
    QFETCH(QLocale, locale);
    QFETCH(uint, separator);
    const QLocale previous;
    SetDecimalSeparator(U'#');
    QLocale::setDefault(locale);
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(Application, &change);
    const char32_t read = DecimalSeparator();
    QLocale::setDefault(previous);
    SetDecimalSeparator(U',');
    QCOMPARE(uint(read), separator);
  }

  void inactiveCaptionTintIsNotTheButtonFace() {
    QVERIFY(clGradientInactiveCaption() != clBtnFace());
    QVERIFY(clGradientInactiveCaption().saturation() > 0);
  }

  void fontsMapToInstalledFaces_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("installed");
    QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                   << "DejaVu Sans";
    QTest::newRow("Palatino Linotype") << "Palatino Linotype"
                                       << "P052";
  }
  void fontsMapToInstalledFaces() {
    QFETCH(QString, family);
    QFETCH(QString, installed);
    const QFont font = UiFont(family, 18, true, false);
    const QFontInfo info(font);
    QVERIFY2(info.family().startsWith(installed), qPrintable(info.family()));  // "P052 [urw]"
    QCOMPARE(info.pixelSize(), 18);
    QVERIFY(info.bold());
  }
};

VD_QTEST_MAIN(TPlatformQtTest)

#include "PlatformQtTest.moc"

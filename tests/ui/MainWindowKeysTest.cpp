/*
 * Checks which characters the main window's inputs let through, which keys start a calculation,
 * and how an input's text converts to a number and back. Each test gets a new window whose
 * precision setting is not an integer, so a calculation request with valid inputs shows up as one
 * error box that can be counted. The input tests set a starting text directly, then send keys, an
 * input method commit, a drop or a paste, and compare the text left behind. The number tests call
 * Numb and SetNumb without any events.
 */
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <memory>

#include "MainWindowFixture.h"
#include "platform/number/PlatformError.h"

using namespace vd;
using namespace vd::test;

namespace {

// Sets the text without key events, so the typing rules do not apply and a row can start from any
// text. Widgets of other types are left alone.
void SetTextOf(QWidget* input, const QString& text) {
  if (auto* combo = qobject_cast<QComboBox*>(input)) {
    combo->setEditText(text);
  } else if (auto* edit = qobject_cast<QLineEdit*>(input)) {
    edit->setText(text);
  }
}

// Focus without selecting, caret at the end: typing appends.
void FocusAtEnd(QWidget* input) {
  input->setFocus();
  QLineEdit* edit = qobject_cast<QLineEdit*>(input);
  // The caret of an editable drop-down box belongs to its inner line edit, so that is the one to
  // move.
  if (auto* combo = qobject_cast<QComboBox*>(input)) edit = combo->lineEdit();
  // The false argument drops any selection; otherwise the first typed character would replace the
  // selected text instead of being appended.
  if (edit != nullptr) edit->end(false);
}

}  // namespace

class MainWindowKeysTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    WriteSetting("saveper.kdt", kAcFile);
    WriteSetting("apple.kdt", kPrecisionLetter);
    responder_ = std::make_unique<TScriptedResponder>();
    TForm1* w = CreateMainWindow();
    QVERIFY(ShowAndActivate(w));
    // Known clipboard text makes a paste visible: if Ctrl+V got through, "999" would appear in the
    // input.
    QGuiApplication::clipboard()->setText(QStringLiteral("999"));
  }

  void cleanup() {
    CloseWindows();
    QCOMPARE(responder_->Unexpected(), 0);
    responder_.reset();
  }

  // Every row starts from the texts of the AC file (all valid); with a precision that is no
  // integer, each calculation request ends in exactly one error box.
  void typing_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("requests");

    for (const char* name : {"mosh", "len", "cosp", "voltage", "Sq"}) {
      const QString input = QString::fromLatin1(name);
      // Fills the first column and returns the row, so each use below streams only the remaining
      // four: start, keys, expected text and requests.
      const auto row = [&](const char* what) -> QTestData& {
        return QTest::newRow(qPrintable(input + u' ' + QString::fromLatin1(what))) << input;
      };
      row("digits") << "1"
                    << "23"
                    << "123" << 0;
      // The first comma gives "1,", the digit "1,5", and the second comma is refused because the
      // text already has one.
      row("one separator") << "1"
                           << ",5,"
                           << "1,5" << 0;
      row("separator already there") << "1,5"
                                     << ","
                                     << "1,5" << 0;
      // Two backspaces leave "1", so a comma is allowed again: the rule looks at the present text,
      // not at what was typed before.
      row("separator again after deleting it") << "1,5"
                                               << "\b\b,25"
                                               << "1,25" << 0;
      row("minus") << "1"
                   << "-"
                   << "1" << 0;
      row("minus into empty") << ""
                              << "-"
                              << "" << 0;
      row("full stop, plus, blank, exponent") << "1"
                                              << ".+ e"
                                              << "1" << 0;
      row("Latin and Cyrillic letters") << "1"
                                        << "xжЁ"
                                        << "1" << 0;
      // The codes are Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z. None of them may change the text.
      row("clipboard and undo keys") << "1"
                                     << "\x03\x16\x18\x1a"
                                     << "1" << 0;
      row("backspace") << "12"
                       << "\b"
                       << "1" << 0;
      row("Enter") << "1"
                   << "\r"
                   << "1" << 1;
      // After the first error box the focus is still in the input, so the second Enter makes a
      // second request.
      row("Enter twice") << "1"
                         << "\r\r"
                         << "1" << 2;
    }
  }

  void typing() {
    QFETCH(QString, input);
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    QFETCH(int, requests);
    auto* control = Form1->findChild<QWidget*>(input);
    SetTextOf(control, start);
    FocusAtEnd(control);
    // The answers are queued before typing because each box opens while its Enter is being
    // handled. One answer is queued for each expected request.
    for (int i = 0; i < requests; ++i) responder_->AcceptErrorBox();

    Type(keys);

    QCOMPARE(Text(control), expected);
    QCOMPARE(responder_->ErrorBoxes().size(), std::size_t(requests));
    // Neither a refused character nor a request that ends in an error box may move the focus.
    QCOMPARE(QApplication::focusWidget(), control);
  }

  // Alt, AltGr (Ctrl+Alt on some platforms, the mode switch on others) and Meta still leave the
  // key's text; it is typed as the character it is, so the rules refuse letters and minus signs
  // and let a digit in.
  void modifiedKeysTypeTheirCharacter_data() {
    QTest::addColumn<QString>("input");
    // The modifiers travel through the test table as a plain int and are turned back into flags in
    // the test.
    QTest::addColumn<int>("held");
    const std::pair<const char*, Qt::KeyboardModifiers> modifiers[] = {
        {"Alt", Qt::AltModifier},
        {"Alt+Shift", Qt::AltModifier | Qt::ShiftModifier},
        {"Ctrl+Alt", Qt::ControlModifier | Qt::AltModifier},
        {"mode switch", Qt::GroupSwitchModifier},
        {"Meta", Qt::MetaModifier},
    };
    for (const char* name : {"mosh", "len", "cosp", "voltage", "Sq"}) {
      for (const auto& [what, held] : modifiers) {
        QTest::newRow(qPrintable(QString::fromLatin1(name) + u' ' + QString::fromLatin1(what)))
            << QString::fromLatin1(name) << static_cast<int>(held.toInt());
      }
    }
  }

  void modifiedKeysTypeTheirCharacter() {
    QFETCH(QString, input);
    QFETCH(int, held);
    auto* control = Form1->findChild<QWidget*>(input);
    SetTextOf(control, QStringLiteral("1"));
    FocusAtEnd(control);

    // Starting from "1", the f, the minus and the x are refused, the 2 gives "12" and the comma
    // "12,", whatever modifier is held.
    Type(QStringLiteral("f-x2,"), Qt::KeyboardModifiers::fromInt(held));

    QCOMPARE(Text(control), QStringLiteral("12,"));
    QCOMPARE(QApplication::focusWidget(), control);
  }

  // An input method commits its text in one event: each character passes the rules as if typed,
  // against the text as it grows.
  void inputMethodCommitsAreTypedCharacterByCharacter_data() {
    QTest::addColumn<QString>("input");
    for (const char* name : {"mosh", "voltage", "Sq"}) {
      QTest::newRow(name) << QString::fromLatin1(name);
    }
  }

  void inputMethodCommitsAreTypedCharacterByCharacter() {
    QFETCH(QString, input);
    auto* control = Form1->findChild<QWidget*>(input);
    SetTextOf(control, QString());
    FocusAtEnd(control);

    Commit(QStringLiteral("1a-"));
    QCOMPARE(Text(control), QStringLiteral("1"));
    // Added to the "1" left by the first commit: the comma and the 5 give "1,5", then the second
    // comma and the letter are refused. Checking the commit as a whole against the old text would
    // miss the second comma.
    Commit(QStringLiteral(",5,ж"));
    QCOMPARE(Text(control), QStringLiteral("1,5"));
  }

  // Text dragged onto an input would skip the rules: no input takes it.
  void dropsAreRefused_data() {
    QTest::addColumn<QString>("input");
    for (const char* name : {"mosh", "len", "cosp", "voltage", "Sq"}) {
      QTest::newRow(name) << QString::fromLatin1(name);
    }
  }

  void dropsAreRefused() {
    QFETCH(QString, input);
    auto* control = Form1->findChild<QWidget*>(input);
    SetTextOf(control, QStringLiteral("1"));

    // False means that neither the control nor a parent of it accepted the drag. The text is
    // compared as well, in case a handler changed it while refusing.
    QVERIFY(!DropText(control, QStringLiteral("-5e")));

    QCOMPARE(Text(control), QStringLiteral("1"));
  }

  // The material list and the radio buttons: Enter is a request, a minus does nothing, letters
  // go to the list's own search.
  void otherInputs_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("requests");
    QTest::addColumn<int>("material");
    QTest::addColumn<bool>("radioButton1Checked");
    QTest::newRow("ComboBox1 Enter") << "ComboBox1"
                                     << "\r" << 1 << 0 << true;
    QTest::newRow("ComboBox1 minus") << "ComboBox1"
                                     << "-" << 0 << 0 << true;
    // The letter selects the second material, index 1, through the list's own search and starts no
    // calculation.
    QTest::newRow("ComboBox1 first letter") << "ComboBox1"
                                            << "А" << 0 << 1 << true;
    QTest::newRow("RadioButton1 Enter") << "RadioButton1"
                                        << "\r" << 1 << 0 << true;
    QTest::newRow("RadioButton1 minus, letter") << "RadioButton1"
                                                << "-x" << 0 << 0 << true;
    QTest::newRow("RadioButton3 Enter") << "RadioButton3"
                                        << "\r" << 1 << 0 << false;
    QTest::newRow("RadioButton2 Enter") << "RadioButton2"
                                        << "\r" << 1 << 0 << false;
  }

  void otherInputs() {
    QFETCH(QString, input);
    QFETCH(QString, keys);
    QFETCH(int, requests);
    QFETCH(int, material);
    QFETCH(bool, radioButton1Checked);
    auto* control = Form1->findChild<QWidget*>(input);
    // A radio button is checked before the keys are sent, so the rows for the second and third
    // buttons expect RadioButton1 to be unchecked.
    if (auto* radio = qobject_cast<QRadioButton*>(control)) radio->setChecked(true);
    control->setFocus();
    for (int i = 0; i < requests; ++i) responder_->AcceptErrorBox();

    Type(keys);

    QCOMPARE(responder_->ErrorBoxes().size(), std::size_t(requests));
    QCOMPARE(Form1->ComboBox1->currentIndex(), material);
    QCOMPARE(Form1->RadioButton1->isChecked(), radioButton1Checked);
  }

  // Text that arrives without a typed character is not filtered.
  void pastingIsNotFiltered_data() {
    QTest::addColumn<QString>("input");
    for (const char* name : {"mosh", "voltage"}) QTest::newRow(name) << QString::fromLatin1(name);
  }

  void pastingIsNotFiltered() {
    QFETCH(QString, input);
    auto* control = Form1->findChild<QWidget*>(input);
    SetTextOf(control, QStringLiteral("1"));
    FocusAtEnd(control);
    QGuiApplication::clipboard()->setText(QStringLiteral("-2e"));
    // Shift+Insert pastes without carrying a typed character, so it gets past the rules that stop
    // Ctrl+V. The clipboard text lands at the caret: "1" becomes "1-2e".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(Text(control), QStringLiteral("1-2e"));
    // Home and Delete carry no typed character to refuse either; they remove the leading "1" and
    // leave "-2e".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QCOMPARE(Text(control), QStringLiteral("-2e"));
  }

  void numbReadsTheTextAsASingle_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("after");
    QTest::newRow("empty") << "" << 0.0f << "";
    QTest::newRow("comma") << "1,5" << 1.5f << "1,5";
    QTest::newRow("lone comma") << "," << 0.0f << ",";
    QTest::newRow("trailing comma") << "5," << 5.0f << "5,";
    QTest::newRow("leading comma") << ",5" << 0.5f << ",5";
    // A full stop is not the decimal separator here. Text that cannot be read as a number gives 0
    // and the input is emptied, as with the lone minus below, whereas a lone comma counts as 0 and
    // stays.
    QTest::newRow("full stop") << "1.5" << 0.0f << "";
    QTest::newRow("blanks") << " 7 " << 7.0f << " 7 ";
    QTest::newRow("exponent") << "1e3" << 1000.0f << "1e3";
    QTest::newRow("negative") << "-5" << -5.0f << "-5";
    QTest::newRow("lone minus") << "-" << 0.0f << "";
    // 38 nines are just under 1e38 and fit a float, whose largest value is about 3.4e38.
    QTest::newRow("38 digits") << QString(38, u'9') << 1e38f << QString(38, u'9');
  }

  void numbReadsTheTextAsASingle() {
    QFETCH(QString, text);
    QFETCH(float, value);
    QFETCH(QString, after);
    Form1->mosh->setText(text);
    // The value is read first and the text compared after it, because reading can itself empty the
    // input.
    QCOMPARE(Form1->mosh->Numb(), value);
    QCOMPARE(Form1->mosh->text(), after);
  }

  void numbBeyondTheSingleRangeThrowsAndKeepsTheText() {
    // A 4 followed by 39 zeros is 4e39, over ten times the largest float. Unlike unreadable text,
    // such a number raises an error and stays in the input for the user to correct.
    const QString text = QStringLiteral("4") + QString(39, u'0');
    Form1->mosh->setText(text);
    try {
      Form1->mosh->Numb();
      // Reached only when Numb() returns normally, so a missing exception fails the test.
      QFAIL("no overflow");
    } catch (const EPlatformError& error) {
      QCOMPARE(error.Kind(), TErrorKind::ekOverflow);
    }
    QCOMPARE(Form1->mosh->text(), text);
  }

  void setNumbWritesTheSingleValue() {
    Form1->mosh->SetNumb(2.5f);
    QCOMPARE(Form1->mosh->text(), QStringLiteral("2,5"));
    // 2.5 is exact in binary, but 0.1 is not: the nearest float, written with 15 significant
    // digits, is 0,100000001490116. The expected text shows that the value is not rounded back to
    // "0,1".
    Form1->mosh->SetNumb(0.1f);
    QCOMPARE(Form1->mosh->text(), QStringLiteral("0,100000001490116"));
  }

 private:
  std::unique_ptr<TScriptedResponder> responder_;
};

VD_QTEST_MAIN(MainWindowKeysTest)
#include "MainWindowKeysTest.moc"

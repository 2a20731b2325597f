// "Изменить точность вычислений": the prompt until one digit is given, and where the digit goes.

#include <QTest>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MainWindowFixture.h"

namespace vd {
using TAnswers = std::vector<std::optional<std::string>>;  // nullopt: Cancel
}  // namespace vd
// Registration at global scope lets the QTest data columns and QFETCH carry the list of answers
// inside a QVariant.
Q_DECLARE_METATYPE(vd::TAnswers)

namespace vd {

namespace {

const std::string kRefusal = "Указана неверная точность вычислений";

}  // namespace

// Each test scripts the answers through OpenWith and the responder, triggers N13, and then
// compares what the responder recorded with the state of Form1 and the bytes of apple.kdt. Answers
// must be queued before the trigger, since the prompts are answered while it runs.
class PrecisionCommandTest : public QObject {
  Q_OBJECT

 private slots:
  // The windows close while the responder still exists, so a box raised by closing is counted too.
  // Pending at zero proves that every scripted answer was used.
  void cleanup() {
    test::CloseWindows();
    QCOMPARE(responder_->Unexpected(), 0);
    QCOMPARE(responder_->Pending(), std::size_t{0});
    responder_.reset();
  }

  // Each row has as many offered defaults as answers, and prompt() indexes them together. The
  // first character of written is also the digit expected in memory.
  void prompt_data() {
    QTest::addColumn<QByteArray>("stored");  // the precision file at start; empty: missing
    QTest::addColumn<TAnswers>("answers");
    QTest::addColumn<QStringList>("offered");  // the default of each prompt
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("a digit") << QByteArray("2\r\n") << TAnswers{"4"} << QStringList{"2"}
                             << QByteArray("4\r\n");
    QTest::newRow("zero") << QByteArray("2\r\n") << TAnswers{"0"} << QStringList{"2"}
                          << QByteArray("0\r\n");
    // "10" is refused, but its first character stays as the next default: the prompts offer "2",
    // then "1".
    QTest::newRow("two digits, then the first offered")
        << QByteArray("2\r\n") << TAnswers{"10", "1"} << QStringList{"2", "1"}
        << QByteArray("1\r\n");
    QTest::newRow("a blank before the digit, then a blank offered")
        << QByteArray("2\r\n") << TAnswers{" 5", "5"} << QStringList{"2", " "}
        << QByteArray("5\r\n");
    QTest::newRow("empty, then nothing offered")
        << QByteArray("2\r\n") << TAnswers{"", "3"} << QStringList{"2", ""} << QByteArray("3\r\n");
    QTest::newRow("a sign") << QByteArray("2\r\n") << TAnswers{"-1", "7"} << QStringList{"2", "-"}
                            << QByteArray("7\r\n");
    // Only "2" of the stored "27" is offered. Cancel accepts it, and the file is rewritten as that
    // one line, without the "x" line.
    QTest::newRow("Cancel keeps a valid precision, cut to its first character")
        << QByteArray("27\r\nx\r\n") << TAnswers{std::nullopt} << QStringList{"2"}
        << QByteArray("2\r\n");
    QTest::newRow("Cancel on an empty precision is refused until a digit comes")
        << QByteArray() << TAnswers{std::nullopt, std::nullopt, "6"} << QStringList{"", "", ""}
        << QByteArray("6\r\n");
    QTest::newRow("Cancel on a letter is refused")
        << QByteArray("x\r\n") << TAnswers{std::nullopt, "9"} << QStringList{"x", "x"}
        << QByteArray("9\r\n");
  }
  void prompt() {
    QFETCH(QByteArray, stored);
    QFETCH(TAnswers, answers);
    QFETCH(QStringList, offered);
    QFETCH(QByteArray, written);
    // An empty column becomes a null pointer, so the file is removed instead of being written
    // empty.
    OpenWith(stored.isEmpty() ? nullptr : &stored);
    // Every refused answer brings the error box before the next prompt.
    for (std::size_t i = 0; i < answers.size(); ++i) {
      // Three answers script input, box, input, box, input. A refusal that never comes leaves its
      // box answer pending, which cleanup() reports.
      if (i > 0) responder_->AnswerMessage(TModalResult::mrOk);
      responder_->AnswerInput(answers[i]);
    }

    Form1->N13->trigger();

    const auto inputs = responder_->Inputs();
    QCOMPARE(inputs.size(), answers.size());
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      QCOMPARE(inputs[i].caption, "Точность вычислений");
      QCOMPARE(inputs[i].prompt, "Введите количество знаков после запятой\r (от 0 до 9)");
      QCOMPARE(QString::fromStdString(inputs[i].defaultText), offered[static_cast<int>(i)]);
    }
    for (const auto& refusal : responder_->Messages()) {
      QCOMPARE(refusal.text, kRefusal);
      QCOMPARE(refusal.type, TMsgDlgType::mtError);
      QCOMPARE(refusal.buttons, TMsgDlgButtons::mbOK);
      QCOMPARE(refusal.x, Form1->Left() + 360);
      QCOMPARE(refusal.y, Form1->Top() + 250);
    }
    // The accepted digit must agree in three places: the calculator's text, the single list item
    // and the file, where CRLF follows it.
    const std::string digit(1, written.front());
    QCOMPARE(Form1->Calc.PrecisionText, digit);
    QVERIFY(Form1->PrecisionList != nullptr);
    QCOMPARE(Form1->PrecisionList->Count(), 1);
    QCOMPARE(Form1->PrecisionList->Get(0), digit);
    QCOMPARE(test::ReadSetting("apple.kdt"), written);
  }

  // The digit holds for the run even when the file cannot take it.
  void unwritableFileKeepsTheNewPrecision() {
    OpenWith(nullptr);
    // Blocking comes after the window has opened, so the failure hits the command's write and not
    // the read at start.
    test::BlockSetting("apple.kdt");
    responder_->AnswerInput("4").AcceptErrorBox();
    Form1->N13->trigger();
    const auto errors = responder_->ErrorBoxes();
    QCOMPARE(errors.size(), std::size_t{1});
    QCOMPARE(errors[0].text, "Cannot create file apple.kdt.");
    QCOMPARE(Form1->Calc.PrecisionText, "4");
    QCOMPARE(Form1->PrecisionList->GetTextStr(), "4\r\n");
  }

  // After the main window has closed its list is gone; the command must still work.
  void withoutAList() {
    const QByteArray stored("3\r\n");
    OpenWith(&stored);
    // The file still holds 3, yet the prompt offers nothing: the default comes from the list and
    // the file is not read again. The command then has to create the list anew.
    Form1->PrecisionList.reset();
    responder_->AnswerInput("5");
    Form1->N13->trigger();
    QCOMPARE(QString::fromStdString(responder_->Inputs().at(0).defaultText), QString());
    QCOMPARE(test::ReadSetting("apple.kdt"), QByteArray("5\r\n"));
    QCOMPARE(Form1->PrecisionList->GetTextStr(), "5\r\n");
  }

 private:
  // A missing precision file brings its open error at start; that box is answered here.
  void OpenWith(const QByteArray* precision) {
    test::WriteSetting("saveper.kdt", test::kAcFile);
    if (precision == nullptr) {
      test::RemoveSetting("apple.kdt");
    } else {
      test::WriteSetting("apple.kdt", *precision);
    }
    // The responder must be in place before the window opens, because a missing file raises its
    // box during opening.
    responder_ = std::make_unique<test::TScriptedResponder>();
    if (precision == nullptr) responder_->AcceptErrorBox();
    test::OpenMainWindow();
    // Startup traffic is dropped here, so the tests count only the requests of their own command.
    responder_->Reset();
  }

  std::unique_ptr<test::TScriptedResponder> responder_;
};

}  // namespace vd

VD_QTEST_MAIN(vd::PrecisionCommandTest)
#include "PrecisionCommandTest.moc"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "CalcFixture.h"
#include "calc/CalculationRequest.h"
#include "calc/Messages.h"
#include "platform/number/PlatformError.h"

namespace vd {
namespace {

using F = TInputField;
using W = TScriptedWindow;
using Log = std::vector<std::string>;

// Results of an earlier request, to see what a new one touches.
constexpr double kEarlierCurrent = 7;

class CalculateFixture : public CalcFixture {
 protected:
  void SetUp() override {
    CalcFixture::SetUp();
    state.LineCurrent = kEarlierCurrent;
    state.DropVolts = 8;
    state.DropFraction = 9;
  }
};

// ---- Refusals -------------------------------------------------------------------------------

struct RefusalCase {
  const char* name;
  Edits edits;
  std::deque<bool> answers;
  Log log;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class Refusals : public CalculateFixture, public testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusals, ShowOneBoxFocusTheInputAndPublishNothing) {
  const RefusalCase& c = GetParam();
  Set(c.edits);
  window.Answers = c.answers;
  state.CalcFailed = false;

  Calculate(window, state);

  EXPECT_EQ(window.Log, c.log);
  EXPECT_TRUE(window.Answers.empty()) << "questions left unasked";
  EXPECT_TRUE(state.CalcFailed);
  EXPECT_EQ(state.LineCurrent, kEarlierCurrent);
  EXPECT_EQ(state.DropVolts, 0);
  EXPECT_EQ(state.DropFraction, 0);
}

const auto kPowerRefused = Log{W::Focus(F::ifPower), Refusal(kPowerRefusal)};
const auto kVoltageRefused = Log{W::Focus(F::ifVoltage), Refusal(kVoltageRefusal)};
const auto kLengthRefused = Log{Refusal(kLengthRefusal), W::Focus(F::ifLength)};
const auto kSectionRefused = Log{Refusal(kSectionRefusal), W::Focus(F::ifSection)};
const auto kCosZeroRefused = Log{Refusal(kCosPhiZeroRefusal), W::Focus(F::ifCosPhi)};
const auto kCosAboveOneRefused = Log{Refusal(kCosPhiAboveOneRefusal), W::Focus(F::ifCosPhi)};

INSTANTIATE_TEST_SUITE_P(
    Cases, Refusals,
    testing::Values(
        RefusalCase{"PowerEmpty", {{F::ifPower, ""}}, {}, kPowerRefused},
        RefusalCase{"PowerNotANumber", {{F::ifPower, "1,2,3"}}, {}, kPowerRefused},
        RefusalCase{"PowerNegative", {{F::ifPower, "-1"}}, {}, kPowerRefused},
        // The zero test comes before the missing-comma question.
        RefusalCase{"PowerZeroWithLeadingZeros", {{F::ifPower, "00"}}, {}, kPowerRefused},
        RefusalCase{"EverythingEmptyRefusesPowerOnly",
                    {{F::ifPower, ""},
                     {F::ifVoltage, ""},
                     {F::ifLength, ""},
                     {F::ifSection, ""},
                     {F::ifCosPhi, ""}},
                    {},
                    kPowerRefused},
        RefusalCase{"VoltageEmpty", {{F::ifVoltage, ""}}, {}, kVoltageRefused},
        RefusalCase{"VoltageZero", {{F::ifVoltage, "0"}}, {}, kVoltageRefused},
        RefusalCase{"LengthZero", {{F::ifLength, "0"}}, {}, kLengthRefused},
        RefusalCase{"LengthNotANumber", {{F::ifLength, "abc"}}, {}, kLengthRefused},
        RefusalCase{"SectionEmpty", {{F::ifSection, ""}}, {}, kSectionRefused},
        RefusalCase{"SectionZero", {{F::ifSection, "0"}}, {}, kSectionRefused},
        RefusalCase{"CosPhiZero", {{F::ifCosPhi, "0"}}, {}, kCosZeroRefused},
        RefusalCase{"CosPhiEmpty", {{F::ifCosPhi, ""}}, {}, kCosZeroRefused},
        RefusalCase{"CosPhiNegative", {{F::ifCosPhi, "-0,5"}}, {}, kCosZeroRefused},
        // Its single is 1.00000011920928955078125.
        RefusalCase{"CosPhiJustAboveOne", {{F::ifCosPhi, "1,0000001"}}, {}, kCosAboveOneRefused},
        // Not corrected, 05 is 5: the second test sees the text the answer left.
        RefusalCase{"CosPhiMissingCommaNo",
                    {{F::ifCosPhi, "05"}},
                    {false},
                    {Question(kCosPhiCommaQuestion, TMsgDlgType::mtError),
                     Refusal(kCosPhiAboveOneRefusal), W::Focus(F::ifCosPhi)}},
        // The correction of an earlier input happens before a later one is refused.
        RefusalCase{"CorrectedPowerThenVoltageZero",
                    {{F::ifPower, "05"}, {F::ifVoltage, "0"}},
                    {true},
                    {Question(kPowerCommaQuestion), W::SetText(F::ifPower, "0,5"),
                     W::Focus(F::ifVoltage), Refusal(kVoltageRefusal)}}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST_F(CalculateFixture, NumericEditsHoldingNoNumberAreLeftEmpty) {
  Set({{F::ifPower, "abc"}});
  Calculate(window, state);
  EXPECT_EQ(window.Input(F::ifPower), "");

  window.Log.clear();
  Set({{F::ifPower, "1"}, {F::ifCosPhi, "x"}});
  Calculate(window, state);
  EXPECT_EQ(window.Input(F::ifCosPhi), "");
  EXPECT_EQ(window.Log, kCosZeroRefused);
}

// ---- Accepted inputs ------------------------------------------------------------------------

constexpr TDropInputs kTyped{1, 220, 100, 1.5, 1, 0, TConnection::ctSinglePhase, true};

struct AcceptCase {
  const char* name;
  Edits edits;
  std::deque<bool> answers;
  Log log;
  TDropInputs taken;  // what ComputeDrop must have been given
};

void PrintTo(const AcceptCase& c, std::ostream* os) { *os << c.name; }

class Accepted : public CalculateFixture, public testing::WithParamInterface<AcceptCase> {};

TEST_P(Accepted, TakesEachValueAfterItsCommaCheck) {
  const AcceptCase& c = GetParam();
  Set(c.edits);
  window.Answers = c.answers;
  state.CalcFailed = true;

  Calculate(window, state);

  EXPECT_EQ(window.Log, c.log);
  EXPECT_TRUE(window.Answers.empty()) << "questions left unasked";
  EXPECT_FALSE(state.CalcFailed);
  const TDropResults expected = ComputeDrop(c.taken);
  EXPECT_EQ(state.LineCurrent, expected.LineCurrent);
  EXPECT_EQ(state.DropVolts, expected.DropVolts);
  EXPECT_EQ(state.DropFraction, expected.DropFraction);
}

TDropInputs Taken(float power, double voltage, float length, double section, float cosPhi) {
  return {power, voltage, length, section, cosPhi, 0, TConnection::ctSinglePhase, true};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Accepted,
    testing::Values(
        AcceptCase{"AsTyped", {}, {}, {}, kTyped},
        AcceptCase{"PowerMissingCommaYes",
                   {{F::ifPower, "05"}},
                   {true},
                   {Question(kPowerCommaQuestion), W::SetText(F::ifPower, "0,5")},
                   Taken(0.5f, 220, 100, 1.5, 1)},
        AcceptCase{"PowerMissingCommaNo",
                   {{F::ifPower, "05"}},
                   {false},
                   {Question(kPowerCommaQuestion)},
                   Taken(5, 220, 100, 1.5, 1)},
        AcceptCase{"PowerWithComma", {{F::ifPower, "0,5"}}, {}, {}, Taken(0.5f, 220, 100, 1.5, 1)},
        AcceptCase{"VoltageMissingCommaNo",
                   {{F::ifVoltage, "0220"}},
                   {false},
                   {Question(kVoltageCommaQuestion)},
                   Taken(1, 220, 100, 1.5, 1)},
        AcceptCase{"LengthNegative", {{F::ifLength, "-100"}}, {}, {}, Taken(1, 220, -100, 1.5, 1)},
        AcceptCase{"SectionMissingCommaYes",
                   {{F::ifSection, "025"}},
                   {true},
                   {Question(kSectionCommaQuestion), W::SetText(F::ifSection, "0,25")},
                   Taken(1, 220, 100, 0.25, 1)},
        AcceptCase{"SectionMissingCommaNo",
                   {{F::ifSection, "025"}},
                   {false},
                   {Question(kSectionCommaQuestion)},
                   Taken(1, 220, 100, 25, 1)},
        AcceptCase{
            "CosPhiMissingCommaYes",
            {{F::ifCosPhi, "05"}},
            {true},
            {Question(kCosPhiCommaQuestion, TMsgDlgType::mtError), W::SetText(F::ifCosPhi, "0,5")},
            Taken(1, 220, 100, 1.5, 0.5f)},
        AcceptCase{
            "CosPhiWithComma", {{F::ifCosPhi, "0,9"}}, {}, {}, Taken(1, 220, 100, 1.5, 0.9f)},
        // Its single is exactly 1.
        AcceptCase{"CosPhiRoundingToOne",
                   {{F::ifCosPhi, "1,00000001"}},
                   {},
                   {},
                   Taken(1, 220, 100, 1.5, 1)},
        AcceptCase{
            "EveryInputCorrectedInOrder",
            {{F::ifPower, "02"},
             {F::ifVoltage, "0380"},
             {F::ifLength, "050"},
             {F::ifSection, "025"},
             {F::ifCosPhi, "09"}},
            {true, true, true, true, true},
            {Question(kPowerCommaQuestion), W::SetText(F::ifPower, "0,2"),
             Question(kVoltageCommaQuestion), W::SetText(F::ifVoltage, "0,380"),
             Question(kLengthCommaQuestion), W::SetText(F::ifLength, "0,50"),
             Question(kSectionCommaQuestion), W::SetText(F::ifSection, "0,25"),
             Question(kCosPhiCommaQuestion, TMsgDlgType::mtError), W::SetText(F::ifCosPhi, "0,9")},
            Taken(0.2f, 0.38, 0.5f, 0.25, 0.9f)}),
    [](const testing::TestParamInfo<AcceptCase>& info) { return info.param.name; });

TEST_F(CalculateFixture, MaterialAndConnectionComeFromTheWindow) {
  window.MaterialIndex = 1;
  window.Connection = TConnection::ctTwoPhaseNeutral;
  Calculate(window, state);
  EXPECT_EQ(state.DropVolts,
            ComputeDrop({1, 220, 100, 1.5, 1, 1, TConnection::ctTwoPhaseNeutral, true}).DropVolts);
}

TEST_F(CalculateFixture, DirectCurrentReadsNeitherCosPhiNorConnection) {
  state.AcMode = false;
  window.Connection = TConnection::ctThreePhase;
  for (const char* cosPhi : {"", "05", "0", "abc", "7"}) {
    SCOPED_TRACE(cosPhi);
    Set({{F::ifCosPhi, cosPhi}});
    window.Log.clear();
    Calculate(window, state);
    EXPECT_TRUE(window.Log.empty());
    EXPECT_EQ(window.Reads[static_cast<int>(F::ifCosPhi)], 0);
    EXPECT_EQ(window.ConnectionReads, 0);
    EXPECT_EQ(window.Input(F::ifCosPhi), cosPhi);
    EXPECT_FALSE(state.CalcFailed);
    EXPECT_EQ(state.DropVolts,
              ComputeDrop({1, 220, 100, 1.5, 0, 0, TConnection::ctSinglePhase, false}).DropVolts);
  }
}

// ---- Platform errors ------------------------------------------------------------------------

struct ErrorCase {
  const char* name;
  Edits edits;
  std::deque<bool> answers;
  Log log;
  TErrorKind kind;
  std::string message;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class PlatformErrors : public CalculateFixture, public testing::WithParamInterface<ErrorCase> {};

TEST_P(PlatformErrors, LeaveCalculateAndKeepCalcFailed) {
  const ErrorCase& c = GetParam();
  for (const bool failedBefore : {false, true}) {
    SCOPED_TRACE(failedBefore);
    Set(c.edits);
    window.Answers = c.answers;
    window.Log.clear();
    state.CalcFailed = failedBefore;
    try {
      Calculate(window, state);
      ADD_FAILURE() << "no error";
    } catch (const EPlatformError& e) {
      EXPECT_EQ(e.Kind(), c.kind);
      EXPECT_EQ(e.Message(), c.message);
    }
    EXPECT_EQ(window.Log, c.log);
    EXPECT_EQ(state.CalcFailed, failedBefore);
    EXPECT_EQ(state.LineCurrent, kEarlierCurrent);
    EXPECT_EQ(state.DropVolts, 0);
    EXPECT_EQ(state.DropFraction, 0);
  }
}

constexpr const char* kZeroDivide = "Floating point division by zero";

INSTANTIATE_TEST_SUITE_P(
    Cases, PlatformErrors,
    testing::Values(ErrorCase{"VoltageNotANumber",
                              {{F::ifVoltage, "220 V"}},
                              {},
                              {},
                              TErrorKind::ekConvert,
                              "'220 V' is not a valid floating point value"},
                    ErrorCase{"SectionWithFullStop",
                              {{F::ifSection, "1.5"}},
                              {},
                              {},
                              TErrorKind::ekConvert,
                              "'1.5' is not a valid floating point value"},
                    ErrorCase{"VoltageZeroWithComma",
                              {{F::ifVoltage, "0,0"}},
                              {},
                              {},
                              TErrorKind::ekZeroDivide,
                              kZeroDivide},
                    ErrorCase{"VoltageDoubleZeroYes",
                              {{F::ifVoltage, "00"}},
                              {true},
                              {Question(kVoltageCommaQuestion), W::SetText(F::ifVoltage, "0,0")},
                              TErrorKind::ekZeroDivide,
                              kZeroDivide},
                    ErrorCase{"VoltageDoubleZeroNo",
                              {{F::ifVoltage, "00"}},
                              {false},
                              {Question(kVoltageCommaQuestion)},
                              TErrorKind::ekZeroDivide,
                              kZeroDivide},
                    ErrorCase{"SectionZeroWithComma",
                              {{F::ifSection, "0,0"}},
                              {},
                              {},
                              TErrorKind::ekZeroDivide,
                              kZeroDivide},
                    ErrorCase{"VoltageBeyondDouble",
                              {{F::ifVoltage, "1e309"}},
                              {},
                              {},
                              TErrorKind::ekOverflow,
                              "Floating point overflow"}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

// ---- Another decimal separator --------------------------------------------------------------

TEST_F(CalculateFixture, WithAFullStopSeparatorTheCorrectionInsertsAFullStop) {
  SetDecimalSeparator(U'.');
  Set({{F::ifPower, "0.5"}, {F::ifVoltage, "0220"}, {F::ifLength, "05"}, {F::ifSection, "1.5"}});
  window.Answers = {true, true};
  Calculate(window, state);
  // 0.5 needs no correction; 0220 and 05 bring the question and take the locale's separator, so
  // the length is 0.5 and not a text that reads as 0.
  EXPECT_EQ(window.Log, (Log{Question(kVoltageCommaQuestion), W::SetText(F::ifVoltage, "0.220"),
                             Question(kLengthCommaQuestion), W::SetText(F::ifLength, "0.5")}));
  EXPECT_FALSE(state.CalcFailed);
  EXPECT_GT(state.DropVolts, 0);
}

// ---- InsertComma ----------------------------------------------------------------------------

TEST(InsertComma, PutsACommaAfterTheFirstCharacter) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"05", "0,5"}, {"0025", "0,025"}, {"0", "0,"}, {"0ф", "0,ф"}, {"05 ", "0,5 "}};
  for (const auto& [text, corrected] : cases) {
    EXPECT_EQ(InsertComma(text), corrected) << text;
  }
  SetDecimalSeparator(U'.');
  EXPECT_EQ(InsertComma("05"), "0.5");
  SetDecimalSeparator(U',');
}

}  // namespace
}  // namespace vd

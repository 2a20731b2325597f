/*
 * Runs whole calculation requests against a scripted window and compares the ordered log of what
 * the window was told, together with the state and the result texts left behind. A request that
 * succeeds logs four entries: the volts, the showing of the current, the current, the percentage.
 * The later tests stop a request at different points, from a refused input to a percentage that
 * cannot be rounded, and pin what had been written by then. Window and state come from the fixture
 * and are edited before the call.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CalcFixture.h"
#include "calc/CalculationRequest.h"
#include "calc/Messages.h"
#include "platform/number/PlatformError.h"

namespace vd {
namespace {

using F = TInputField;
using R = TResultField;
using W = TScriptedWindow;
using Log = std::vector<std::string>;

// The window receives the current with a prefix before the number, so the case tables can hold the
// bare number.
std::string Current(const std::string& number) { return std::string(kCurrentPrefix) + number; }

// ---- Display texts of whole requests --------------------------------------------------------

struct RequestCase {
  const char* name;
  bool acMode;
  // Applied over the fixture's inputs; an empty list runs those inputs as they stand.
  Edits edits;
  int material;
  TConnection connection;
  const char* precision;
  const char* volts;
  const char* current;  // nullptr: not pinned
  const char* percent;  // nullptr: not pinned
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in its
// messages instead of the bytes of the struct.
void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.name; }

class Requests : public CalcFixture, public testing::WithParamInterface<RequestCase> {};

TEST_P(Requests, WriteTheRoundedResults) {
  const RequestCase& c = GetParam();
  state.AcMode = c.acMode;
  Set(c.edits);
  window.MaterialIndex = c.material;
  window.Connection = c.connection;
  state.PrecisionText = c.precision;

  CalculationRequest(window, state);

  // Fatal, because the checks below index the log up to entry 3.
  ASSERT_EQ(window.Log.size(), 4u);
  EXPECT_EQ(window.Log[0], W::Result(R::rfVolts, c.volts));
  EXPECT_EQ(window.Log[1], W::ShowCurrent());
  // An unpinned value must still have been logged, since the size check counts its entry; its text
  // alone goes unchecked.
  if (c.current) {
    EXPECT_EQ(window.Log[2], W::Result(R::rfCurrent, Current(c.current)));
  }
  if (c.percent) {
    EXPECT_EQ(window.Log[3], W::Result(R::rfPercent, c.percent));
  }
}

constexpr auto kSingle = TConnection::ctSinglePhase;
constexpr int kCopper = 0;
constexpr int kAluminium = 1;

// The first three rows share one calculation and differ in precision: 2.4 Ω of line in series with
// a 48.4 Ω load at 220 V gives 4.3307 A, 10.3937 V and 4.7244 %, so with no decimals the
// percentage rounds up to 5. The direct-current row sets a three-phase connection to show that it
// has no effect: 0.288 Ω of line and a 0.576 Ω load at 24 V give 27.78 A and 8 V.
INSTANTIATE_TEST_SUITE_P(
    Cases, Requests,
    testing::Values(
        RequestCase{"TwoDecimals", true, {}, kCopper, kSingle, "2", "10,39", "4,33", "4,72"},
        RequestCase{"NoDecimals", true, {}, kCopper, kSingle, "0", "10", "4", "5"},
        RequestCase{"ThreeDecimals", true, {}, kCopper, kSingle, "3", "10,394", "4,331", "4,724"},
        RequestCase{"TwoPhaseNeutral",
                    true,
                    {},
                    kCopper,
                    TConnection::ctTwoPhaseNeutral,
                    "2",
                    "7,89",
                    "4,38",
                    "3,59"},
        RequestCase{"ThreePhase",
                    true,
                    {},
                    kCopper,
                    TConnection::ctThreePhase,
                    "2",
                    "5,32",
                    "4,44",
                    "2,42"},
        RequestCase{"Aluminium", true, {}, kAluminium, kSingle, "2", "15,23", "4,23", "6,92"},
        // A whole number shows no decimals.
        RequestCase{"DirectCurrent",
                    false,
                    {{F::ifVoltage, "24"}, {F::ifLength, "20"}, {F::ifSection, "2,5"}},
                    kCopper,
                    TConnection::ctThreePhase,
                    "2",
                    "8",
                    "27,78",
                    "33,33"},
        // cos φ enters as the single 0.89999997615814208984375.
        RequestCase{
            "NineDecimalsSingleCosPhi",
            true,
            {{F::ifPower, "2"}, {F::ifLength, "50"}, {F::ifSection, "2,5"}, {F::ifCosPhi, "0,9"}},
            kCopper,
            kSingle,
            "9",
            "7,040000181",
            nullptr,
            nullptr}),
    [](const testing::TestParamInfo<RequestCase>& info) { return info.param.name; });

TEST_F(CalcFixture, RefusalKeepsTheEarlierResults) {
  CalculationRequest(window, state);
  // Taken as a copy, so that the second request cannot change what it is compared with.
  const auto earlier = window.Results;
  ASSERT_TRUE(window.CurrentShown);

  // Drops the entries of the first request, so the comparison below covers the refused one alone.
  window.Log.clear();
  Set({{F::ifPower, ""}});
  CalculationRequest(window, state);

  EXPECT_TRUE(state.CalcFailed);
  // Comparing the whole log pins the order, here focus before message, and also shows that no
  // result was written and the current was not shown again.
  EXPECT_EQ(window.Log, (Log{W::Focus(F::ifPower), Refusal(kPowerRefusal)}));
  EXPECT_EQ(window.Results, earlier);
  EXPECT_TRUE(window.CurrentShown);
}

TEST_F(CalcFixture, RefusedFirstRequestLeavesTheCurrentHidden) {
  Set({{F::ifSection, "0"}});
  CalculationRequest(window, state);
  // For the cross-section the message comes before the focus, the reverse of the order for the
  // power.
  EXPECT_EQ(window.Log, (Log{Refusal(kSectionRefusal), W::Focus(F::ifSection)}));
  EXPECT_FALSE(window.CurrentShown);
}

// ---- Failures after the inputs were accepted ------------------------------------------------

struct FailureCase {
  const char* name;
  Edits edits;
  const char* precision;
  std::optional<TErrorKind> kind;  // nullopt: the request ends normally
  std::string message;             // of the error or of the box
  Log log;  // an entry ending in * matches any text that starts with the rest
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class Failures : public CalcFixture, public testing::WithParamInterface<FailureCase> {};

TEST_P(Failures, StopWhereTheyHappen) {
  const FailureCase& c = GetParam();
  Set(c.edits);
  state.PrecisionText = c.precision;
  // Recognisable texts stand in for an earlier request, so a percentage that was not overwritten
  // can be told from one that was.
  window.Results = {"earlier volts", "earlier current", "earlier percent"};

  try {
    CalculationRequest(window, state);
    // Reached when the request returned without throwing, which is right just for a row without an
    // error kind.
    EXPECT_FALSE(c.kind) << "no error";
  } catch (const EPlatformError& e) {
    // Fatal, because the next line dereferences the optional.
    ASSERT_TRUE(c.kind) << e.Message();
    EXPECT_EQ(e.Kind(), *c.kind);
    EXPECT_EQ(e.Message(), c.message);
  }
  ASSERT_EQ(window.Log.size(), c.log.size());
  for (std::size_t i = 0; i < c.log.size(); ++i) {
    const std::string& want = c.log[i];
    // Used where 18 decimals are written and the row pins just the leading digits, such as 1,9 for
    // a drop of about 1.935 V.
    if (want.ends_with('*')) {
      EXPECT_TRUE(window.Log[i].starts_with(want.substr(0, want.size() - 1))) << window.Log[i];
    } else {
      EXPECT_EQ(window.Log[i], want);
    }
  }
  EXPECT_EQ(window.Results[static_cast<int>(R::rfPercent)], "earlier percent");
}

// The power is left to the fixture. At 18 decimals the 8 V become 8 × 10^18, which still fits
// below 2^63, about 9.22 × 10^18, while the current of 27.78 A does not.
const Edits kDirect24{{F::ifVoltage, "24"}, {F::ifLength, "20"}, {F::ifSection, "2,5"}};
// 10 W at 10 V over 2,4 Ω: about 1,9 V and 0,8 A, but a drop of about 19 %.
const Edits kLowVoltage{{F::ifPower, "0,01"}, {F::ifVoltage, "10"}};

// An empty log means that the failure came before the first result was written, as with a bad
// precision text or a zero voltage. The two range rows end differently: a current out of range
// lets the error escape, while a percentage out of range, 19.35 × 10^18, ends the request normally
// with a message box.
INSTANTIATE_TEST_SUITE_P(
    Cases, Failures,
    testing::Values(
        FailureCase{"PrecisionNotAnInteger",
                    {},
                    "a",
                    TErrorKind::ekConvert,
                    "'a' is not a valid integer value",
                    {}},
        FailureCase{
            "PrecisionEmpty", {}, "", TErrorKind::ekConvert, "'' is not a valid integer value", {}},
        FailureCase{"ZeroVoltage",
                    {{F::ifVoltage, "0,0"}},
                    "2",
                    TErrorKind::ekZeroDivide,
                    "Floating point division by zero",
                    {}},
        // 27,78 A × 10^18 leaves the 64-bit range; the volts were already written.
        FailureCase{"CurrentBeyondRoundingRange",
                    kDirect24,
                    "18",
                    TErrorKind::ekInvalidOp,
                    "Invalid floating point operation",
                    {W::Result(R::rfVolts, "8"), W::ShowCurrent()}},
        FailureCase{"PercentBeyondRoundingRange",
                    kLowVoltage,
                    "18",
                    std::nullopt,
                    "",
                    {W::Result(R::rfVolts, "1,9*"), W::ShowCurrent(),
                     W::Result(R::rfCurrent, Current("0,8*")), Refusal(kPrecisionError)}}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// Shows the order inside a request: the results reach the state before the precision text is
// converted, so a bad precision spoils the display but not the calculation.
TEST_F(CalcFixture, PrecisionErrorLeavesTheCalculationPublished) {
  state.PrecisionText = "a";
  EXPECT_THROW(CalculationRequest(window, state), EPlatformError);
  EXPECT_FALSE(state.CalcFailed);
  // Compared exactly, without a tolerance: 220 / 50.8 A through 2.4 Ω.
  EXPECT_EQ(state.DropVolts, 10.393700787401576);
  EXPECT_FALSE(window.CurrentShown);
}

}  // namespace
}  // namespace vd

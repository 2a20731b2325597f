/*
 * Checks the search for the smallest listed cross-section and the longest length that keep a drop
 * within its limit. Each row fills a main window, calculates, and passes the resulting state to
 * the limit check. The trials that come back are then typed into a fresh main window, which must
 * reach identical results or the same error. Separate tests cover trials that fail and the writing
 * of lengths.
 */
#include "calc/DropSelection.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ScriptedWindow.h"
#include "calc/CalcState.h"
#include "calc/CalculationRequest.h"
#include "platform/number/DecimalSeparator.h"
#include "platform/number/PlatformError.h"

namespace vd {
namespace {

using C = TConnection;
using F = TInputField;
using V = TVerdict;
using R = TLengthReach;

// A main window's texts and choices, and what the selection must find for them.
struct SelectionCase {
  const char* name;
  const char* power;
  const char* voltage;
  const char* length;
  const char* section;
  bool ac;
  int material;
  C connection;
  const char* limit;
  // Set before any text of the row is read, so the row's own numbers have to be written with it.
  char32_t separator;
  V verdict;
  const char* smallest;  // nullptr: none of the list, the trial then being "400"
  R reach;
  const char* longest;  // for lrNone: nothing
  const char* next;     // for lrBeyondCap: nothing
};

void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }

// The window of a case after its request, with the state that request left.
struct Request {
  TScriptedWindow window;
  TCalcState state;
};

// Calculates without the display step, so the results are read unrounded from the state. An error
// from the calculation passes through to the caller.
Request RunMainWindow(const SelectionCase& c) {
  Request r;
  r.window.Input(F::ifPower) = c.power;
  r.window.Input(F::ifVoltage) = c.voltage;
  r.window.Input(F::ifLength) = c.length;
  r.window.Input(F::ifSection) = c.section;
  // Not part of the rows: all of them run with a cos φ of 1.
  r.window.Input(F::ifCosPhi) = "1";
  r.window.MaterialIndex = c.material;
  r.window.Connection = c.connection;
  r.state.AcMode = c.ac;
  Calculate(r.window, r.state);
  return r;
}

// The main window given the trial's text computes the trial's results to the last bit, or fails
// with its error; its texts are then the same function of the same numbers.
void ExpectMainWindowAgrees(const SelectionCase& c, F field, const TTrial& trial) {
  // Adds the trial's text to failure messages, since this helper runs up to three times for a row.
  SCOPED_TRACE(trial.Text);
  Request r = RunMainWindow(c);
  // Replaces just the one field, so the second calculation differs from the row's own request by
  // the trial alone.
  r.window.Input(field) = trial.Text;
  if (trial.Verdict == V::vdFailed) {
    try {
      Calculate(r.window, r.state);
      // Non-fatal and not thrown, so it does not end up in the handler below.
      ADD_FAILURE() << "the main window's request succeeded";
    } catch (const EPlatformError& error) {
      EXPECT_EQ(error.Message(), trial.Error);
    }
    // A failed trial is judged by its error text; its results are not compared.
    return;
  }
  Calculate(r.window, r.state);
  ASSERT_FALSE(r.state.CalcFailed);
  EXPECT_EQ(r.state.DropFraction, trial.Results.DropFraction);
  EXPECT_EQ(r.state.DropVolts, trial.Results.DropVolts);
  EXPECT_EQ(r.state.LineCurrent, trial.Results.LineCurrent);
}

class Selection : public testing::TestWithParam<SelectionCase> {
 protected:
  // The last row switches to a full stop, and the setting would otherwise outlive the test.
  void TearDown() override { SetDecimalSeparator(U','); }
};

TEST_P(Selection, FindsWhatTheMainWindowWouldShow) {
  const SelectionCase& c = GetParam();
  // Has to come before the window and the limit are read, because both parse their texts with it.
  SetDecimalSeparator(c.separator);
  const Request request = RunMainWindow(c);
  ASSERT_FALSE(request.state.CalcFailed);
  const std::optional<TDropLimit> limit = TDropLimit::FromText(c.limit);
  ASSERT_TRUE(limit);

  const TDropCheck check = CheckDrop(
      request.state.Inputs,
      {request.state.LineCurrent, request.state.DropVolts, request.state.DropFraction}, *limit);

  // The limit counts as kept when it is met exactly. In the row for this, 1 Ω of line and a 15 Ω
  // load give 1 / 16 = 0.0625, which is within 6,25 but exceeds 6,2499999999999999999999.
  EXPECT_EQ(check.Verdict, c.verdict);
  EXPECT_EQ(check.Section.Found, c.smallest != nullptr);
  // Under a full stop the listed 1,5 and 2,5 do not convert, so that row finds 4 although its own
  // 1.5 mm² already keeps to the limit.
  EXPECT_EQ(check.Section.Trial.Text, c.smallest ? c.smallest : "400");
  EXPECT_EQ(check.Section.Trial.Verdict, c.smallest ? V::vdWithin : V::vdExceeds);
  ExpectMainWindowAgrees(c, F::ifSection, check.Section.Trial);

  const TLongestLength& length = check.Length;
  EXPECT_EQ(length.Reach, c.reach);
  // With no fitting length there is no longest trial to look at; the next one is then the shortest
  // length, 0,1.
  if (c.reach != R::lrNone) {
    EXPECT_EQ(length.Longest.Text, c.longest);
    EXPECT_EQ(length.Longest.Verdict, V::vdWithin);
    ExpectMainWindowAgrees(c, F::ifLength, length.Longest);
  }
  if (c.reach != R::lrBeyondCap) {
    EXPECT_EQ(length.Next.Text, c.next);
    // Not tested for exceeding, because the next step may also fail outright. In the overflow row
    // 2 × 0.018 × 49936 / 1E-305 is about 1.797696E308, just above the largest double, while
    // 49935,9 still fits.
    EXPECT_NE(length.Next.Verdict, V::vdWithin);
    ExpectMainWindowAgrees(c, F::ifLength, length.Next);
  }
}

constexpr int kCu = 0;
constexpr int kAl = 1;
// The digit is not the resistance factor: single phase counts the line twice, k = 2.
constexpr C k1 = C::ctSinglePhase;

// clang-format off
const SelectionCase kCases[] = {
  // name                            power    voltage   length  section  ac     material conn  limit  sep  verdict        smallest reach          longest    next
  {"readme_example",                 "1",     "220",    "100",  "1,5",   true,  kCu, k1,                "5",    U',', V::vdWithin,  "1,5",   R::lrFound,    "106,1",   "106,2"},
  {"two_phase_neutral",              "1",     "220",    "100",  "1,5",   true,  kCu, C::ctTwoPhaseNeutral, "5", U',', V::vdWithin,  "1,5",   R::lrFound,    "141,5",   "141,6"},
  {"three_phase",                    "1",     "220",    "100",  "1,5",   true,  kCu, C::ctThreePhase,   "5",    U',', V::vdWithin,  "1,5",   R::lrFound,    "212,2",   "212,3"},
  {"aluminium_needs_2_5",            "1",     "220",    "100",  "1,5",   true,  kAl, k1,                "5",    U',', V::vdExceeds, "2,5",   R::lrFound,    "70,7",    "70,8"},
  {"dc_ignores_connection",          "1",     "24",     "20",   "2,5",   false, kCu, C::ctThreePhase,   "5",    U',', V::vdExceeds, "25",    R::lrFound,    "2,1",     "2,2"},
  {"limit_met_exactly_is_within",    "1,5",   "150",    "1",    "0,036", true,  kCu, k1,                "6,25", U',', V::vdWithin,  "1,5",   R::lrFound,    "1",       "1,1"},
  {"a_trace_below_the_limit",        "1,5",   "150",    "1",    "0,036", true,  kCu, k1,  "6,2499999999999999999999", U',', V::vdExceeds, "1,5", R::lrFound, "0,9", "1"},
  {"none_of_the_list",               "100",   "220",    "1000", "1,5",   true,  kCu, k1,                "5",    U',', V::vdExceeds, nullptr, R::lrFound,    "1",       "1,1"},
  {"even_0_1_m_exceeds",             "1",     "220",    "100",  "1,5",   true,  kCu, k1,                "0,001",U',', V::vdExceeds, nullptr, R::lrNone,     nullptr,   "0,1"},
  {"beyond_the_length_cap",          "0,001", "380",    "100",  "1,5",   true,  kCu, k1,                "5",    U',', V::vdWithin,  "1,5",   R::lrBeyondCap, "100000", nullptr},
  {"next_length_overflows",          "1",     "1E155",  "100",  "1E-305",true,  kCu, k1,                "99",   U',', V::vdWithin,  "1,5",   R::lrFound,    "49935,9", "49936"},
  {"full_stop_refuses_comma_items",  "1",     "220",    "100",  "1.5",   true,  kCu, k1,                "5",    U'.', V::vdWithin,  "4",     R::lrFound,    "106.1",   "106.2"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, Selection, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A trial hands its error back as a verdict with a text instead of throwing.
TEST(SelectionTrial, ReportsTheErrorOfItsRequest) {
  SetDecimalSeparator(U'.');
  const TDropInputs request{1, 220, 100, 1.5, 1, kCu, k1, true};
  // The limit is a whole number and reads the same under either separator, so the comma in the
  // section is what fails.
  const TTrial comma = TrySection(request, "1,5", *TDropLimit::FromText("5"));
  // Restored here because a plain test has no fixture to do it.
  SetDecimalSeparator(U',');
  EXPECT_EQ(comma.Verdict, V::vdFailed);
  EXPECT_EQ(comma.Error, "'1,5' is not a valid floating point value");

  // No conductor and a load current beyond the double range: every trial divides 0 by 0.
  const TDropInputs broken{1, 1E-200, 100, 1.5, 1, 5, k1, true};
  const TTrial failed = TryLength(broken, "10", *TDropLimit::FromText("5"));
  EXPECT_EQ(failed.Verdict, V::vdFailed);
  EXPECT_EQ(failed.Error, "Floating point division by zero");
}

// The argument counts tenths of a metre, so 1834 is 183,4 m and 1830 loses its zero decimal.
TEST(LengthText, WritesOneDecimalOnlyWhereItIsNotZero) {
  SetDecimalSeparator(U',');
  EXPECT_EQ(LengthText(1), "0,1");
  EXPECT_EQ(LengthText(1834), "183,4");
  EXPECT_EQ(LengthText(1830), "183");
  // The cap is held in metres and has to be multiplied by 10 to give tenths.
  EXPECT_EQ(LengthText(kLengthCapMetres * 10), "100000");
}

}  // namespace
}  // namespace vd

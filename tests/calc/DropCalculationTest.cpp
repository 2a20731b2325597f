/*
 * Checks the voltage drop arithmetic by itself, without a window. One table pins the intermediate
 * steps and the results to the last digit, and the same rows check that the short entry point
 * returns what the stepwise one does. A second table feeds inputs whose arithmetic breaks down and
 * expects a platform error of the right kind and text. Small builders for alternating and direct
 * current make the inputs of both tables.
 */
#include "calc/DropCalculation.h"

#include <gtest/gtest.h>

#include "platform/number/PlatformError.h"

namespace vd {
namespace {

using C = TConnection;

// An index into the materials: copper uses a resistivity of 0.018, aluminium 0.027, and an index
// outside the two gives a line without resistance, as the row with 7 shows.
constexpr int kCopper = 0;
constexpr int kAluminium = 1;
// Works as a marker because no step in the table is expected to be -1; a row that wanted that
// value would be skipped silently.
constexpr double kNoValue = -1;  // the row does not pin this step

// Power, length and cos φ are single precision and the other two are double, which shows in the
// results: 0.2f kW becomes 200.00000298023224 W, and 0.9f gives 7.040000180528433 V where an exact
// 0.9 would give 7.04.
TDropInputs Ac(float power, double voltage, float length, double section, float cosPhi,
               int material, C connection) {
  return {power, voltage, length, section, cosPhi, material, connection, true};
}

// If the three-phase connection took effect, the copper row would give 1.2 Ω instead of the
// expected 2.4 Ω.
TDropInputs Dc(float power, double voltage, float length, double section, int material) {
  // cos φ and the connection hold values that would change an AC result.
  return {power, voltage, length, section, 0.5f, material, C::ctThreePhase, false};
}

struct DropCase {
  const char* name;
  TDropInputs in;
  double watts, resistance, loadCurrent, loadImpedance;
  double lineCurrent, dropVolts, dropFraction;
};

void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class DropValues : public testing::TestWithParam<DropCase> {};

TEST_P(DropValues, EveryStepToTheLastDigit) {
  const DropCase& c = GetParam();
  const TDropSteps s = ComputeDropSteps(c.in);
  // Uses a non-fatal check, so one run reports each step that differs, labelled with its name.
  const auto expectStep = [](const char* step, double actual, double expected) {
    if (expected != kNoValue) {
      EXPECT_EQ(actual, expected) << step;
    }
  };
  expectStep("W", s.Watts, c.watts);
  expectStep("R", s.LineResistance, c.resistance);
  expectStep("I_load", s.LoadCurrent, c.loadCurrent);
  expectStep("Z_load", s.LoadImpedance, c.loadImpedance);
  expectStep("LineCurrent", s.Results.LineCurrent, c.lineCurrent);
  expectStep("DropVolts", s.Results.DropVolts, c.dropVolts);
  expectStep("DropFraction", s.Results.DropFraction, c.dropFraction);

  // The same inputs go through the short entry point, whose results must equal the stepwise ones
  // bit for bit, also in rows that pin few steps.
  const TDropResults r = ComputeDrop(c.in);
  EXPECT_EQ(r.LineCurrent, s.Results.LineCurrent);
  EXPECT_EQ(r.DropVolts, s.Results.DropVolts);
  EXPECT_EQ(r.DropFraction, s.Results.DropFraction);
}

constexpr double N = kNoValue;

// The connection sets the factor in R = k·ρ·L/S: 2 for single phase, 1.5 for two phases with
// neutral and 1 for three phases, hence 2.4, 1.8 and 1.2 Ω for the same copper line. With an
// unknown material or no connection R is 0, so the line current equals the load current and the
// drop is 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, DropValues,
    testing::Values(DropCase{"AcCopperSinglePhase",
                             Ac(1, 220, 100, 1.5, 1, kCopper, C::ctSinglePhase), 1000, 2.4,
                             4.545454545454546, 48.4, 4.330708661417323, 10.393700787401576,
                             0.04724409448818898},
                    DropCase{"DcMatchesAcSinglePhaseAtCosOne", Dc(1, 220, 100, 1.5, kCopper), 1000,
                             2.4, 4.545454545454546, 48.4, 4.330708661417323, 10.393700787401576,
                             0.04724409448818898},
                    DropCase{"TwoPhaseNeutral",
                             Ac(1, 220, 100, 1.5, 1, kCopper, C::ctTwoPhaseNeutral), N,
                             1.7999999999999998, N, N, N, N, N},
                    DropCase{"ThreePhase", Ac(1, 220, 100, 1.5, 1, kCopper, C::ctThreePhase), N,
                             1.2, N, N, N, N, N},
                    DropCase{"Aluminium", Ac(1, 220, 100, 1.5, 1, kAluminium, C::ctSinglePhase), N,
                             3.6, N, N, N, N, N},
                    DropCase{"DcCopper24Volts", Dc(1, 24, 20, 2.5, kCopper), N, 0.288, N, N,
                             27.777777777777775, 7.999999999999998, 0.33333333333333326},
                    DropCase{"SingleCosPhi", Ac(2, 220, 50, 2.5, 0.9f, kCopper, C::ctSinglePhase),
                             N, N, N, N, N, 7.040000180528433, N},
                    DropCase{"SinglePower", Ac(0.2f, 220, 100, 1.5, 1, kCopper, C::ctSinglePhase),
                             200.00000298023224, N, N, N, N, N, N},
                    DropCase{"UnknownMaterial", Ac(1, 220, 100, 1.5, 1, 7, C::ctSinglePhase), N, 0,
                             N, 48.4, 4.545454545454546, 0, 0},
                    DropCase{"NoConnection", Ac(1, 220, 100, 1.5, 1, kCopper, C::ctNone), N, 0, N,
                             48.4, 4.545454545454546, 0, 0},
                    // With no connection the cross-section is never divided by, so 0 passes.
                    DropCase{"NoConnectionZeroSection", Ac(1, 220, 100, 0, 1, kCopper, C::ctNone),
                             N, 0, N, 48.4, 4.545454545454546, 0, 0}),
    [](const testing::TestParamInfo<DropCase>& info) { return info.param.name; });

struct ErrorCase {
  const char* name;
  TDropInputs in;
  TErrorKind kind;
  const char* message;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class DropErrors : public testing::TestWithParam<ErrorCase> {};

// Kind and text are both checked, because zero divided by zero and a plain division by zero are
// told apart.
TEST_P(DropErrors, RaisesThePlatformError) {
  const ErrorCase& c = GetParam();
  try {
    ComputeDrop(c.in);
    // Returns from the test rather than throwing, so the handler below cannot mistake it for the
    // expected error.
    FAIL() << "no error";
  } catch (const EPlatformError& e) {
    EXPECT_EQ(e.Kind(), c.kind);
    EXPECT_EQ(e.Message(), c.message);
  }
}

constexpr const char* kZeroDivide = "Floating point division by zero";
constexpr const char* kInvalidOp = "Invalid floating point operation";
constexpr const char* kOverflow = "Floating point overflow";

// A zero cross-section usually divides a nonzero product by zero. In the row with material 2 the
// resistivity is 0, so the division is 0 / 0 and the error is an invalid operation instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, DropErrors,
    testing::Values(ErrorCase{"ZeroVoltage", Ac(1, 0, 100, 1.5, 1, kCopper, C::ctSinglePhase),
                              TErrorKind::ekZeroDivide, kZeroDivide},
                    ErrorCase{"ZeroVoltageDc", Dc(1, 0, 100, 1.5, kCopper),
                              TErrorKind::ekZeroDivide, kZeroDivide},
                    ErrorCase{"ZeroSection", Ac(1, 220, 100, 0, 1, kCopper, C::ctThreePhase),
                              TErrorKind::ekZeroDivide, kZeroDivide},
                    ErrorCase{"ZeroSectionDc", Dc(1, 220, 100, 0, kAluminium),
                              TErrorKind::ekZeroDivide, kZeroDivide},
                    ErrorCase{"ZeroSectionNoResistivity",
                              Ac(1, 220, 100, 0, 1, 2, C::ctSinglePhase), TErrorKind::ekInvalidOp,
                              kInvalidOp},
                    // A negative length passes the validation: R = 2 L ρ / ρ = -1000 = -Z_load.
                    ErrorCase{"ResistancesCancel", Dc(1, 1000, -500, 0.018, kCopper),
                              TErrorKind::ekZeroDivide, kZeroDivide},
                    // Z_load = U² / 1000 P is beyond the double range.
                    ErrorCase{"LoadImpedanceOverflows", Dc(1, 1e300, 100, 1.5, kCopper),
                              TErrorKind::ekOverflow, kOverflow}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

}  // namespace
}  // namespace vd

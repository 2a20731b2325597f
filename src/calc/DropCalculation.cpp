#include "calc/DropCalculation.h"

#include "platform/number/FloatMath.h"

namespace vd {

namespace {

// Ω·mm²/m; each the double nearest to the handbook value.
constexpr double kCopperResistivity = 0.018;
constexpr double kAluminiumResistivity = 0.027;

double Resistivity(int materialIndex) {
  switch (materialIndex) {
    case 0:
      return kCopperResistivity;
    case 1:
      return kAluminiumResistivity;
    default:
      return 0;
  }
}

// ((k × L) × ρ) / S as one extended expression, left to right: rounding k × L or the product to
// double first would change the last digit of R.
double LineResistance(const TDropInputs& in, double rho) {
  const TConnection connection = in.AcMode ? in.Connection : TConnection::ctSinglePhase;
  switch (connection) {
    case TConnection::ctSinglePhase:
      return StoreDouble(Divide((Extended{2} * in.Length) * rho, in.Section));
    case TConnection::ctTwoPhaseNeutral:
      return StoreDouble(Divide((Extended{1.5} * in.Length) * rho, in.Section));
    case TConnection::ctThreePhase:
      return StoreDouble(Divide(Extended{in.Length} * rho, in.Section));
    case TConnection::ctNone:
      break;
  }
  return 0;
}

}  // namespace

TDropSteps ComputeDropSteps(const TDropInputs& in) {
  TDropSteps s;
  s.Watts = StoreDouble(Extended{in.Power} * 1000);
  s.Resistivity = Resistivity(in.MaterialIndex);
  s.CosPhi = in.AcMode ? StoreDouble(in.CosPhi) : 1.0;
  s.LineResistance = LineResistance(in, s.Resistivity);
  s.LoadCurrent = StoreDouble(Divide(s.Watts, Extended{in.Voltage} * s.CosPhi));
  s.LoadImpedance = StoreDouble(Divide(in.Voltage, s.LoadCurrent));

  TDropResults& out = s.Results;
  out.LineCurrent = StoreDouble(Divide(in.Voltage, Extended{s.LineResistance} + s.LoadImpedance));
  out.DropVolts = StoreDouble(Extended{out.LineCurrent} * s.LineResistance);
  out.DropFraction = StoreDouble(Divide(out.DropVolts, in.Voltage));
  return s;
}

TDropResults ComputeDrop(const TDropInputs& inputs) { return ComputeDropSteps(inputs).Results; }

}  // namespace vd

#pragma once

namespace vd {

// How the load is connected; ctNone never comes from the window (one radio button is always
// checked) but the core still defines it: the line resistance is then 0.
enum class TConnection { ctSinglePhase, ctTwoPhaseNeutral, ctThreePhase, ctNone };

// One calculation request, every value already accepted by the validation.
struct TDropInputs {
  float Power = 0;        // kW, a Single as the numeric edit delivers it
  double Voltage = 0;     // V
  float Length = 0;       // m
  double Section = 0;     // mm²
  float CosPhi = 0;       // AC only
  int MaterialIndex = 0;  // 0 copper, 1 aluminium, other: resistivity 0
  TConnection Connection = TConnection::ctSinglePhase;  // AC only
  bool AcMode = true;
};

struct TDropResults {
  double LineCurrent = 0;   // A
  double DropVolts = 0;     // V
  double DropFraction = 0;  // drop / network voltage
};

// The nine steps of the voltage-drop calculation, each evaluated in extended precision and
// stored once as double. Throws EPlatformError for a division by zero, 0/0 or an overflow.
TDropResults ComputeDrop(const TDropInputs& inputs);

}  // namespace vd

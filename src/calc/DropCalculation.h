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

// Every stored step of one calculation, for callers that need the intermediate values.
struct TDropSteps {
  double Watts = 0;           // step 1
  double Resistivity = 0;     // step 2, Ω·mm²/m
  double CosPhi = 0;          // step 3
  double LineResistance = 0;  // step 4, Ω
  double LoadCurrent = 0;     // step 5, A
  double LoadImpedance = 0;   // step 6, Ω
  TDropResults Results;       // steps 7 to 9
};

TDropSteps ComputeDropSteps(const TDropInputs& inputs);

// The nine steps of the voltage-drop calculation, each evaluated in extended precision and
// stored once as double. Throws EPlatformError for a division by zero, 0/0 or an overflow.
TDropResults ComputeDrop(const TDropInputs& inputs);

}  // namespace vd

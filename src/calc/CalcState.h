#pragma once

#include <string>

#include "calc/DropCalculation.h"

namespace vd {

// The program-wide state that a calculation request reads and writes. The main window owns the
// one instance.
struct TCalcState {
  bool AcMode = false;      // True from the main window's first showing while it is set for AC
  bool CalcFailed = false;  // the last request stopped at a refused input
  double LineCurrent = 0;
  double DropVolts = 0;
  double DropFraction = 0;
  // The accepted inputs of the last request that completed its calculation, for the windows
  // that work on from them.
  TDropInputs Inputs;
  std::string PrecisionText;  // number of decimals as text, normally one digit
};

}  // namespace vd

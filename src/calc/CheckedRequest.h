#pragma once

#include <string>

#include "calc/DropCalculation.h"

namespace vd {

// A completed request of the main window: its input texts as they stood when it ended (after any
// missing-comma correction), the values it accepted, its results and the number of decimals.
struct TCheckedRequest {
  TDropInputs Inputs;
  TDropResults Results;
  std::string PowerText;
  std::string VoltageText;
  std::string LengthText;
  std::string SectionText;
  std::string CosPhiText;
  std::string PrecisionText;
};

}  // namespace vd

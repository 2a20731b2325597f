#include "table/compute/DropSum.h"

#include "calc/CalculationRequest.h"
#include "calc/Messages.h"
#include "platform/number/Extended.h"
#include "platform/number/FloatMath.h"
#include "platform/number/PlatformError.h"

namespace vd {

double AddDrop(double above, double own) { return StoreDouble(Extended{above} + Extended{own}); }

std::string PercentText(double fraction, const std::string& precisionText, TNumberFormat format) {
  try {
    return DisplayText(DropPercent(fraction), precisionText, format);
  } catch (const EPlatformError&) {
    return std::string(kPrecisionError);
  }
}

}  // namespace vd

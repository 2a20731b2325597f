#include "table/output/TableModelLine.h"

#include "platform/number/NumberText.h"

namespace vd {

std::string TableModelLine(TNumberFormat format) {
  return "Модель: линия — сопротивление R = k·ρ·L/S, включённое последовательно с нагрузкой; "
         "k = 2 (1ф и постоянный ток), " +
         FloatToStr(1.5, format) + " (2ф+N), 1 (3ф); ρ меди " + FloatToStr(0.018, format) +
         ", алюминия " + FloatToStr(0.027, format) + " Ом·мм²/м";
}

}  // namespace vd

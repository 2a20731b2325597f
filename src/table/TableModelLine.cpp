#include "table/TableModelLine.h"

#include "platform/number/DecimalSeparatorScope.h"
#include "platform/number/NumberText.h"

namespace vd {

std::string TableModelLine() {
  // A table's numbers are written with the comma, whatever the user's separator.
  const DecimalSeparatorScope separator(U',');
  return "Модель: линия — сопротивление R = k·ρ·L/S, включённое последовательно с нагрузкой; "
         "k = 2 (1ф и постоянный ток), " +
         FloatToStr(1.5) + " (2ф+N), 1 (3ф); ρ меди " + FloatToStr(0.018) + ", алюминия " +
         FloatToStr(0.027) + " Ом·мм²/м";
}

}  // namespace vd

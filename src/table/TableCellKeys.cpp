#include "table/TableCellKeys.h"

#include "entry/KeyRules.h"
#include "platform/number/DecimalSeparatorScope.h"

namespace vd {

unsigned char TableCellKey(TTableColumn column, unsigned char key, std::string_view text) {
  const DecimalSeparatorScope separator(U',');
  switch (column) {
    case TTableColumn::tcPower:
    case TTableColumn::tcLength:
    case TTableColumn::tcCosPhi:
      return MoshKeyPress(NumericKeyFilter(key, text)).key;
    case TTableColumn::tcVoltage:
    case TTableColumn::tcSection:
      return VoltageKeyPress(key, text).key;
    case TTableColumn::tcLimit:
      return ComboNumberKeyFilter(key, text);
    default:
      return key;
  }
}

}  // namespace vd

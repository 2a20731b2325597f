#include "table/TableCellKeys.h"

#include "entry/KeyRules.h"
#include "platform/number/DecimalSeparatorScope.h"

namespace vd {

namespace {

// The main window's numeric edits pass a key through their own filter, then their handler.
unsigned char NumericEditKey(unsigned char key, std::string_view text) {
  return MoshKeyPress(NumericKeyFilter(key, text)).key;
}

// Its drop-down number boxes take the handler of the boxes alone.
unsigned char NumberBoxKey(unsigned char key, std::string_view text) {
  return VoltageKeyPress(key, text).key;
}

unsigned char PowerKey(unsigned char key, std::string_view text) {
  return NumericEditKey(key, text);
}

unsigned char LengthKey(unsigned char key, std::string_view text) {
  return NumericEditKey(key, text);
}

unsigned char CosPhiKey(unsigned char key, std::string_view text) {
  return NumericEditKey(key, text);
}

unsigned char VoltageKey(unsigned char key, std::string_view text) {
  return NumberBoxKey(key, text);
}

unsigned char SectionKey(unsigned char key, std::string_view text) {
  return NumberBoxKey(key, text);
}

}  // namespace

unsigned char TableCellKey(TTableColumn column, unsigned char key, std::string_view text) {
  const DecimalSeparatorScope separator(U',');
  switch (column) {
    case TTableColumn::tcPower:
      return PowerKey(key, text);
    case TTableColumn::tcLength:
      return LengthKey(key, text);
    case TTableColumn::tcCosPhi:
      return CosPhiKey(key, text);
    case TTableColumn::tcVoltage:
      return VoltageKey(key, text);
    case TTableColumn::tcSection:
      return SectionKey(key, text);
    case TTableColumn::tcLimit:
      return AllowedDropKey(key, text);
    default:
      return key;
  }
}

unsigned char AllowedDropKey(unsigned char key, std::string_view text) {
  const DecimalSeparatorScope separator(U',');
  return ComboNumberKeyFilter(key, text);
}

}  // namespace vd

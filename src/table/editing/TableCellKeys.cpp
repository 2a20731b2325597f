#include "table/editing/TableCellKeys.h"

#include "entry/KeyRules.h"

namespace vd {

namespace {

// The main window's numeric edits pass a key through their own filter, then their handler.
unsigned char NumericEditKey(unsigned char key, std::string_view text, TNumberFormat format) {
  return MoshKeyPress(NumericKeyFilter(key, text, format)).key;
}

// Its drop-down number boxes take the handler of the boxes alone.
unsigned char NumberBoxKey(unsigned char key, std::string_view text, TNumberFormat format) {
  return VoltageKeyPress(key, text, format).key;
}

unsigned char PowerKey(unsigned char key, std::string_view text, TNumberFormat format) {
  return NumericEditKey(key, text, format);
}

unsigned char LengthKey(unsigned char key, std::string_view text, TNumberFormat format) {
  return NumericEditKey(key, text, format);
}

unsigned char CosPhiKey(unsigned char key, std::string_view text, TNumberFormat format) {
  return NumericEditKey(key, text, format);
}

unsigned char VoltageKey(unsigned char key, std::string_view text, TNumberFormat format) {
  return NumberBoxKey(key, text, format);
}

unsigned char SectionKey(unsigned char key, std::string_view text, TNumberFormat format) {
  return NumberBoxKey(key, text, format);
}

// The medium's temperature: the numeric edit's filter, which takes a minus into an empty text
// only, with no separator, as the temperature is a whole number.
unsigned char AmbientKey(unsigned char key, std::string_view text, TNumberFormat format) {
  if (key == SeparatorKey(format)) return 0;
  return NumericKeyFilter(key, text, format);
}

// The correction factor and the device's rating have no sign, as cos φ.
unsigned char UnsignedNumberKey(unsigned char key, std::string_view text, TNumberFormat format) {
  return NumericEditKey(key, text, format);
}

}  // namespace

unsigned char TableCellKey(TTableColumn column, unsigned char key, std::string_view text,
                           TNumberFormat format) {
  switch (column) {
    case TTableColumn::tcPower:
      return PowerKey(key, text, format);
    case TTableColumn::tcLength:
      return LengthKey(key, text, format);
    case TTableColumn::tcCosPhi:
    // Кс is a factor up to 1, typed as cos φ is.
    case TTableColumn::tcDemandFactor:
      return CosPhiKey(key, text, format);
    case TTableColumn::tcVoltage:
      return VoltageKey(key, text, format);
    case TTableColumn::tcSection:
      return SectionKey(key, text, format);
    case TTableColumn::tcLimit:
      return AllowedDropKey(key, text, format);
    case TTableColumn::tcAmbient:
      return AmbientKey(key, text, format);
    case TTableColumn::tcDerating:
    case TTableColumn::tcDevice:
      return UnsignedNumberKey(key, text, format);
    default:
      return key;
  }
}

unsigned char AllowedDropKey(unsigned char key, std::string_view text, TNumberFormat format) {
  return ComboNumberKeyFilter(key, text, format);
}

}  // namespace vd

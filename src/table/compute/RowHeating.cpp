#include "table/compute/RowHeating.h"

#include "calc/CrossSections.h"
#include "sizing/HeatingInputs.h"
#include "table/TableMessages.h"
#include "table/compute/RowWords.h"

namespace vd {

namespace {

TRowHeatingTexts Fault(TTableColumn column, std::string_view message) {
  TRowHeatingTexts texts;
  texts.FaultColumn = column;
  texts.Fault = std::string(message);
  return texts;
}

}  // namespace

THeatingCheck CheckOwnSection(double currentAmperes, std::size_t sectionIndex,
                              std::string_view sectionText, const THeatingConditions& conditions,
                              const std::string& precisionText, TNumberFormat format) {
  THeatingCheck check =
      CheckHeating(currentAmperes, sectionIndex, conditions, precisionText, format);
  if (sectionIndex >= kCrossSections.size() && check.Verdict == THeatingVerdict::hvExceeds) {
    check.Reason = "нет допустимого тока для " + std::string(sectionText) +
                   " мм², такого сечения нет в табл. " +
                   std::string(NormTableNumber(conditions.Material, conditions.Laying));
  }
  return check;
}

TRowHeatingTexts ReadRowHeating(const TSectionRow& row, TConductorMaterial material,
                                std::optional<TLaying> defaultLaying,
                                std::optional<int> defaultAmbientC, TNumberFormat format) {
  using C = TTableColumn;
  THeatingConditions conditions;
  conditions.Material = material;
  std::optional<TLaying> laying = defaultLaying;
  if (const std::string& text = row.Text(C::tcLaying); !text.empty()) {
    laying = ReadLaying(text);
    if (!laying) return Fault(C::tcLaying, kUnknownLaying);
  }
  conditions.AmbientC = defaultAmbientC;
  if (const std::string& text = row.Text(C::tcAmbient); !text.empty()) {
    conditions.AmbientC = ReadAmbientC(text);
    if (!conditions.AmbientC) return Fault(C::tcAmbient, kBadAmbient);
  }
  if (const std::string& text = row.Text(C::tcDerating); !text.empty()) {
    const std::optional<TExactDecimal> factor = ReadDerating(text, format);
    if (!factor) return Fault(C::tcDerating, kBadDerating);
    conditions.Derating = *factor;
  }
  if (const std::string& text = row.Text(C::tcDevice); !text.empty()) {
    conditions.Device = ReadDevice(text, format);
    if (!conditions.Device) return Fault(C::tcDevice, kBadDevice);
  }
  TRowHeatingTexts texts;
  if (laying) {
    conditions.Laying = *laying;
    texts.Conditions = conditions;
  }
  return texts;
}

}  // namespace vd

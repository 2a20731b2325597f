#include "sizing/CheckHeatingTexts.h"

#include <string_view>
#include <utility>
#include <vector>

#include "calc/DropCheckTexts.h"
#include "calc/DropReport.h"
#include "sizing/ExactDecimal.h"
#include "sizing/HeatingTexts.h"

namespace vd {

namespace {

constexpr const char* kSectionCaption = "Наименьшее сечение:";
constexpr const char* kDropAloneCaption = "Наименьшее сечение по потере (нагрев не проверен):";
// The shared lines open with their subject, which the window's captions already say.
constexpr std::string_view kHeatingLead = "нагрев: ";

std::string WithoutLead(std::string text, std::string_view lead) {
  if (text.starts_with(lead)) text.erase(0, lead.size());
  return text;
}

std::string NotCheckedText(const THeatingEntry& entry) {
  if (!entry.Laying) return WithoutLead(std::string(kHeatingNotCheckedLineText), "нагрев ");
  return std::string(kHeatingNotCheckedText) + ": материал не выбран";
}

// A section typed that the list lacks has no figure in any table.
std::string UnlistedSectionText(const TCheckedRequest& request, TNumberFormat format) {
  return "ток " + AmperesText(request.Results.LineCurrent, request.PrecisionText, format) +
         " А — " + std::string(kHeatingExceedsText) + ": нет допустимого тока для " +
         request.SectionText + " мм² (сечения нет в таблицах)";
}

// What the heating was checked under, as the inputs say it.
std::string HeatingInputsLine(const THeatingEntry& entry, TNumberFormat format) {
  if (!entry.Laying) return "Прокладка: не указана";
  const std::string ambient =
      entry.AmbientC ? TemperatureText(*entry.AmbientC) : std::string("по таблице");
  const std::string device =
      entry.Device ? DeviceText(*entry.Device, format) + " А" : std::string("по току");
  return "Прокладка: " + std::string(LayingNames(*entry.Laying).Russian) +
         "; температура среды: " + ambient +
         "; поправочный коэффициент: " + ExactDecimalText(entry.Derating, format) +
         "; аппарат защиты: " + device;
}

}  // namespace

std::string HeatingLineText(const TCheckWithHeating& check, const TCheckedRequest& request,
                            const THeatingEntry& entry, TNumberFormat format) {
  if (!check.Heating) return NotCheckedText(entry);
  const THeatingSelection& heating = *check.Heating;
  if (!heating.OwnIndex) return UnlistedSectionText(request, format);
  return WithoutLead(HeatingCheckText(heating.Own, request.Results.LineCurrent,
                                      *HeatingConditions(entry, request.Inputs.MaterialIndex),
                                      request.PrecisionText, format),
                     kHeatingLead);
}

std::optional<bool> HeatingWithin(const TCheckWithHeating& check) {
  if (!check.Heating) return std::nullopt;
  return check.Heating->OwnIndex && check.Heating->Own.Verdict == THeatingVerdict::hvWithin;
}

std::string SmallestSectionCaption(bool heatingChecked) {
  return heatingChecked ? kSectionCaption : kDropAloneCaption;
}

// The first section that both allow is no section at all where the drop needs one past the
// laying's last figure.
std::string CheckedSectionText(const TCheckWithHeating& check, const std::string& precisionText,
                               const TDropLimit& limit, TNumberFormat format) {
  if (!check.Heating) return SmallestSectionText(check.Drop.Section, precisionText, limit, format);
  const THeatingSelection& heating = *check.Heating;
  std::string text = SectionChoiceText(heating.ByDrop, heating.ByHeating, heating.Chosen);
  if (!heating.Chosen) return text;
  return text + "; " + SectionText(heating.Chosen) + ": " +
         TrialText(heating.ChosenTrial, precisionText, limit, format);
}

std::string HeatingCheckReport(const TCheckedRequest& request, const TDropLimit& limit,
                               const TCheckWithHeating& check, const THeatingEntry& entry,
                               TNumberFormat format) {
  std::vector<std::string> lines = RequestReportLines(request, format);
  lines.push_back(LimitReportLine(request, limit, check.Drop, format));
  lines.push_back(HeatingInputsLine(entry, format));
  lines.push_back("Нагрев: " + HeatingLineText(check, request, entry, format));
  lines.push_back(SmallestSectionCaption(check.Heating.has_value()) + " " +
                  CheckedSectionText(check, request.PrecisionText, limit, format));
  for (std::string& line : LengthReportLines(request, limit, check.Drop, format)) {
    lines.push_back(std::move(line));
  }
  return ReportOfLines(lines);
}

}  // namespace vd

#include "sizing/HeatingEntry.h"

#include <array>

#include "platform/text/WordKey.h"
#include "sizing/HeatingInputs.h"

namespace vd {

namespace {

constexpr const char* kAmbientRefusal =
    "Температура среды должна быть целым числом от −5 до +50 °C (пусто: по таблице)";
constexpr const char* kDeratingRefusal =
    "Поправочный коэффициент должен быть больше 0 и не больше 1 (пусто: 1)";
constexpr const char* kDeviceRefusal =
    "Ток аппарата защиты должен быть положительным числом ампер (пусто: по току)";
constexpr const char* kLayingRefusal = "Прокладка должна быть одной из предложенных в списке";

}  // namespace

std::string& HeatingTextOf(THeatingTexts& texts, THeatingField field) {
  switch (field) {
    case THeatingField::hfLaying:
      break;
    case THeatingField::hfAmbient:
      return texts.AmbientC;
    case THeatingField::hfDerating:
      return texts.Derating;
    case THeatingField::hfDevice:
      return texts.Device;
  }
  return texts.Laying;
}

std::optional<TLaying> LayingOfName(std::string_view russianName) {
  const std::string key = WordKey(russianName);
  for (const TLaying laying : kLayings) {
    if (WordKey(LayingNames(laying).Russian) == key) return laying;
  }
  return std::nullopt;
}

std::optional<std::string> HeatingTextRefusal(THeatingField field, std::string_view text,
                                              TNumberFormat format) {
  if (text.empty()) return std::nullopt;
  switch (field) {
    case THeatingField::hfLaying:
      if (LayingOfName(text)) return std::nullopt;
      return kLayingRefusal;
    case THeatingField::hfAmbient:
      if (ReadAmbientC(text)) return std::nullopt;
      return kAmbientRefusal;
    case THeatingField::hfDerating:
      if (ReadDerating(text, format)) return std::nullopt;
      return kDeratingRefusal;
    case THeatingField::hfDevice:
      if (ReadDevice(text, format)) return std::nullopt;
      return kDeviceRefusal;
  }
  return std::nullopt;
}

std::optional<THeatingEntry> ReadHeatingTexts(const THeatingTexts& texts, TNumberFormat format) {
  const std::array<std::pair<THeatingField, const std::string*>, 4> fields = {{
      {THeatingField::hfLaying, &texts.Laying},
      {THeatingField::hfAmbient, &texts.AmbientC},
      {THeatingField::hfDerating, &texts.Derating},
      {THeatingField::hfDevice, &texts.Device},
  }};
  for (const auto& [field, text] : fields) {
    if (HeatingTextRefusal(field, *text, format)) return std::nullopt;
  }
  THeatingEntry entry;
  entry.Laying = LayingOfName(texts.Laying);
  if (!texts.AmbientC.empty()) entry.AmbientC = ReadAmbientC(texts.AmbientC);
  if (!texts.Derating.empty()) entry.Derating = *ReadDerating(texts.Derating, format);
  if (!texts.Device.empty()) entry.Device = ReadDevice(texts.Device, format);
  return entry;
}

THeatingTexts StoredHeatingTexts(TNumberFormat format) {
  std::optional<THeatingTexts> texts = LoadHeatingTexts();
  if (!texts || !ReadHeatingTexts(*texts, format)) return {};
  return *texts;
}

std::optional<THeatingConditions> HeatingConditions(const THeatingEntry& entry, int materialIndex) {
  if (!entry.Laying || (materialIndex != 0 && materialIndex != 1)) return std::nullopt;
  THeatingConditions conditions;
  conditions.Material =
      materialIndex == 0 ? TConductorMaterial::cmCopper : TConductorMaterial::cmAluminium;
  conditions.Laying = *entry.Laying;
  conditions.AmbientC = entry.AmbientC;
  conditions.Derating = entry.Derating;
  conditions.Device = entry.Device;
  return conditions;
}

}  // namespace vd

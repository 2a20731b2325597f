#include "sizing/HeatingEntry.h"

#include <array>
#include <cstdint>

namespace vd {

namespace {

// The table of sections takes the same range (table 1.3.3's columns).
constexpr int kLowestAmbientC = -5;
constexpr int kHighestAmbientC = 50;
// More digits than a temperature in range ever needs: no overflow while reading.
constexpr std::size_t kAmbientDigits = 3;
constexpr const char* kAmbientRefusal =
    "Температура среды должна быть целым числом от −5 до +50 °C (пусто: по таблице)";
constexpr const char* kDeratingRefusal =
    "Поправочный коэффициент должен быть больше 0 и не больше 1 (пусто: 1)";
constexpr const char* kDeviceRefusal =
    "Ток аппарата защиты должен быть положительным числом ампер (пусто: по току)";
constexpr const char* kLayingRefusal = "Прокладка должна быть одной из предложенных в списке";

// The number rule has no sign: a medium temperature alone may take one leading minus, the
// hyphen-minus only, as the table reads it (the minus sign has no byte in the file's code page).
std::optional<int> ReadAmbient(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  if (text.empty() || text.size() > kAmbientDigits) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (negative) value = -value;
  if (value < kLowestAmbientC || value > kHighestAmbientC) return std::nullopt;
  return value;
}

// 0 < k ≤ 1, exactly: Units ≤ 10^Scale.
bool IsDerating(const TExactDecimal& k) {
  if (k.Units <= 0) return false;
  std::int64_t one = 1;
  for (int i = 0; i < k.Scale; ++i) {
    // Past 10^18 no Units the reader holds reaches one.
    if (one > INT64_MAX / 10) return true;
    one *= 10;
  }
  return k.Units <= one;
}

std::optional<TExactDecimal> ReadDerating(std::string_view text, TNumberFormat format) {
  const std::optional<TExactDecimal> k = ReadExactDecimal(text, format);
  if (!k || !IsDerating(*k)) return std::nullopt;
  return k;
}

std::optional<TExactDecimal> ReadDevice(std::string_view text, TNumberFormat format) {
  const std::optional<TExactDecimal> device = ReadExactDecimal(text, format);
  if (!device || device->Units <= 0) return std::nullopt;
  return device;
}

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
  for (const TLaying laying : kLayings) {
    if (LayingNames(laying).Russian == russianName) return laying;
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
      if (ReadAmbient(text)) return std::nullopt;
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
  if (!texts.AmbientC.empty()) entry.AmbientC = ReadAmbient(texts.AmbientC);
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

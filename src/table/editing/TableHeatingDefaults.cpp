#include "table/editing/TableHeatingDefaults.h"

#include "platform/text/WordKey.h"
#include "sizing/HeatingInputs.h"
#include "sizing/HeatingRule.h"

namespace vd {

std::vector<std::string_view> DefaultLayingItems() {
  std::vector<std::string_view> items{kNoLayingItem};
  for (const TLaying laying : kLayings) items.push_back(LayingNames(laying).Russian);
  return items;
}

int DefaultLayingItem(std::optional<TLaying> laying) noexcept {
  if (!laying) return 0;
  for (std::size_t i = 0; i < kLayings.size(); ++i) {
    if (kLayings[i] == *laying) return static_cast<int>(i) + 1;
  }
  return 0;
}

std::optional<TLaying> DefaultLayingOfItem(int item) noexcept {
  if (item < 1 || item > static_cast<int>(kLayings.size())) return std::nullopt;
  return kLayings[static_cast<std::size_t>(item - 1)];
}

std::string DefaultLayingText(std::optional<TLaying> laying) {
  return laying ? std::string(LayingNames(*laying).Russian) : std::string();
}

std::string DefaultAmbientText(std::optional<int> ambientC) {
  return ambientC ? std::to_string(*ambientC) : std::string();
}

TDefaultAmbient ReadDefaultAmbient(std::string_view text) {
  const std::string_view typed = Trimmed(text);
  if (typed.empty()) return {true, std::nullopt};
  const std::optional<int> degrees = ReadAmbientC(typed);
  return {degrees.has_value(), degrees};
}

}  // namespace vd

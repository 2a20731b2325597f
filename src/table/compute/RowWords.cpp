#include "table/compute/RowWords.h"

#include <array>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/text/WordKey.h"
#include "sizing/HeatingRule.h"

namespace vd {

namespace {

template <class T>
std::optional<T> Lookup(std::string_view text,
                        std::initializer_list<std::pair<std::string_view, T>> words) {
  const std::string key = WordKey(text);
  for (const auto& [word, value] : words) {
    if (key == WordKey(word)) return value;
  }
  return std::nullopt;
}

}  // namespace

std::optional<bool> ReadKind(std::string_view text) {
  return Lookup<bool>(text, {{"~", true},
                             {"переменный", true},
                             {"AC", true},
                             {"=", false},
                             {"постоянный", false},
                             {"DC", false}});
}

std::optional<TConnection> ReadConnection(std::string_view text) {
  using C = TConnection;
  return Lookup<C>(text, {{"1ф", C::ctSinglePhase},
                          {"1ph", C::ctSinglePhase},
                          {"2ф+N", C::ctTwoPhaseNeutral},
                          {"2ph+N", C::ctTwoPhaseNeutral},
                          {"3ф", C::ctThreePhase},
                          {"3ph", C::ctThreePhase}});
}

std::optional<int> ReadMaterial(std::string_view text) {
  return Lookup<int>(text, {{"медь", 0}, {"Cu", 0}, {"алюминий", 1}, {"Al", 1}});
}

std::optional<TLaying> ReadLaying(std::string_view text) {
  // Both names of every laying, keyed once: a table may hold a laying in each of many rows.
  static const std::array<std::array<std::string, 2>, kLayings.size()> kKeys = [] {
    std::array<std::array<std::string, 2>, kLayings.size()> keys;
    for (std::size_t i = 0; i < kLayings.size(); ++i) {
      const TLayingNames& names = LayingNames(kLayings[i]);
      keys[i] = {WordKey(names.Russian), WordKey(names.English)};
    }
    return keys;
  }();
  const std::string key = WordKey(text);
  for (std::size_t i = 0; i < kLayings.size(); ++i) {
    if (key == kKeys[i][0] || key == kKeys[i][1]) return kLayings[i];
  }
  return std::nullopt;
}

}  // namespace vd

#include "table/compute/RowWords.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "table/compute/WordKey.h"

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

}  // namespace vd

#include "calc/ConnectionButtons.h"

#include <array>
#include <utility>

namespace vd {

namespace {

constexpr std::array<std::pair<TConnection, std::string_view>, 3> kButtons = {{
    {TConnection::ctSinglePhase, "RadioButton1"},
    {TConnection::ctTwoPhaseNeutral, "RadioButton3"},
    {TConnection::ctThreePhase, "RadioButton2"},
}};

}  // namespace

std::string_view ConnectionButton(TConnection connection) {
  for (const auto& [standsFor, button] : kButtons) {
    if (standsFor == connection) return button;
  }
  return {};
}

TConnection ButtonConnection(std::string_view button) {
  for (const auto& [standsFor, name] : kButtons) {
    if (name == button) return standsFor;
  }
  return TConnection::ctNone;
}

}  // namespace vd

#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "ScriptedWindow.h"
#include "calc/CalcState.h"
#include "platform/number/DecimalSeparator.h"

namespace vd {

using Edit = std::pair<TInputField, std::string>;
using Edits = std::vector<Edit>;

// An AC window holding a valid request: 1 kW, 220 V, 100 m, 1,5 mm², cos φ 1, copper,
// single-phase; two decimals; a comma as the separator whatever the machine's locale.
class CalcFixture : public testing::Test {
 protected:
  void SetUp() override {
    SetDecimalSeparator(U',');
    Set({{TInputField::ifPower, "1"},
         {TInputField::ifVoltage, "220"},
         {TInputField::ifLength, "100"},
         {TInputField::ifSection, "1,5"},
         {TInputField::ifCosPhi, "1"}});
    state.AcMode = true;
    state.PrecisionText = "2";
  }
  void TearDown() override { SetDecimalSeparator(U','); }

  void Set(const Edits& edits) {
    for (const auto& [field, text] : edits) window.Input(field) = text;
  }

  TScriptedWindow window;
  TCalcState state;
};

inline std::string Refusal(std::string_view message) {
  return TScriptedWindow::Box(message, TMsgDlgType::mtError, TMsgDlgButtons::mbOK);
}

inline std::string Question(std::string_view message, TMsgDlgType type = TMsgDlgType::mtWarning) {
  return TScriptedWindow::Box(message, type, TMsgDlgButtons::mbYesNo);
}

}  // namespace vd

// Texts of many megabytes, longer than any thread's or WebAssembly module's stack: whatever reads
// them must hold them on the heap and walk them without recursion, and give the answers of a short
// text of the same value.
#include <gtest/gtest.h>

#include <string>

#include "CalcFixture.h"
#include "calc/CalculationRequest.h"
#include "calc/Messages.h"
#include "entry/KeyRules.h"
#include "entry/Numb.h"
#include "platform/number/NumberText.h"
#include "platform/number/PlatformError.h"

namespace vd {
namespace {

using F = TInputField;
using W = TScriptedWindow;

constexpr std::size_t kLong = std::size_t{16} << 20;

class LongTextTest : public CalcFixture {};

TEST_F(LongTextTest, DigitsBeyondTheRangeAreRefusedAsAShortOverflowingText) {
  window.Input(F::ifPower) = std::string(kLong, '1');

  CalculationRequest(window, state);

  EXPECT_TRUE(state.CalcFailed);
  EXPECT_EQ(window.Input(F::ifPower), "");
  ASSERT_FALSE(window.Log.empty());
  EXPECT_EQ(window.Log.back(), Refusal(kPowerRefusal));
  EXPECT_EQ(window.Results[static_cast<int>(TResultField::rfVolts)], "");
}

TEST_F(LongTextTest, TrailingZerosChangeNoResult) {
  window.Input(F::ifPower) = "1," + std::string(kLong, '0');
  window.Input(F::ifLength) = "0" + std::string(kLong, '0') + "100";
  window.Answers = {false};  // the length's leading 0 asks for a comma

  CalculationRequest(window, state);

  EXPECT_EQ(window.Results[static_cast<int>(TResultField::rfVolts)], "10,39");
  EXPECT_EQ(window.Results[static_cast<int>(TResultField::rfPercent)], "4,72");
}

TEST_F(LongTextTest, NumberAndKeyRulesReadTheWholeText) {
  std::string tiny = "0," + std::string(kLong, '0') + "5";
  EXPECT_EQ(ReadNumb(tiny), 0.0f);
  EXPECT_EQ(tiny.size(), kLong + 3);  // a number, however small: the text stays

  std::string noNumber = std::string(kLong, '7') + "x";
  EXPECT_EQ(ReadNumb(noNumber), 0.0f);
  EXPECT_EQ(noNumber, "");
  EXPECT_THROW(StrToFloat(std::string(kLong, '9')), EPlatformError);

  const std::string separatorAtEnd = std::string(kLong, '3') + ",";
  EXPECT_EQ(NumericKeyFilter(',', separatorAtEnd), 0);
  EXPECT_EQ(NumericKeyFilter('4', separatorAtEnd), '4');
  EXPECT_EQ(ComboNumberKeyFilter(',', std::string(kLong, '3')), ',');
}

}  // namespace
}  // namespace vd

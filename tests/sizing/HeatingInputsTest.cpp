// The readers of the heating numbers, as a table's row, the command and the check window take
// them: one table of cases for all three inputs, each with the value read or none.
#include "sizing/HeatingInputs.h"

#include <gtest/gtest.h>

namespace vd {
namespace {

enum class TInput { Ambient, Derating, Device };
using I = TInput;

struct TInputCase {
  TInput input;
  const char* text;
  // The value read, Units × 10^−Scale (a temperature has Scale 0); none when refused.
  std::optional<TExactDecimal> value;
};

constexpr std::optional<TExactDecimal> kRefused = std::nullopt;

constexpr std::optional<TExactDecimal> Value(std::int64_t units, int scale = 0) {
  return TExactDecimal{units, scale};
}

// clang-format off
const TInputCase kCases[] = {
    {I::Ambient,  "-5",     Value(-5)},
    {I::Ambient,  "0",      Value(0)},
    {I::Ambient,  "-0",     Value(0)},
    {I::Ambient,  "50",     Value(50)},
    {I::Ambient,  "050",    Value(50)},
    {I::Ambient,  "-005",   Value(-5)},
    {I::Ambient,  "0005",   kRefused},  // more digits than the range needs
    {I::Ambient,  "1000",   kRefused},
    {I::Ambient,  "-6",     kRefused},
    {I::Ambient,  "51",     kRefused},
    {I::Ambient,  "+25",    kRefused},
    {I::Ambient,  "\u22125", kRefused},  // no byte for the minus sign in Windows-1251
    {I::Ambient,  "25,5",   kRefused},
    {I::Ambient,  "2,5",    kRefused},
    {I::Ambient,  "-",      kRefused},
    {I::Ambient,  "--1",    kRefused},
    {I::Ambient,  "--5",    kRefused},
    {I::Ambient,  " 5",     kRefused},  // the table drops the blanks around a field before
    {I::Ambient,  "",       kRefused},  // an empty text is its caller's default
    {I::Derating, "1",      Value(1)},
    {I::Derating, "0,85",   Value(85, 2)},
    {I::Derating, ",5",     Value(5, 1)},
    {I::Derating, "1,000",  Value(1000, 3)},
    {I::Derating, "1,000000", Value(1000000, 6)},
    {I::Derating, "0,000000000000000001", Value(1, 18)},
    {I::Derating, "0,00000000000000000000001", kRefused},  // past the decimals held exactly
    {I::Derating, "1,001",  kRefused},
    {I::Derating, "1,01",   kRefused},
    {I::Derating, "0",      kRefused},
    {I::Derating, "0,0",    kRefused},
    {I::Derating, "-0,5",   kRefused},
    {I::Derating, "0.85",   kRefused},  // the format's separator only
    {I::Derating, "x",      kRefused},
    {I::Device,   "16",     Value(16)},
    {I::Device,   "16,5",   Value(165, 1)},
    {I::Device,   "0",      kRefused},
    {I::Device,   "-16",    kRefused},
    {I::Device,   "1e3",    kRefused},
    {I::Device,   "16 А",   kRefused},
};
// clang-format on

std::optional<TExactDecimal> Read(TInput input, std::string_view text) {
  switch (input) {
    case I::Ambient:
      if (const std::optional<int> celsius = ReadAmbientC(text)) return Value(*celsius);
      return std::nullopt;
    case I::Derating:
      return ReadDerating(text, kTableNumberFormat);
    case I::Device:
      break;
  }
  return ReadDevice(text, kTableNumberFormat);
}

TEST(HeatingInputsTest, TakesEachInputsValuesAndRefusesTheRest) {
  for (const TInputCase& c : kCases) {
    SCOPED_TRACE(c.text);
    const std::optional<TExactDecimal> read = Read(c.input, c.text);
    ASSERT_EQ(read.has_value(), c.value.has_value());
    if (!read) continue;
    EXPECT_EQ(read->Units, c.value->Units);
    EXPECT_EQ(read->Scale, c.value->Scale);
  }
}

}  // namespace
}  // namespace vd

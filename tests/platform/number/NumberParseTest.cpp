/*
 * Checks the way from text to number: extended values, singles and 32-bit integers. Two helpers
 * hold the contract of the extended parser, whose Try form reports failure by its result while the
 * other form throws a conversion error, and they run both forms on the same text. The single
 * parser builds on the same syntax but separates text that is no number, which gives an empty
 * result, from a number too large for a single, which throws. The accepted syntax depends on the
 * decimal separator in force, so the scope object comes before the calls.
 */
#include <gtest/gtest.h>
#include <locale.h>

#include <cfloat>
#include <cmath>
#include <optional>
#include <random>
#include <string>

#include "ExtendedBits.h"
#include "SeparatorScope.h"
#include "platform/number/NumberText.h"
#include "platform/number/PlatformError.h"

namespace vd {
namespace {

struct Accepted {
  const char* text;
  Extended value;
};

// Runs both entry points on the text, so that they cannot drift apart. The start value -12345 is
// in none of the tables, so a parser that reports success without writing a result is caught.
void ExpectAccepted(const Accepted& c) {
  Extended value = -12345;
  ASSERT_TRUE(TryStrToFloat(c.text, value)) << '"' << c.text << '"';
  EXPECT_EQ(value, c.value) << '"' << c.text << '"';
  // The sign is checked apart, since == holds between 0 and -0 and "-0" has to keep its minus.
  EXPECT_EQ(value.IsNegative(), c.value.IsNegative()) << '"' << c.text << '"';
  EXPECT_EQ(StrToFloat(c.text), c.value) << '"' << c.text << '"';
}

// A refused text must leave the caller's variable as it was, and the throwing form must quote the
// text unchanged, blanks included.
void ExpectRefused(const std::string& text) {
  Extended value = -12345;
  EXPECT_FALSE(TryStrToFloat(text, value)) << '"' << text << '"';
  EXPECT_EQ(value, -12345) << "left untouched: \"" << text << '"';
  try {
    StrToFloat(text);
    ADD_FAILURE() << "no error for \"" << text << '"';
  } catch (const EPlatformError& e) {
    EXPECT_EQ(e.Kind(), TErrorKind::ekConvert);
    EXPECT_EQ(e.Message(), "'" + text + "' is not a valid floating point value");
  }
}

TEST(StrToFloat, AcceptsTheNumberSyntaxWithACommaSeparator) {
  const SeparatorScope comma(U',');
  // A lone separator counts as 0, and blanks may surround the number. Exponents up to 4999 are
  // read, and the range is judged on the whole value: 0,001e4935 is 1e4932 and fits. The smallest
  // extended value is about 3.6e-4951, so 1e-4951 is less than half of it and gives 0, while
  // 1e-4950 is about 2.7 of them and gives 3.
  const Accepted cases[] = {
      {"7", 7},
      {" 7 ", 7},
      {"   -5", -5},
      {"+5", 5},
      {"-0", -0.0},
      {",", 0},
      {"5,", 5},
      {",5", 0.5},
      {"-,5", -0.5},
      {"0,1", Bits(0x3FFB, 0xCCCCCCCCCCCCCCCD)},
      {"007,50", 7.5},
      {"1e3", 1000},
      {"1E3", 1000},
      {"1,5e-3", Bits(0x3FF5, 0xC49BA5E353F7CED9)},
      {"2e+2 ", 200},
      {",5e1", 5},
      {"5e", 5},  // an exponent without digits counts as 0
      {"5e-", 5},
      {"1e0005", 100000},
      {"1e500", Bits(0x467B, 0xF9B2FF649B8695D7)},
      {"1e-500", Bits(0x3982, 0x833ADA2003DB9A80)},
      {"1e4932", Bits(0x7FFE, 0xD72CB2A95C7EF6CD)},
      {"1e-4999", 0},
      {"-1e-0499", Bits(0xB985, 0xA40990A804D2811F)},
      {"-1e-4999", -0.0},
      {"1e-4951", 0},           // nearer 0 than the smallest extended
      {"1e-4950", Bits(0, 3)},  // a subnormal extended
      {"0e4999", 0},
      {"0,001e4935", Bits(0x7FFE, 0xD72CB2A95C7EF6CD)},
      // Ties between two extended values go to the even one.
      {"1,0000000000000000000542101086242752217003726400434970855712890625", 1},
      {"1,0000000000000000001626303258728256651011179201304912567138671875", Extended(1) + 0x1p-62},
      {"1,00000000000000000005421010862427522170037264004349708557128906251",
       Extended(1) + 0x1p-63},
  };
  for (const auto& c : cases) ExpectAccepted(c);
}

TEST(StrToFloat, RefusesEverythingElseWithACommaSeparator) {
  const SeparatorScope comma(U',');
  // clang-format off
  const char* const cases[] = {
      "", " ", "-", "+", "e5", "E", "1.5", "1,5,", ",,", "1,000,0",  // mantissa
      "+ 5", "- 5", "--5", "+-5", "1 000", "\t5", "5\n",             // blanks and signs
      "5 e3", "5e 3", "5e+-3", "5e3,", "1e1e1", ",e5x",               // exponent
      "1e5000", "1e-5000", "1e50000",                                  // exponent digits left unread
      "1e4999", "1,2e4932",                                            // beyond the extended range
      "0x10", "inf", "nan", "5\xD0\xB0", "\xC2\xA0\x35", "\xD9\xA1",  // other characters
  };
  // clang-format on
  for (const char* text : cases) ExpectRefused(text);
  Extended value;
  // The length is given so that the NUL becomes part of the text; as a plain C string it would end
  // at the 5 and be accepted.
  EXPECT_FALSE(TryStrToFloat(std::string("5\0", 2), value));
}

TEST(StrToFloat, FollowsTheSeparatorThatIsSet) {
  {
    const SeparatorScope stop(U'.');
    for (const auto& c : {Accepted{"1.5", 1.5}, Accepted{".", 0}, Accepted{" -2.25e1 ", -22.5}})
      ExpectAccepted(c);
    for (const char* text : {"1,5", "1.5.", "1..5"}) ExpectRefused(text);
  }
  {
    // A separator outside ASCII is compared as a whole character.
    const SeparatorScope arabic(U'\u066B');
    ExpectAccepted(
        {"1\u066B"
         "5",
         1.5});
    // The last text holds just the first byte of the two-byte separator, which must not pass for
    // it. Its literal is split because a hex escape would otherwise swallow the 5 as another
    // digit.
    for (const char* text : {"1.5", "1,5",
                             "1\xD9"
                             "5"})
      ExpectRefused(text);
  }
}

TEST(TextToSingle, NarrowsTheExtendedValueAndOverflowsBeyondSingle) {
  const SeparatorScope comma(U',');
  EXPECT_EQ(TextToSingle("0,9"), 0.89999997615814208984375f);
  EXPECT_EQ(TextToSingle("-2,5"), -2.5f);
  EXPECT_EQ(TextToSingle("99999999999999999999999999999999999999"), 1e38f);
  EXPECT_EQ(TextToSingle("1e-50"), 0.0f);
  // Just above the midpoint between 1 and the next single: read directly it would round up, but
  // the extended value is the midpoint itself, which then goes to the even single, 1.
  EXPECT_EQ(TextToSingle("1,00000005960464477539062500000000001"), 1.0f);
  // This lies about 1.1e-19 above the midpoint, one extended step, so the parsed value is past the
  // tie and rounds up.
  EXPECT_EQ(TextToSingle("1,0000000596046447755"), 1.0f + 0x1p-23f);
  EXPECT_EQ(TextToSingle(""), std::nullopt);
  EXPECT_EQ(TextToSingle("1.5"), std::nullopt);
  // An exponent of 5000 is refused by the syntax, so there is no number at all; 1e4000 below
  // parses as an extended value and then overflows.
  EXPECT_EQ(TextToSingle("1e5000"), std::nullopt);

  for (const char* text :
       {"9999999999999999999999999999999999999999", "-1e39", "1e4000", "3,5e38"}) {
    try {
      TextToSingle(text);
      ADD_FAILURE() << "no error for " << text;
    } catch (const EPlatformError& e) {
      EXPECT_EQ(e.Kind(), TErrorKind::ekOverflow) << text;
      EXPECT_EQ(e.Message(), "Floating point overflow");
    }
  }
}

TEST(StrToInt, AcceptsASignAndDigitsWithinThirtyTwoBits) {
  // The lowest integer is written as a difference because 2147483648 does not fit an int, so
  // negating it would not give an int constant.
  const struct {
    const char* text;
    int value;
  } accepted[] = {
      {"0", 0},
      {"7", 7},
      {"+7", 7},
      {"-7", -7},
      {"0009", 9},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"-0", 0},
  };
  for (const auto& c : accepted) EXPECT_EQ(StrToInt(c.text), c.value) << c.text;

  // Unlike the floating point parser, this one takes no blanks. The last number exceeds even 64
  // bits, so a wider accumulator that wraps would not be enough to detect it.
  const char* const refused[] = {
      "",   "a",   "\r",  "-",   "+",          " 5",          "5 ",
      "1,", "1e3", "--1", "0x1", "2147483648", "-2147483649", "99999999999999999999"};
  for (const char* text : refused) {
    try {
      StrToInt(text);
      ADD_FAILURE() << "no error for \"" << text << '"';
    } catch (const EPlatformError& e) {
      EXPECT_EQ(e.Kind(), TErrorKind::ekConvert);
      EXPECT_EQ(e.Message(), std::string("'") + text + "' is not a valid integer value");
    }
  }
}

}  // namespace
}  // namespace vd

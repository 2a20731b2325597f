/*
 * Checks, in two tables, how a key press becomes a character in a number field. A Qt key event is
 * first turned into one Windows-1251 byte, or into nothing when the key types no character; the
 * filters then take such a byte with the field's text and give back either the byte or 0. The
 * decimal separator is shared state that the filters read, so the tests set it before calling them
 * and put the comma back afterwards.
 */
#include "entry/KeyRules.h"

#include <gtest/gtest.h>
#include <QKeyEvent>

#include "platform/number/DecimalSeparator.h"
#include "ui/TypedKey.h"

namespace vd {
namespace {

// A filter answers with the key itself when it may be typed, so 0 stands for no character.
constexpr unsigned char kRefused = 0;

// One key offered to a field that already holds some text. With the comma as separator, ',' on
// "220" comes back as ',', while on "1,5" it gives 0 because the text already has one.
struct TRuleCase {
  const char* name;
  // Wider than a key, since a separator such as U+066B has no byte in the code page.
  char32_t separator;
  unsigned char key;
  const char* text;
  unsigned char numeric;  // NumericKeyFilter
  // Differs from numeric in the MinusIntoEmpty row alone: this filter takes no minus, even as the
  // first character.
  unsigned char combo;    // ComboNumberKeyFilter
};

// clang-format off
const TRuleCase kRuleCases[] = {
  {"DigitZero",                U',', '0',  "",      '0',      '0'},
  {"DigitNine",                U',', '9',  "12",    '9',      '9'},
  {"Backspace",                U',', 8,    "1,5",   8,        8},
  {"Enter",                    U',', 13,   "",      13,       13},
  {"MinusIntoEmpty",           U',', '-',  "",      '-',      kRefused},
  {"MinusIntoText",            U',', '-',  "1",     kRefused, kRefused},
  {"FirstComma",               U',', ',',  "220",   ',',      ','},
  {"SecondComma",              U',', ',',  "1,5",   kRefused, kRefused},
  {"CommaIntoEmpty",           U',', ',',  "",      ',',      ','},
  {"FullStopNotSeparator",     U',', '.',  "1",     kRefused, kRefused},
  {"FullStopAsSeparator",      U'.', '.',  "1",     '.',      '.'},
  {"CommaWhenFullStopIsSep",   U'.', ',',  "1",     kRefused, kRefused},
  {"SecondFullStop",           U'.', '.',  "1.5",   kRefused, kRefused},
  {"CommaBesideForeignText",   U'.', '.',  "1,5",   '.',      '.'},
  {"Plus",                     U',', '+',  "",      kRefused, kRefused},
  {"Blank",                    U',', ' ',  "1",     kRefused, kRefused},
  {"ExponentLetter",           U',', 'e',  "1",     kRefused, kRefused},
  {"LatinLetter",              U',', 'x',  "",      kRefused, kRefused},
  {"CyrillicLetter",           U',', 0xE6, "",      kRefused, kRefused},  // "ж"
  {"CtrlC",                    U',', 3,    "1",     kRefused, kRefused},
  {"CtrlV",                    U',', 22,   "1",     kRefused, kRefused},
  {"CtrlX",                    U',', 24,   "1",     kRefused, kRefused},
  {"CtrlZ",                    U',', 26,   "1",     kRefused, kRefused},
  {"Escape",                   U',', 27,   "1",     kRefused, kRefused},
  {"NullStaysRefused",         U',', 0,    "",      kRefused, kRefused},
  // A separator the code page cannot hold is never typed, and 0 does not slip through as it.
  {"UnencodableSeparator",     U'\u066B', 0, "",    kRefused, kRefused},
  {"Cp1251Separator",          U'\u00B7', 0xB7, "1", 0xB7,    0xB7},
};
// clang-format on

class KeyRulesTest : public ::testing::TestWithParam<TRuleCase> {
 protected:
  // Runs after a failed expectation too, so a row that sets the full stop cannot change the
  // outcome of a later test.
  void TearDown() override { SetDecimalSeparator(U','); }
};

TEST_P(KeyRulesTest, FiltersTheKey) {
  const TRuleCase& c = GetParam();
  // Must come before the filters, which are not passed the separator: '.' on "1" is kept under
  // U'.' and refused under U','.
  SetDecimalSeparator(c.separator);
  EXPECT_EQ(NumericKeyFilter(c.key, c.text), c.numeric);
  EXPECT_EQ(ComboNumberKeyFilter(c.key, c.text), c.combo);
}

// The row's name becomes part of the test's name, so it must be unique in its table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Keys, KeyRulesTest, ::testing::ValuesIn(kRuleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SeparatorKeyTest, IsTheCodePageByteOfTheSeparator) {
  SetDecimalSeparator(U',');
  EXPECT_EQ(SeparatorKey(), ',');
  SetDecimalSeparator(U'\u066B');
  EXPECT_EQ(SeparatorKey(), 0);
  // A plain TEST has no TearDown here, so the comma is restored by hand; the checks above are
  // EXPECT, which lets a failure still reach this line.
  SetDecimalSeparator(U',');
}

struct TTypedCase {
  const char* name;
  // Key_unknown marks rows where the text has to decide; EnterWithoutText is the opposite, 13 from
  // the key alone.
  int key;
  Qt::KeyboardModifiers modifiers;
  // May be empty even for a key that types: Ctrl+V without text still gives 22, V being the 22nd
  // letter.
  const char16_t* text;
  // An int, so that -1 fits beside the bytes 0 to 255. 0 is a different answer from -1: something
  // was typed, but it is not one character of the code page, as with "1x".
  int typed;  // -1: types no character
};

// clang-format off
const TTypedCase kTypedCases[] = {
  {"Digit",             Qt::Key_5,         Qt::NoModifier,      u"5",      '5'},
  {"CyrillicLetter",    Qt::Key_unknown,   Qt::NoModifier,      u"ж",      0xE6},
  {"CyrillicYo",        Qt::Key_unknown,   Qt::ShiftModifier,   u"Ё",      0xA8},
  {"EuroSign",          Qt::Key_unknown,   Qt::NoModifier,      u"€",      0x88},
  {"NotInCodePage",     Qt::Key_unknown,   Qt::NoModifier,      u"ǅ",      0},
  {"Enter",             Qt::Key_Return,    Qt::NoModifier,      u"\r",     13},
  {"KeypadEnter",       Qt::Key_Enter,     Qt::KeypadModifier,  u"\r",     13},
  {"Backspace",         Qt::Key_Backspace, Qt::NoModifier,      u"\b",     8},
  {"CtrlVWithText",     Qt::Key_V,         Qt::ControlModifier, u"\x16",   22},
  {"CtrlVWithoutText",  Qt::Key_V,         Qt::ControlModifier, u"",       22},
  {"CtrlCWithoutText",  Qt::Key_C,         Qt::ControlModifier, u"",       3},
  {"DeleteWithText",    Qt::Key_Delete,    Qt::NoModifier,      u"\x7f",   -1},
  {"ShiftInsert",       Qt::Key_Insert,    Qt::ShiftModifier,   u"",       -1},
  {"Arrow",             Qt::Key_Left,      Qt::NoModifier,      u"",       -1},
  {"Tab",               Qt::Key_Tab,       Qt::NoModifier,      u"\t",     -1},
  {"EscapeWithText",    Qt::Key_Escape,    Qt::NoModifier,      u"\x1b",   -1},
  {"EnterWithoutText",  Qt::Key_Return,    Qt::NoModifier,      u"",       13},
  {"BackspaceNoText",   Qt::Key_Backspace, Qt::NoModifier,      u"",       8},
  {"TwoCharacters",     Qt::Key_unknown,   Qt::NoModifier,      u"1x",     0},
  // Whatever a modifier leaves as text is the character typed, for the rules to judge.
  {"AltLetter",         Qt::Key_F,         Qt::AltModifier,     u"f",      'f'},
  {"AltMinus",          Qt::Key_Minus,     Qt::AltModifier,     u"-",      '-'},
  {"MetaLetter",        Qt::Key_X,         Qt::MetaModifier,    u"x",      'x'},
  {"AltGrLetter",       Qt::Key_unknown,   Qt::ControlModifier | Qt::AltModifier, u"€", 0x88},
  {"ModeSwitchLetter",  Qt::Key_unknown,   Qt::GroupSwitchModifier, u"ж",  0xE6},
  {"AltWithoutText",    Qt::Key_F4,        Qt::AltModifier,     u"",       -1},
};
// clang-format on

class TypedKeyTest : public ::testing::TestWithParam<TTypedCase> {};

TEST_P(TypedKeyTest, MapsTheEventToItsCodePageByte) {
  const TTypedCase& c = GetParam();
  const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromUtf16(c.text));
  const std::optional<unsigned char> typed = TypedKey(event);
  if (c.typed < 0) {
    EXPECT_FALSE(typed.has_value());
  } else {
    // ASSERT leaves the test here when there is no value, because reading an empty optional on the
    // next line would be undefined.
    ASSERT_TRUE(typed.has_value());
    EXPECT_EQ(*typed, c.typed);
  }
}

INSTANTIATE_TEST_SUITE_P(Events, TypedKeyTest, ::testing::ValuesIn(kTypedCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vd

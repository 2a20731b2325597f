#include <gtest/gtest.h>

#include <string>

#include "SeparatorScope.h"
#include "TableFixture.h"
#include "calc/DropCheckTexts.h"
#include "calc/DropReport.h"
#include "entry/KeyRules.h"
#include "platform/number/FloatMath.h"
#include "platform/number/NumberText.h"
#include "table/editing/TableCellKeys.h"
#include "table/output/TableModelLine.h"
#include "table/output/TableTexts.h"

namespace vd {
namespace {

// A separator no format below uses, so that any text that took the user's one shows it.
constexpr char32_t kUsersSeparator = U'#';

struct FormatCase {
  const char* name;
  TNumberFormat format;
  const char* limit;  // 7.5 written in the format
};

class OneLimitInOneFormat : public testing::TestWithParam<FormatCase> {};

// The check window's texts and the table's, given the same limit and the same format, write the
// limit alike, whatever separator the limit was read with and whatever the user's is.
TEST_P(OneLimitInOneFormat, ReadsAlikeInTheCheckTextsAndTheTable) {
  const FormatCase& c = GetParam();
  const SeparatorScope users(kUsersSeparator);
  const TDropLimit limit = *ReadTableLimit("7.5");

  const TSectionTable table =
      ReadSectionTable(Csv("Ввод;;~;3ф;10;380;60;120;медь;1;\r\n"
                           "ЩР;Ввод;~;3ф;5;380;25;16;медь;1;7,5\r\n"));
  const TTableSettings settings{limit, "2", c.format};
  const TTableResult result = ComputeTable(table, TTableTree(table), settings);
  ASSERT_EQ(result.Failed, 0);
  const std::string shown = std::string(c.limit) + " %";
  EXPECT_EQ(result.Rows[0].LimitText, c.limit);  // the settings' limit
  EXPECT_EQ(result.Rows[1].LimitText, c.limit);  // the row's own, read from its cell
  EXPECT_NE(TableSettingsLine(settings).find(": " + shown), std::string::npos);

  const TCheckedRequest request{
      result.Rows[0].Own.Inputs, result.Rows[0].Own.Results, "10", "380", "60", "120", "1", "2"};
  const TDropCheck check = CheckDrop(request.Inputs, request.Results, limit, c.format);
  EXPECT_TRUE(VerdictText(check.Verdict, request.Results, "2", limit, c.format)
                  .ends_with("допустимую " + shown));
  EXPECT_NE(DropReport(request, limit, check, c.format).find("Допустимая потеря: " + shown + "; "),
            std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Formats, OneLimitInOneFormat,
                         testing::Values(FormatCase{"Comma", kTableNumberFormat, "7,5"},
                                         FormatCase{"FullStop", {U'.'}, "7.5"},
                                         FormatCase{"ArabicSeparator", {U'\u066B'}, "7\u066B5"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DropLimitFormat, KeepsNoSeparatorOfItsReading) {
  const TDropLimit point = *TDropLimit::FromText("07.50", {U'.'});
  const TDropLimit comma = *TDropLimit::FromText("7,5", kTableNumberFormat);
  for (const TNumberFormat format : {kTableNumberFormat, TNumberFormat{U'.'}}) {
    EXPECT_EQ(point.Text(format), comma.Text(format));
  }
  EXPECT_EQ(point.Text(kTableNumberFormat), "7,5");
  // A limit read under the user's separator follows a later change of it.
  SeparatorScope users(U'.');
  const TDropLimit typed = *TDropLimit::FromText("0.25");
  SetDecimalSeparator(U',');
  EXPECT_EQ(typed.Text(), "0,25");
  // Read in one format, a text of another is no limit.
  EXPECT_FALSE(TDropLimit::FromText("7,5", {U'.'}));
}

// What the table asks of the number texts and the key rules takes its format, not the user's.
TEST(NumberFormat, GivenExplicitlyOverridesTheUsersSeparator) {
  const SeparatorScope users(kUsersSeparator);
  const TNumberFormat point{U'.'};
  EXPECT_EQ(FloatToStr(Extended(1.5), point), "1.5");
  EXPECT_EQ(FloatToStr(Extended(1.5), kTableNumberFormat), "1,5");
  EXPECT_EQ(FloatToStr(Extended(1.5)), "1#5");
  EXPECT_EQ(StoreDouble(StrToFloat("2.25", point)), 2.25);
  Extended value;
  EXPECT_FALSE(TryStrToFloat("2,25", value, point));
  EXPECT_EQ(TextToSingle("0.5", point), 0.5f);

  struct Key {
    unsigned char key;
    const char* text;
    unsigned char left;
  };
  for (const Key k : {Key{'.', "1", '.'}, Key{'.', "1.", 0}, Key{',', "1", 0}}) {
    EXPECT_EQ(NumericKeyFilter(k.key, k.text, point), k.left) << k.text << ' ' << k.key;
    EXPECT_EQ(ComboNumberKeyFilter(k.key, k.text, point), k.left) << k.text << ' ' << k.key;
  }
  EXPECT_EQ(TableCellKey(TTableColumn::tcPower, ',', "1"), ',');
  EXPECT_EQ(TableCellKey(TTableColumn::tcSection, ',', "1,"), 0);
  EXPECT_EQ(TableCellKey(TTableColumn::tcLimit, '.', "1", point), '.');
  EXPECT_NE(TableModelLine().find(", 1,5 (2ф+N)"), std::string::npos);
}

}  // namespace
}  // namespace vd

// The check window's heating inputs read from their texts, and their file read back as the
// window reads it when it opens.
#include "sizing/HeatingEntry.h"

#include <gtest/gtest.h>

#include "TempDirTest.h"
#include "platform/files/StringList.h"

namespace vd {
namespace {

using F = THeatingField;

struct TTextCase {
  F field;
  const char* text;
  bool taken;
};

// clang-format off
const TTextCase kTexts[] = {
    {F::hfLaying,   "",                   true},
    {F::hfLaying,   "3 провода в трубе",  true},
    {F::hfLaying,   "3 Провода в трубе",  true},   // compared as a table compares it
    {F::hfLaying,   "Кабель Трёхжильный В Земле", true},
    {F::hfLaying,   "3 in pipe",          false},  // the list offers the Russian names
    {F::hfLaying,   "в земле",            false},
    // Each number input's reader (HeatingInputsTest), an empty text its default.
    {F::hfAmbient,  "",                   true},
    {F::hfAmbient,  "-5",                 true},
    {F::hfAmbient,  "51",                 false},
    {F::hfDerating, "",                   true},
    {F::hfDerating, "0,85",               true},
    {F::hfDerating, "1,001",              false},
    {F::hfDevice,   "",                   true},
    {F::hfDevice,   "16,5",               true},
    {F::hfDevice,   "0",                  false},
};
// clang-format on

TEST(HeatingEntryTest, TakesEachInputsValuesAndRefusesTheRest) {
  for (const TTextCase& c : kTexts) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(!HeatingTextRefusal(c.field, c.text, kTableNumberFormat).has_value(), c.taken);
  }
  EXPECT_EQ(HeatingTextRefusal(F::hfAmbient, "60", kTableNumberFormat),
            "Температура среды должна быть целым числом от −5 до +50 °C (пусто: по таблице)");
}

TEST(HeatingEntryTest, ReadsTheTextsAsTheCheckComparesThem) {
  const std::optional<THeatingEntry> entry =
      ReadHeatingTexts({"кабель трехжильный в земле", "-5", "0,85", "16,5"}, kTableNumberFormat);
  ASSERT_TRUE(entry.has_value());
  EXPECT_EQ(entry->Laying, TLaying::lyThreeCoreCableInGround);
  EXPECT_EQ(entry->AmbientC, -5);
  EXPECT_EQ(entry->Derating.Units, 85);
  EXPECT_EQ(entry->Derating.Scale, 2);
  ASSERT_TRUE(entry->Device.has_value());
  EXPECT_EQ(entry->Device->Units, 165);
  const std::optional<THeatingConditions> aluminium = HeatingConditions(*entry, 1);
  ASSERT_TRUE(aluminium.has_value());
  EXPECT_EQ(aluminium->Material, TConductorMaterial::cmAluminium);
  // No laying, or no material the norm has a table for: heating is not checked.
  EXPECT_FALSE(HeatingConditions(*entry, 2).has_value());
  EXPECT_FALSE(HeatingConditions(*ReadHeatingTexts({}, kTableNumberFormat), 0).has_value());
  EXPECT_FALSE(ReadHeatingTexts({"открыто", "", "2", ""}, kTableNumberFormat).has_value());
}

using StoredHeatingTest = testing::TempDirTest;

// What the file keeps comes back; a file that any input would refuse is as good as none.
TEST_F(StoredHeatingTest, ADamagedFileReadsAsTheDefaults) {
  EXPECT_EQ(StoredHeatingTexts(kTableNumberFormat), THeatingTexts{});
  const THeatingTexts kept{"открыто", "-5", "0,8", "25"};
  SaveHeatingTexts(kept);
  EXPECT_EQ(StoredHeatingTexts(kTableNumberFormat), kept);
  for (const char* damaged : {"открыто\r\n-5\r\n0,8\r\n", "нечто\r\n\r\n\r\n\r\n",
                              "\r\n99\r\n\r\n\r\n", "\r\n\r\n\r\n0\r\n"}) {
    SCOPED_TRACE(damaged);
    TStringList lines;
    lines.SetTextStr(damaged);
    lines.SaveToFile(kHeatingFile);
    EXPECT_EQ(StoredHeatingTexts(kTableNumberFormat), THeatingTexts{});
  }
}

}  // namespace
}  // namespace vd

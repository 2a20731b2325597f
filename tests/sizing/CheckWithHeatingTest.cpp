// The check window's whole answer with heating: the heating of the request's own section, the
// first section that each criterion allows and that both allow, and the lines and report that
// tell them (as the desktop window and the page show them).
#include "sizing/CheckWithHeating.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/CrossSections.h"
#include "platform/number/DecimalSeparator.h"
#include "sizing/CheckHeatingTexts.h"
#include "sizing/HeatingTexts.h"

namespace vd {
namespace {

using C = TConnection;

// 23,04 A on 1,5 mm² over 10 m: a drop of 2,51 %, more current than two wires in a pipe carry.
constexpr TDropInputs kHeavyShortRun{5.2f, 220, 10, 1.5, 1, 0, C::ctSinglePhase, true};
constexpr TDropInputs kReadmeExample{1, 220, 100, 1.5, 1, 0, C::ctSinglePhase, true};

TCheckedRequest Request(TDropInputs inputs, const char* power, const char* length,
                        const char* section) {
  return {inputs, ComputeDrop(inputs), power, "220", length, section, "1", "2"};
}

THeatingEntry Entry(const THeatingTexts& texts) {
  return *ReadHeatingTexts(texts, kTableNumberFormat);
}

TCheckWithHeating Check(const TCheckedRequest& request, const char* limit,
                        const THeatingEntry& entry) {
  return CheckWithHeating(request, *TDropLimit::FromText(limit, kTableNumberFormat), entry,
                          kTableNumberFormat);
}

struct TSelectionCase {
  const char* name;
  TCheckedRequest request;
  const char* limit;
  THeatingTexts heating;
  std::optional<std::size_t> byDrop;
  std::optional<std::size_t> byHeating;
  std::optional<std::size_t> chosen;
  TDecidingCriterion decides;
  bool ownWithin;
};

TCheckedRequest WithSection(TDropInputs inputs, double section, const char* text) {
  inputs.Section = section;
  return Request(inputs, "5,2", "10", text);
}

TCheckedRequest Aluminium(TDropInputs inputs) {
  inputs.MaterialIndex = 1;
  return Request(inputs, "1", "100", "1,5");
}

// 10 kW over 115 m within 0,5 %: the drop needs 185 mm², which two wires in a pipe never reach.
TCheckedRequest LongHeavyRun() {
  return Request({10, 220, 115, 1.5, 1, 0, C::ctSinglePhase, true}, "10", "115", "1,5");
}

const TSelectionCase kSelections[] = {
    {"decided by heating",
     Request(kHeavyShortRun, "5,2", "10", "1,5"),
     "5",
     {"2 провода в трубе", "", "", ""},
     0,
     1,
     1,
     TDecidingCriterion::dcHeating,
     false},
    {"decided by the drop",
     Request(kReadmeExample, "1", "100", "1,5"),
     "2,5",
     {"открыто", "", "", ""},
     2,
     0,
     2,
     TDecidingCriterion::dcDrop,
     true},
    {"decided by both",
     Request(kReadmeExample, "1", "100", "1,5"),
     "5",
     {"открыто", "", "", ""},
     0,
     0,
     0,
     TDecidingCriterion::dcBoth,
     true},
    // Aluminium 1,5 mm² is in no table: heating first allows 2,5 mm², as the drop does.
    {"aluminium 1,5 has no figure",
     Aluminium(kReadmeExample),
     "5",
     {"открыто", "", "", ""},
     1,
     1,
     1,
     TDecidingCriterion::dcBoth,
     false},
    // A device below the current rules out no section, but is no within.
    {"device below the current",
     WithSection(kHeavyShortRun, 2.5, "2,5"),
     "5",
     {"2 провода в трубе", "", "", "16"},
     0,
     1,
     1,
     TDecidingCriterion::dcHeating,
     false},
    // A hot medium and a correction factor: 27 A × 0,71 (+50 °C) × 0,9 = 17,25 A on 2,5 mm².
    {"medium and factor",
     WithSection(kHeavyShortRun, 2.5, "2,5"),
     "5",
     {"2 провода в трубе", "50", "0,9", ""},
     0,
     3,
     3,
     TDecidingCriterion::dcHeating,
     false},
    {"the drop needs a section past the laying's last figure",
     LongHeavyRun(),
     "0,5",
     {"2 провода в трубе", "", "", ""},
     13,
     3,
     std::nullopt,
     TDecidingCriterion::dcDrop,
     false},
};

TEST(CheckWithHeatingTest, ChoosesTheFirstSectionEveryCriterionAllows) {
  SetDecimalSeparator(U',');
  for (const TSelectionCase& c : kSelections) {
    SCOPED_TRACE(c.name);
    const TCheckWithHeating check = Check(c.request, c.limit, Entry(c.heating));
    ASSERT_TRUE(check.Heating.has_value());
    EXPECT_EQ(check.Heating->ByDrop, c.byDrop);
    EXPECT_EQ(check.Heating->ByHeating, c.byHeating);
    EXPECT_EQ(check.Heating->Chosen, c.chosen);
    EXPECT_EQ(check.Heating->Decides, c.decides);
    EXPECT_EQ(HeatingWithin(check), c.ownWithin);
    // The chosen section is never one that heating forbids at its own trial's current.
    if (c.chosen) {
      EXPECT_EQ(check.Heating->ChosenTrial.Text, kCrossSections[*c.chosen]);
      EXPECT_EQ(check.Heating->ChosenTrial.Verdict, TVerdict::vdWithin);
    }
  }
}

// The window's lines and report for the heavy short run: the request's own current (the main
// window's stored one), the chosen section's trial current.
TEST(CheckWithHeatingTest, TellsHeatingAndTheSectionByEveryCriterion) {
  SetDecimalSeparator(U',');
  const TCheckedRequest request = Request(kHeavyShortRun, "5,2", "10", "1,5");
  const THeatingEntry entry = Entry({"2 провода в трубе", "", "", ""});
  const TDropLimit limit = *TDropLimit::FromText("5");
  const TCheckWithHeating check = Check(request, "5", entry);
  EXPECT_EQ(HeatingLineText(check, request, entry),
            "ток 23,04 А, допустимый 19 А (табл. 1.3.4, 2 провода в трубе), аппарат 25 А — "
            "превышает: ток 23,04 А больше допустимого 19 А");
  EXPECT_EQ(SmallestSectionCaption(true), "Наименьшее сечение:");
  EXPECT_EQ(CheckedSectionText(check, "2", limit),
            "по потере 1,5 мм², по нагреву 2,5 мм² — 2,5 мм² (определяет нагрев); 2,5 мм²: "
            "3,35 В, 1,52 %, ток 23,28 А");
  const std::string report = HeatingCheckReport(request, limit, check, entry);
  EXPECT_NE(report.find("\nДопустимая потеря: 5 %; потеря 2,51 % не превышает допустимую 5 %\n"
                        "Прокладка: 2 провода в трубе; температура среды: по таблице; поправочный "
                        "коэффициент: 1; аппарат защиты: по току\n"
                        "Нагрев: ток 23,04 А, допустимый 19 А (табл. 1.3.4, 2 провода в трубе), "
                        "аппарат 25 А — превышает: ток 23,04 А больше допустимого 19 А\n"
                        "Наименьшее сечение: по потере 1,5 мм², по нагреву 2,5 мм² — 2,5 мм² "
                        "(определяет нагрев); 2,5 мм²: 3,35 В, 1,52 %, ток 23,28 А\n"
                        "Наибольшая длина при сечении 1,5 мм²: "),
            std::string::npos)
      << report;

  const TCheckWithHeating none = Check(LongHeavyRun(), "0,5", entry);
  EXPECT_EQ(CheckedSectionText(none, "2", *TDropLimit::FromText("0,5")),
            "по потере 185 мм², по нагреву 6 мм² — нет (определяет потеря)");
}

// Where heating is not checked, the section is by the drop alone, as the window has always shown
// it, and the caption says so.
TEST(CheckWithHeatingTest, WithoutALayingOrAMaterialTheSectionIsByTheDropAlone) {
  SetDecimalSeparator(U',');
  const TDropLimit limit = *TDropLimit::FromText("5");
  const TCheckedRequest readme = Request(kReadmeExample, "1", "100", "1,5");
  TCheckedRequest noMaterial = readme;
  noMaterial.Inputs.MaterialIndex = 2;
  const struct {
    TCheckedRequest request;
    THeatingTexts heating;
    const char* line;
  } cases[] = {
      {readme, {}, "не проверен: прокладка не указана"},
      {noMaterial, {"открыто", "", "", ""}, "не проверен: материал не выбран"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const THeatingEntry entry = Entry(c.heating);
    const TCheckWithHeating check = Check(c.request, "5", entry);
    EXPECT_FALSE(check.Heating.has_value());
    EXPECT_EQ(HeatingLineText(check, c.request, entry), c.line);
    EXPECT_EQ(HeatingWithin(check), std::nullopt);
  }
  const TCheckWithHeating check = Check(readme, "5", Entry({}));
  EXPECT_EQ(CheckedSectionText(check, "2", limit), "1,5 мм²: 10,39 В, 4,72 %, ток 4,33 А");
  EXPECT_NE(HeatingCheckReport(readme, limit, check, Entry({}))
                .find("\nПрокладка: не указана\nНагрев: не проверен: прокладка не указана\n"
                      "Наименьшее сечение по потере (нагрев не проверен): 1,5 мм²: 10,39 В, "
                      "4,72 %, ток 4,33 А\n"),
            std::string::npos);
}

// A section typed that the list lacks has no figure: it exceeds, and the list still offers one.
TEST(CheckWithHeatingTest, ASectionOffTheListExceeds) {
  SetDecimalSeparator(U',');
  const TCheckedRequest request = WithSection(kHeavyShortRun, 3, "3");
  const THeatingEntry entry = Entry({"открыто", "", "", ""});
  const TCheckWithHeating check = Check(request, "5", entry);
  ASSERT_TRUE(check.Heating.has_value());
  EXPECT_EQ(check.Heating->OwnIndex, std::nullopt);
  EXPECT_EQ(HeatingWithin(check), false);
  EXPECT_EQ(HeatingLineText(check, request, entry),
            "ток " + AmperesText(request.Results.LineCurrent, "2", kTableNumberFormat) +
                " А — превышает: нет допустимого тока для 3 мм² (сечения нет в таблицах)");
  EXPECT_EQ(check.Heating->Chosen, std::size_t{1});
}

}  // namespace
}  // namespace vd

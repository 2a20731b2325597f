/*
 * Checks the Russian text report on a finished calculation and its limit check. A helper computes
 * the results for the given inputs, and another reads the limit, runs the check and builds the
 * report from all three. One test compares a complete report, and the other searches for the lines
 * that vary with network, connection and search outcome.
 */
#include "calc/DropReport.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/number/DecimalSeparator.h"

namespace vd {
namespace {

using C = TConnection;

// The numbers drive the calculation while the texts are what the report prints, so callers must
// keep them in step. The texts for cos φ and precision are fixed at 1 and 2, so the inputs should
// carry a cos φ of 1.
TCheckedRequest Request(TDropInputs inputs, const char* power, const char* voltage,
                        const char* length, const char* section) {
  TCheckedRequest request{inputs, ComputeDrop(inputs), power, voltage, length, section, "1", "2"};
  return request;
}

std::string Report(const TCheckedRequest& request, const char* limitText) {
  // Dereferenced unchecked: the limit text must be valid under the separator in force.
  const TDropLimit limit = *TDropLimit::FromText(limitText);
  return DropReport(request, limit, CheckDrop(request.Inputs, request.Results, limit));
}

class DropReportTest : public testing::Test {
 protected:
  // Limits such as 0,001 are read and numbers are written with this separator, so it has to be set
  // before a report is built.
  void SetUp() override { SetDecimalSeparator(U','); }
};

TEST_F(DropReportTest, TellsTheReadmeExampleWholly) {
  const auto request =
      Request({1, 220, 100, 1.5, 1, 0, C::ctSinglePhase, true}, "1", "220", "100", "1,5");
  // The 5 % limit is reached at about 106.14 m, between the two lengths shown. At 106.2 m the drop
  // is 5.0027 %, which two decimals would show as 5 % beside the word for exceeding; the report
  // gives it a third decimal.
  EXPECT_EQ(Report(request, "5"),
            "Расчет падения напряжения\n"
            "Сеть переменного тока, подключение нагрузки: однофазное или двухфазное без рабочего "
            "нуля\n"
            "Мощность нагрузки: 1 кВт\n"
            "Напряжение сети: 220 В\n"
            "Длина участка сети: 100 м\n"
            "Сечение провода: 1,5 мм²\n"
            "Материал провода: медь\n"
            "cos φ: 1\n"
            "Модель: линия — сопротивление R = k·ρ·L/S, включённое последовательно с нагрузкой; "
            "k = 2, ρ меди 0,018, алюминия 0,027 Ом·мм²/м\n"
            "Результат (знаков после запятой: 2): 10,39 В, 4,72 %, ток 4,33 А\n"
            "Допустимая потеря: 5 %; потеря 4,72 % не превышает допустимую 5 %\n"
            "Наименьшее сечение: 1,5 мм²: 10,39 В, 4,72 %, ток 4,33 А\n"
            "Наибольшая длина при сечении 1,5 мм²: 106,1 м: 11 В, 5 %, ток 4,32 А\n"
            "На шаг длиннее: 106,2 м: 11,01 В, 5,003 %, ток 4,32 А — превышает\n");
}

// The lines that change with the network, the connection and what the selection finds.
TEST_F(DropReportTest, NamesTheNetworkTheFactorAndTheLimitsOfTheSearch) {
  // Chosen so that both searches come up empty: with a load of 0.484 Ω, even 400 mm² loses about
  // 22 % over 1000 m, and even 0.1 m at 1.5 mm² loses about 0.74 %, far above 0.001 %.
  const std::string dc = Report(
      Request({100, 220, 1000, 1.5, 1, 1, C::ctSinglePhase, false}, "100", "220", "1000", "1,5"),
      "0,001");
  EXPECT_NE(dc.find("\nСеть постоянного тока\n"), std::string::npos) << dc;
  EXPECT_EQ(dc.find("cos φ"), std::string::npos) << dc;
  EXPECT_NE(dc.find("Материал провода: алюминий\n"), std::string::npos) << dc;
  EXPECT_NE(dc.find("\nНаименьшее сечение: ни одно сечение до 400 мм² не подходит; при 400 мм²: "),
            std::string::npos)
      << dc;
  EXPECT_NE(dc.find("\nНаибольшая длина при сечении 1,5 мм²: нет; даже при 0,1 м: "),
            std::string::npos)
      << dc;

  // One watt at 380 V is a load of 144400 Ω, against which 100000 m of line has 1200 Ω and loses
  // about 0.8 %, so the length search ends at its cap.
  const std::string threePhase = Report(
      Request({0.001f, 380, 100, 1.5, 1, 0, C::ctThreePhase, true}, "0,001", "380", "100", "1,5"),
      "5");
  EXPECT_NE(threePhase.find("подключение нагрузки: трёхфазное\n"), std::string::npos);
  // The comma and ρ after the number keep this from matching a factor of 1,5.
  EXPECT_NE(threePhase.find("; k = 1, ρ"), std::string::npos);
  EXPECT_NE(threePhase.find("при сечении 1,5 мм²: более 100000 м; при 100000 м: "),
            std::string::npos)
      << threePhase;
  EXPECT_NE(threePhase.find("\nНа шаг длиннее: длиннее не проверялось\n"), std::string::npos);

  const std::string twoPhase = Report(
      Request({1, 220, 100, 1.5, 1, 0, C::ctTwoPhaseNeutral, true}, "1", "220", "100", "1,5"), "5");
  EXPECT_NE(twoPhase.find("; k = 1,5, ρ"), std::string::npos);
}

}  // namespace
}  // namespace vd

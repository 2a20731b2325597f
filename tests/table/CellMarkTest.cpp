// Which status colours a shown cell: the verdict takes the row's, the heating its own verdict
// alone, so that a row over its drop with its wire within reads so in both.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "TableFixture.h"
#include "table/editing/ShownColumns.h"

namespace vd {
namespace {

using R = TResultColumn;

std::string HeatingCsv(std::string_view rows) {
  std::string csv(kHeader.substr(0, kHeader.size() - 2));
  csv += ";Прокладка;Температура среды (°C);Поправочный коэффициент;Аппарат защиты (А)\r\n";
  return csv + std::string(rows);
}

const TShownColumn& Shown(R column) {
  return ShownColumns()[static_cast<std::size_t>(ShownIndex(column))];
}

TEST(CellMarkTest, TheHeatingCellTakesItsOwnVerdictTheVerdictTheRows) {
  // Over its drop with its wire within; not checked; within its drop with its wire too hot;
  // failing (its feeder is no row).
  const ComputedTable computed(
      HeatingCsv("Дальний;;~;1ф;2;220;100;1,5;медь;1;;открыто;;;\r\n"
                 "Без прокладки;;~;1ф;2;220;10;1,5;медь;1;;;;;\r\n"
                 "Плита;;~;1ф;5,2;220;10;1,5;медь;1;;2 провода в трубе;;;\r\n"
                 "Сирота;Нет;~;1ф;1;220;10;1,5;медь;1;;открыто;;;\r\n"));
  const TShownColumn& verdict = Shown(R::rcVerdict);
  const TShownColumn& heating = Shown(R::rcHeating);
  EXPECT_EQ(CellMark(verdict, computed.Row(0)), TRowStatus::rsExceeds);
  EXPECT_EQ(CellMark(heating, computed.Row(0)), TRowStatus::rsWithin);
  EXPECT_EQ(CellMark(heating, computed.Row(1)), std::nullopt);
  EXPECT_EQ(CellMark(verdict, computed.Row(2)), TRowStatus::rsExceeds);
  EXPECT_EQ(CellMark(heating, computed.Row(2)), TRowStatus::rsExceeds);
  EXPECT_EQ(CellMark(verdict, computed.Row(3)), TRowStatus::rsError);
  EXPECT_EQ(CellMark(heating, computed.Row(3)), std::nullopt);
  EXPECT_EQ(CellMark(Shown(R::rcCurrent), computed.Row(2)), std::nullopt);
}

}  // namespace
}  // namespace vd

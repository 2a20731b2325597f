#include "table/file/TableFileName.h"

#include <gtest/gtest.h>

namespace vd {
namespace {

TEST(TableFileNameTest, ATableIsANameEndingInCsv) {
  const std::pair<const char*, bool> cases[] = {
      {"/home/user/сеть.csv", true},
      {"сеть.CSV", true},
      {"C:\\Сети\\a.Csv", true},
      {"a.csv.txt", false},
      {"acsv", false},
      {"a.cs", false},
      {".csv", false},
      {"/home/.csv", false},
      {"", false},
  };
  for (const auto& [name, table] : cases) EXPECT_EQ(IsTableFileName(name), table) << name;
}

}  // namespace
}  // namespace vd

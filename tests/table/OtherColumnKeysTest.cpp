#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "table/output/OtherColumnKeys.h"

namespace vd {
namespace {

using Names = std::vector<std::string>;

// A unique header is its own key, the empty one included; a repeated one takes the first number
// that neither a header nor an earlier key has, wherever in the file that header stands.
TEST(OtherColumnKeys, GiveEveryColumnItsOwnKeyInFileOrder) {
  struct Case {
    const char* what;
    Names headers;
    Names keys;
  };
  const Case cases[] = {
      {"unique", {"Примечание", "", "Марка кабеля"}, {"Примечание", "", "Марка кабеля"}},
      {"repeated", {"A", "A", "A"}, {"A", "A (2)", "A (3)"}},
      {"a numbered header after", {"A", "A", "A (2)"}, {"A", "A (3)", "A (2)"}},
      {"a numbered header before", {"A (2)", "A", "A"}, {"A (2)", "A", "A (3)"}},
      {"a key that is another's repeat",
       {"A", "A", "A (2)", "A (2)"},
       {"A", "A (3)", "A (2)", "A (2) (2)"}},
      {"empty, twice", {"", "x", ""}, {"", "x", " (2)"}},
  };
  for (const Case& c : cases) EXPECT_EQ(OtherColumnKeys(c.headers), c.keys) << c.what;
}

// As many columns as a line may have, all under one header: each still gets a key of its own,
// and at once.
TEST(OtherColumnKeys, StayDistinctForThousandsOfOneHeader) {
  Names headers(16000, "Прим.");
  headers[7] = "Прим. (9)";
  const Names keys = OtherColumnKeys(headers);
  ASSERT_EQ(keys.size(), headers.size());
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
  EXPECT_EQ(keys[7], "Прим. (9)");
  EXPECT_EQ(keys[9], "Прим. (10)");
}

}  // namespace
}  // namespace vd

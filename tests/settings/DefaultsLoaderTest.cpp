/*
 * Checks how LoadDefaultsInto hands the lines of a defaults file to five holders, one line per
 * holder in file order. The mode flag selects the AC or the DC file, and holders without a line
 * keep their text. The fixture supplies holders that write into its own fields, so a test calls
 * the loader and then looks at texts and order.
 */
#include "settings/DefaultsLoader.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "TempDirTest.h"
#include "platform/files/StringList.h"
#include "settings/SettingsFiles.h"

namespace vd {
namespace {

using Texts = std::array<std::string, 5>;

// Five holders that record their texts and the order in which they were set.
class DefaultsLoaderTest : public testing::TempDirTest {
 protected:
  // Each holder captures its index by value and the fixture by pointer, so the holders must not
  // outlive the test. They all append to the same order vector.
  TDefaultsHolders Holders() {
    TDefaultsHolders holders;
    for (std::size_t i = 0; i < holders.size(); ++i) {
      holders[i] = [this, i](const std::string& text) {
        texts[i] = text;
        order.push_back(static_cast<int>(i));
      };
    }
    return holders;
  }

  // Starting values that differ from the loaded ones, so an untouched holder can be told from one
  // set to an empty string.
  Texts texts{"p", "u", "l", "s", "c"};
  std::vector<int> order;
};

// In the two file fields nullopt means that the file does not exist, while an empty string creates
// a file of zero bytes.
struct LoadCase {
  const char* name;
  bool acMode;
  std::optional<std::string> acFile;
  std::optional<std::string> dcFile;
  Texts expected;
};

TEST_F(DefaultsLoaderTest, FillsTheHoldersOfTheLinesPresent) {
  const std::string five = "10\r\n380\r\n100\r\n1,5\r\n0,95\r\n";
  const Texts all{"10", "380", "100", "1,5", "0,95"};
  // The file of the other mode often holds different lines, or lines where the chosen file is
  // missing, to show that the loader does not fall back to it. An empty line still counts: " 5 ",
  // "", " 2" sets the second holder to an empty text and leaves the third its own line.
  const LoadCase cases[] = {
      {"AC, CR LF", true, five, "1\r\n2\r\n3\r\n4\r\n", all},
      {"AC, LF only", true, "10\n380\n100\n1,5\n0,95\n", std::nullopt, all},
      {"AC, CR only", true, "10\r380\r100\r1,5\r0,95\r", std::nullopt, all},
      {"AC, no final break", true, "10\r\n380\r\n100\r\n1,5\r\n0,95", std::nullopt, all},
      {"AC, extra lines ignored", true, five + "7\r\n8\r\n", std::nullopt, all},
      {"AC, three lines",
       true,
       "10\r\n380\r\n100\r\n",
       std::nullopt,
       {"10", "380", "100", "s", "c"}},
      {"AC, missing file", true, std::nullopt, five, {"p", "u", "l", "s", "c"}},
      {"AC, empty file", true, "", std::nullopt, {"p", "u", "l", "s", "c"}},
      {"DC never sets the fifth", false, five, five + "9\r\n", {"10", "380", "100", "1,5", "c"}},
      {"DC, missing file", false, five, std::nullopt, {"p", "u", "l", "s", "c"}},
      {"blanks and empty lines kept",
       false,
       std::nullopt,
       " 5 \r\n\r\n 2\r\n1,5 \r\n",
       {" 5 ", "", " 2", "1,5 ", "c"}},
      {"Cyrillic", true, "\xC0\r\n\xFF\r\n", std::nullopt, {"А", "я", "l", "s", "c"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one directory, so both files of the previous row must go first; removing a
    // missing file is no error.
    std::filesystem::remove(kAcDefaultsFile);
    std::filesystem::remove(kDcDefaultsFile);
    if (c.acFile) WriteBytes(kAcDefaultsFile, *c.acFile);
    if (c.dcFile) WriteBytes(kDcDefaultsFile, *c.dcFile);
    texts = {"p", "u", "l", "s", "c"};
    LoadDefaultsInto(c.acMode, Holders());
    EXPECT_EQ(texts, c.expected);
  }
}

TEST_F(DefaultsLoaderTest, SetsInFileOrderAndStopsQuietlyAtAFailingHolder) {
  WriteBytes(kAcDefaultsFile, "10\r\n380\r\n100\r\n1,5\r\n0,95\r\n");
  LoadDefaultsInto(true, Holders());
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));

  order.clear();
  TDefaultsHolders holders = Holders();
  // This holder throws without recording itself. Holders 0 and 1 have run by then, 3 and 4 must
  // not run, and the exception must stay inside the loader or the test would fail on it.
  holders[2] = [](const std::string&) { throw std::runtime_error("refused"); };
  LoadDefaultsInto(true, holders);
  EXPECT_EQ(order, (std::vector<int>{0, 1}));
}

TEST_F(DefaultsLoaderTest, WrittenDefaultsAreExactBytesAndLoadBack) {
  TStringList list;
  for (const char* value : {"10", " 380", "100", "2,5", "0,9"}) list.Add(value);
  list.SaveToFile(kAcDefaultsFile);
  EXPECT_EQ(ReadBytes(kAcDefaultsFile), "10\r\n 380\r\n100\r\n2,5\r\n0,9\r\n");
  LoadDefaultsInto(true, Holders());
  EXPECT_EQ(texts, (Texts{"10", " 380", "100", "2,5", "0,9"}));
}

}  // namespace
}  // namespace vd

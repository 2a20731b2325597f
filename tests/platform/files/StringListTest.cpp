/*
 * Checks how a TStringList moves between lines in memory and bytes on disk, mostly through tables
 * of cases that write raw bytes and compare lines, or the reverse. Files hold one byte per
 * character in code page 1251, while the lines in the list are UTF-8, so the Cyrillic cases differ
 * on the two sides. The error tests look at the kind and the message, and a failed load must leave
 * the list as it was.
 */
#include "platform/files/StringList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "StringListFixture.h"
#include "platform/number/PlatformError.h"

namespace vd {
namespace {

using namespace std::string_literals;
using testing::Lines;
using testing::StringListTest;

struct ReadCase {
  const char* name;
  std::string bytes;
  Lines lines;
};

TEST_F(StringListTest, ReadsFileByTheLineRules) {
  // The s suffix keeps the bytes after an embedded NUL, and the first NUL case is split into two
  // literals because \05 would read as a single octal escape.
  const ReadCase cases[] = {
      {"empty file", "", {}},
      {"only CR LF", "\r\n", {""}},
      {"only CR", "\r", {""}},
      {"CR LF", "a\r\nb\r\n", {"a", "b"}},
      {"no final break", "a\r\nb", {"a", "b"}},
      {"LF only", "a\nb\n", {"a", "b"}},
      {"CR only", "a\rb\r", {"a", "b"}},
      {"LF CR is two breaks", "a\n\rb", {"a", "", "b"}},
      {"CR CR LF is two breaks", "a\r\r\nb", {"a", "", "b"}},
      {"trailing empty line kept", "a\r\n\r\n", {"a", ""}},
      {"mixed breaks", "1\r\n2\n3\r4", {"1", "2", "3", "4"}},
      {"blanks kept", "  10 \r\n\t1,5\r\n", {"  10 ", "\t1,5"}},
      {"NUL ends the text",
       "2\0"s
       "5\r\n",
       {"2"}},
      {"NUL first", "\0abc\r\n"s, {}},
      {"Cyrillic", "\xCF\xEE\xF2\xE5\xF0\xFF\r\n\xB9 1\r\n", {"Потеря", "№ 1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes("in.kdt", c.bytes);
    TStringList list;
    // Shows that a load replaces the old lines instead of adding to them, even when the file is
    // empty.
    list.Add("stale");
    list.LoadFromFile("in.kdt");
    EXPECT_EQ(LinesOf(list), c.lines);
  }
}

struct WriteCase {
  const char* name;
  Lines lines;
  std::string bytes;
};

TEST_F(StringListTest, WritesEveryLineWithCrLf) {
  // Each line brings its own break, the last one too, so an empty list gives an empty file. A
  // character that the code page lacks is saved as a question mark and does not make the save
  // fail.
  const WriteCase cases[] = {
      {"precision", {"4"}, "4\r\n"},
      {"empty list", {}, ""},
      {"empty lines", {"", "a", ""}, "\r\na\r\n\r\n"},
      {"defaults", {"10", "380", "100", "1,5", "0,95"}, "10\r\n380\r\n100\r\n1,5\r\n0,95\r\n"},
      {"Cyrillic", {"Ж", "ёЁ№"}, "\xC6\r\n\xB8\xA8\xB9\r\n"},
      {"unmappable", {"5日"}, "5?\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TStringList list = ListOf(c.lines);
    list.SaveToFile("out.kdt");
    EXPECT_EQ(ReadBytes("out.kdt"), c.bytes);
  }
}

TEST_F(StringListTest, JoinedTextEndsEveryLineWithCrLf) {
  EXPECT_EQ(ListOf({}).GetTextStr(), "");
  EXPECT_EQ(ListOf({"3", "", "Ж"}).GetTextStr(), "3\r\n\r\nЖ\r\n");
}

TEST_F(StringListTest, AllBytesButBreaksAndNulRoundTripThroughAFile) {
  std::string line;
  // Starts at 1 because a NUL would end the text. The remaining 253 byte values share one line, so
  // a count other than 2 after loading means that one of them was taken for a break.
  for (int byte = 1; byte < 256; ++byte) {
    if (byte != '\r' && byte != '\n') line += static_cast<char>(byte);
  }
  const std::string bytes = line + "\r\n" + line + "\r\n";
  WriteBytes("in.kdt", bytes);
  TStringList list;
  list.LoadFromFile("in.kdt");
  ASSERT_EQ(list.Count(), 2);
  list.SaveToFile("out.kdt");
  EXPECT_EQ(ReadBytes("out.kdt"), bytes);
}

TEST_F(StringListTest, LongFileRoundTrips) {
  Lines lines;
  std::string bytes;
  for (int i = 0; i < 20000; ++i) {
    const std::string head = std::to_string(i) + std::string(50, ' ');
    // The last letter is two bytes here but the single byte DE in the file, so the expected bytes
    // are built separately.
    lines.push_back(head + "Ю");
    bytes += head + "\xDE\r\n";
  }
  ListOf(lines).SaveToFile("big.kdt");
  EXPECT_EQ(ReadBytes("big.kdt"), bytes);
  TStringList list;
  list.LoadFromFile("big.kdt");
  EXPECT_EQ(LinesOf(list), lines);
}

// The file is read in chunks: a break, a CR LF pair or a NUL that straddles a chunk edge must
// read as it does anywhere else. The offsets walk a CR LF across the edges of the usual chunk
// sizes, so the test needs no knowledge of the one in use.
TEST_F(StringListTest, BreaksAndNulAcrossChunkEdgesReadAsAnywhereElse) {
  for (const std::size_t edge : {std::size_t{4096}, std::size_t{65536}}) {
    // For the edge 4096, a head of 4094 puts the CR LF in the last two bytes before the edge, 4095
    // splits the pair across it, and 4096 and 4097 place it just behind.
    for (std::size_t at = edge - 2; at <= edge + 1; ++at) {
      SCOPED_TRACE(at);
      const std::string head(at, 'a');
      WriteBytes("in.kdt", head + "\r\nb\r\r\nc\0d\r\n"s);
      TStringList list;
      list.LoadFromFile("in.kdt");
      EXPECT_EQ(LinesOf(list), (Lines{head, "b", "", "c"}));
    }
  }
}

struct LimitCase {
  const char* name;
  std::string bytes;
  TReadLimit limit;
  Lines lines;
};

TEST_F(StringListTest, ReadLimitKeepsTheFirstLinesAndCharacters) {
  // A limit left out does not cut: with lineChars = 2 alone, all three lines come back as ab, de
  // and f. Characters count as bytes of the file, so one C6 byte is kept whole although it becomes
  // two bytes of UTF-8.
  const LimitCase cases[] = {
      {"first two lines", "a\r\nb\r\nc\r\n", {.lines = 2}, {"a", "b"}},
      {"fewer lines than the limit", "a\nb", {.lines = 5}, {"a", "b"}},
      {"first character", "35\r\nx\r\n", {.lines = 1, .lineChars = 1}, {"3"}},
      {"empty first line", "\r\n7\r\n", {.lines = 1, .lineChars = 1}, {""}},
      {"a character is a byte", "\xC6\xC6\r\n", {.lines = 1, .lineChars = 1}, {"Ж"}},
      {"every line cut", "abc\rde\r\nf", {.lineChars = 2}, {"ab", "de", "f"}},
      {"NUL before the limit", "a\0b\r\nc"s, {.lines = 2}, {"a"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes("in.kdt", c.bytes);
    TStringList list;
    list.LoadFromFile("in.kdt", c.limit);
    EXPECT_EQ(LinesOf(list), c.lines);
  }
}

TEST_F(StringListTest, OpenErrorNamesTheFileAndKeepsTheLines) {
  // Some systems open a folder for reading and fail only at the first read; the caller must still
  // get the open error.
  std::filesystem::create_directory("folder.kdt");
  for (const char* name : {"missing.kdt", "folder.kdt", "no/such/dir.kdt"}) {
    SCOPED_TRACE(name);
    TStringList list = ListOf({"kept"});
    try {
      list.LoadFromFile(name);
      ADD_FAILURE() << "no error";
    } catch (const EPlatformError& error) {
      EXPECT_EQ(error.Kind(), TErrorKind::ekFileOpen);
      EXPECT_EQ(error.Message(), "Cannot open file "s + name);
    }
    EXPECT_EQ(LinesOf(list), Lines{"kept"});
  }
}

TEST_F(StringListTest, IndexOutsideTheListIsAnError) {
  TStringList list = ListOf({"a", "b"});
  // With two lines the valid indexes are 0 and 1, so 2 is the first one past the end.
  for (const int index : {-1, 2, 5}) {
    SCOPED_TRACE(index);
    try {
      list.Get(index);
      ADD_FAILURE() << "no error";
    } catch (const EPlatformError& error) {
      EXPECT_EQ(error.Kind(), TErrorKind::ekListIndex);
      EXPECT_EQ(error.Message(), "List index out of bounds (" + std::to_string(index) + ")");
    }
  }
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_THROW(list.Get(0), EPlatformError);
}

TEST_F(StringListTest, RelativeNamesFollowTheCurrentDirectory) {
  ListOf({"outer"}).SaveToFile("x.kdt");
  std::filesystem::create_directory("sub");
  std::filesystem::current_path("sub");
  ListOf({"inner"}).SaveToFile("x.kdt");
  TStringList list;
  list.LoadFromFile("x.kdt");
  EXPECT_EQ(LinesOf(list), Lines{"inner"});
  // The same list now has to find the outer file, so a name is resolved anew at each load.
  std::filesystem::current_path("..");
  list.LoadFromFile("x.kdt");
  EXPECT_EQ(LinesOf(list), Lines{"outer"});
}

}  // namespace
}  // namespace vd

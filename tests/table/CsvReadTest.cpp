#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableFixture.h"
#include "platform/text/CodePage1251.h"
#include "table/TableMessages.h"
#include "table/file/CsvReader.h"
#include "table/file/TableFileError.h"

namespace vd {
namespace {

using Records = std::vector<std::vector<std::string>>;

struct SplitCase {
  const char* name;
  std::string text;
  char separator;
  Records records;
  std::vector<long> lines;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class CsvSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(CsvSplit, GivesTheFieldsAndTheLineOfEachRecord) {
  const SplitCase& c = GetParam();
  const TCsvDocument document = ReadCsv(c.text);
  EXPECT_EQ(document.Separator, c.separator);
  Records records;
  std::vector<long> lines;
  for (const TCsvRecord& record : document.Records) {
    records.push_back(record.Fields);
    lines.push_back(record.Line);
  }
  EXPECT_EQ(records, c.records);
  EXPECT_EQ(lines, c.lines);
}

// The header alone settles the separator: a comma in a later row, as in 1,5;2, stays part of its
// field. A quote opens quoting only at the start of a field, so 5"x keeps it.
INSTANTIATE_TEST_SUITE_P(
    Rules, CsvSplit,
    testing::Values(
        SplitCase{"SemicolonCrLf", "a;b\r\n1;2\r\n", ';', {{"a", "b"}, {"1", "2"}}, {1, 2}},
        SplitCase{"CommaQuoted",
                  "a,b\n\"1,5\",\"say \"\"hi\"\"\"\n",
                  ',',
                  {{"a", "b"}, {"1,5", "say \"hi\""}},
                  {1, 2}},
        SplitCase{
            "TabWithCommasInside", "a\tb,c\n1\t2\n", '\t', {{"a", "b,c"}, {"1", "2"}}, {1, 2}},
        SplitCase{
            "SeparatorOfTheHeaderOnly", "a;b\n1,5;2\n", ';', {{"a", "b"}, {"1,5", "2"}}, {1, 2}},
        SplitCase{"LineBreakInQuotes",
                  "a;b\r\n\"x\r\ny\";2\r\nz;3",
                  ';',
                  {{"a", "b"}, {"x\r\ny", "2"}, {"z", "3"}},
                  {1, 2, 4}},
        SplitCase{
            "BlankLinesAndLoneCr", "\r\na,b\r\r\n\n1,\r", ',', {{"a", "b"}, {"1", ""}}, {2, 5}},
        SplitCase{
            "QuoteInsideAPlainField", "a;b\n5\"x;2\n", ';', {{"a", "b"}, {"5\"x", "2"}}, {1, 2}}));

struct FaultCase {
  const char* name;
  std::string bytes;
  long line;
  std::string message;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class UnreadableTable : public testing::TestWithParam<FaultCase> {};

TEST_P(UnreadableTable, IsRefusedWithTheLineAndTheReason) {
  const FaultCase& c = GetParam();
  try {
    ReadSectionTable(c.bytes);
    // Without this, a table read without an error would pass the test.
    FAIL() << "read";
  } catch (const ETableFileError& error) {
    EXPECT_EQ(error.Line(), c.line);
    EXPECT_EQ(error.what(), c.message);
  }
}

// Gives all eleven fields, the last one empty. The name goes in unquoted, so a semicolon in it
// would shift the fields after it.
std::string Row(std::string_view name) {
  return std::string(name) + ";;~;1ф;1;220;100;1,5;медь;1;\r\n";
}

INSTANTIATE_TEST_SUITE_P(
    Faults, UnreadableTable,
    testing::Values(
        FaultCase{"UnclosedQuote", Csv(Row("A") + "\"B;;~\r\n" + Row("C")), 3,
                  std::string(kUnclosedQuote)},
        FaultCase{"TextAfterClosingQuote", Csv(Row("A") + "\"B\"x;;~\r\n"), 3,
                  std::string(kAfterClosingQuote)},
        FaultCase{"LongField", Csv(Row("A") + Row(std::string(4097, 'x'))), 3,
                  std::string(kFieldTooLong) + " «Участок»"},
        FaultCase{"LongQuotedField", Csv(Row("A") + "B;\"" + std::string(20000, 'x') + "\"\r\n"), 3,
                  std::string(kFieldTooLong) + " «Питается от»"},
        FaultCase{"TooManyFields", Csv(Row("A") + Row("B" + std::string(kMaxCsvFields, ';'))), 3,
                  std::string(kTooManyFields)},
        FaultCase{"MissingColumn", "Участок;Род тока\r\nA;~\r\n", 1,
                  "Нет столбца «Мощность нагрузки (кВт)»"},
        FaultCase{"RepeatedColumn", "name;Участок\r\n", 1, "Дважды указан столбец «Участок»"},
        FaultCase{"ExtraField", Csv(Row("A") + "B;;~;1ф;1;220;100;1,5;медь;1;;x\r\n"), 3,
                  std::string(kExtraFields)},
        FaultCase{"Utf16",
                  "\xFF\xFE"
                  "A\0;\0",
                  0, std::string(kUtf16File)},
        FaultCase{"MarkedButNotUtf8", "\xEF\xBB\xBF" + Csv(Row("A") + Row("\xC0")), 3,
                  std::string(kBrokenUtf8)},
        FaultCase{"MarkedCrOnly", "\xEF\xBB\xBF" + Csv("A;;~\rB;;~\rC;;~\rD\xE9;;~\r"), 5,
                  std::string(kBrokenUtf8)},
        // A stray byte of a one-byte encoding in a Cyrillic UTF-8 file.
        FaultCase{"Utf8WithAStrayByte", Csv(Row("Ввод") + Row("caf\xE9") + Row("Щит")), 3,
                  std::string(kMixedUtf8)},
        FaultCase{"Utf8WithAStrayByteCrOnly", "name;kind\rЩит;~\r\rcaf\xE9;~\r", 4,
                  std::string(kMixedUtf8)},
        FaultCase{"Empty", "\r\n\r\n", 0, std::string(kNoHeader)}));

// Made in the test itself: as a parameter, 64 MiB would be built and copied when the tests are
// only listed.
TEST(TableRead, RefusesAFileLargerThanTheBound) {
  // Only line breaks, so the message also shows that the size is checked before the header is
  // looked for.
  const std::string bytes(kMaxTableBytes + 1, '\n');
  try {
    ReadSectionTable(bytes);
    FAIL() << "read";
  } catch (const ETableFileError& error) {
    EXPECT_EQ(error.Line(), 0);
    EXPECT_EQ(error.what(), std::string(kTooLarge));
  }
  // A file of the bound itself is read: long rows, so that the sanitizers' and emulators' runs
  // are not spent on millions of blank lines.
  std::string atBound = Csv("");
  // Eleven fields, the first below the 4097 characters refused above.
  const std::string row = std::string(4000, 'x') + ";;;;;;;;;;\r\n";
  while (atBound.size() + row.size() <= kMaxTableBytes) atBound += row;
  // Fills up to exactly the bound with blank lines, which add no records.
  atBound.append(kMaxTableBytes - atBound.size(), '\n');
  EXPECT_NO_THROW(ReadSectionTable(atBound));
}

// One table in every spelling that spreadsheets write it.
TEST(TableRead, ReadsTheSameTableFromEveryEncodingSeparatorAndColumnOrder) {
  const std::string utf8 = Csv("Щ1;;переменный;3Ф; 10\t;380;50 ;2,5;Медь;0,9;\r\n");
  const std::array<std::string, kTableColumnCount> expected = {
      "Щ1", "", "переменный", "3Ф", "10", "380", "50", "2,5", "Медь", "0,9", ""};
  const std::string reordered =
      "COS Ф,power_kw,Участок,ВОЛЬТ?,voltage_v,Length_M,section_mm2,material,kind,connection\n"
      "\"0,9\",10,Щ1,x,380,50,\"2,5\",Медь,переменный,3Ф\n";
  const std::string points =
      "name\tkind\tconnection\tpower_kw\tvoltage_v\tlength_m\tsection_mm2\tmaterial\tсos ф\n"
      "  Щ1 \tпеременный\t3Ф\t10\t380\t50\t2.5\tМедь\t0.9\n";
  for (const std::string& bytes :
       {utf8, "\xEF\xBB\xBF" + utf8, EncodeCp1251(utf8), reordered, EncodeCp1251(points)}) {
    const TSectionTable table = ReadSectionTable(bytes);
    ASSERT_EQ(table.Rows.size(), 1u);
    for (int c = 0; c < kTableColumnCount; ++c) {
      EXPECT_EQ(table.Rows[0].Texts[static_cast<std::size_t>(c)],
                expected[static_cast<std::size_t>(c)])
          << bytes;
    }
  }
}

// Windows-1251 text holds a well-formed UTF-8 pair now and then (a capital letter before "»" or
// "№"): a file is taken for UTF-8 with a stray byte only when most of it is UTF-8.
TEST(TableRead, ReadsWindows1251ThatHoldsPairsLikeUtf8) {
  const std::string name = "Кабель «ВВГ» к ЩР№2";
  const TSectionTable table =
      ReadSectionTable(EncodeCp1251(Csv(name + ";;~;1ф;1;220;10;1;Cu;;\r\n")));
  EXPECT_EQ(table.Rows.at(0).Text(TTableColumn::tcName), name);
}

// As a spreadsheet with English settings writes a table, and an English user types one: the
// decimal point, or a decimal comma in quotes, between commas.
TEST(TableRead, TakesTheDecimalPointWhereTheCommaSeparates) {
  const ComputedTable computed(
      "name,fed_from,kind,connection,power_kw,voltage_v,length_m,section_mm2,material,cos_phi\n"
      "A,,AC,3ph,10,380,20,16,Cu,0.9\n"
      "B,A,AC,3ph,\"2,5\",380,20,1.5,Cu,\"0,95\"\n");
  EXPECT_EQ(computed.Table.Rows.at(0).Text(TTableColumn::tcCosPhi), "0,9");
  EXPECT_EQ(computed.Table.Rows.at(1).Text(TTableColumn::tcPower), "2,5");
  EXPECT_EQ(computed.Table.Rows.at(1).Text(TTableColumn::tcSection), "1,5");
  EXPECT_EQ(computed.Result.Failed, 0) << computed.Row(0).Error << computed.Row(1).Error;
}

// The results of an earlier run are computed again, so no length of theirs is a fault (a deep
// chain's path is long); the user's own columns are kept as they came, whatever their length, in
// their order, but for a nameless empty one that a spreadsheet leaves at the end of a line.
TEST(TableRead, PassesOverResultsAndKeepsTheUsersOwnColumns) {
  const std::string longPath(100000, 'x');
  const std::string longNote = " =" + std::string(5000, 'n') + " ";
  const TSectionTable table = ReadSectionTable(
      "Примечание;name;Путь;kind;Марка кабеля;connection;power_kw;voltage_v;length_m;"
      "section_mm2;material;;\r\n"
      "\"" +
      longNote + "\";A;" + longPath +
      ";~;ВВГ;1ф;1;220;10;1,5;Cu;;\r\n"
      ";B;;~\r\n");
  EXPECT_EQ(table.OtherColumns, (std::vector<std::string>{"Примечание", "Марка кабеля"}));
  ASSERT_EQ(table.Rows.size(), 2u);
  EXPECT_EQ(table.Rows[0].Other, (std::vector<std::string>{longNote, "ВВГ"}));
  EXPECT_EQ(table.Rows[1].Other, (std::vector<std::string>{""}));
}

}  // namespace
}  // namespace vd

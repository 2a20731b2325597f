// The table of sections from its CSV bytes to the CSV written back: read, every row through the
// main window's request, the sums from the source, the smallest section of every row, written.
// The goal: 10 000 sections in a tree 8 deep in under a second, also with every row checked by
// heating (a laying of each kind in turn, now and then a device given). The larger sizes show that
// the time grows with the rows; run one alone under /usr/bin/time -v for its peak memory. A million
// rows make a file above the reader's 64 MiB bound, so that size starts from the rows in memory.
#include <benchmark/benchmark.h>

#include <string>

#include "sizing/HeatingRule.h"
#include "table/SectionTable.h"
#include "table/compute/TableComputation.h"
#include "table/compute/TableLimit.h"
#include "table/compute/TableTree.h"
#include "table/editing/TableEditing.h"
#include "table/file/TableReader.h"
#include "table/output/TableFormats.h"

namespace {

constexpr int kBranches = 3;
constexpr int kLevels = 8;
constexpr const char* kSections[] = {"2,5", "4", "6", "10", "16"};

// Feeders three to a board, eight levels; enough trees side by side for the rows asked for.
// The lengths and sections vary, so that some rows exceed the limit and some feeders need a
// larger section; with layings, heating decides some sections as well.
vd::TSectionTable Installation(int rows, bool laid = false) {
  int perTree = 0;
  for (int level = 0, width = 1; level < kLevels; ++level, width *= kBranches) perTree += width;
  const int trees = (rows + perTree - 1) / perTree;
  vd::TSectionTable table;
  table.Rows.resize(static_cast<std::size_t>(rows));
  for (int i = 0; i < rows; ++i) {
    vd::TSectionRow& row = table.Rows[static_cast<std::size_t>(i)];
    row.Line = i + 2;
    row.Texts = {"Участок " + std::to_string(i),
                 i < trees ? "" : "Участок " + std::to_string((i - trees) / kBranches),
                 "~",
                 "3ф",
                 std::to_string(1 + i % 7) + ",5",
                 "380",
                 std::to_string(5 + i % 31),
                 kSections[i % 5],
                 "медь",
                 "0,9",
                 i % 11 == 0 ? "3" : ""};
    if (!laid) continue;
    row.Text(vd::TTableColumn::tcLaying) = std::string(
        vd::LayingNames(vd::kLayings[static_cast<std::size_t>(i) % vd::kLayings.size()]).Russian);
    if (i % 17 == 0) row.Text(vd::TTableColumn::tcDevice) = "63";
  }
  return table;
}

std::string Csv(const vd::TSectionTable& table) {
  std::string csv;
  for (int c = 0; c < vd::kTableColumnCount; ++c) {
    csv += vd::ColumnNames(static_cast<vd::TTableColumn>(c)).Russian;
    csv += c + 1 < vd::kTableColumnCount ? ";" : "\r\n";
  }
  for (const vd::TSectionRow& row : table.Rows) {
    for (int c = 0; c < vd::kTableColumnCount; ++c) {
      csv += row.Texts[static_cast<std::size_t>(c)];
      csv += c + 1 < vd::kTableColumnCount ? ";" : "\r\n";
    }
  }
  return csv;
}

const vd::TTableSettings& Settings() {
  static const vd::TTableSettings settings{*vd::ReadTableLimit("5"), "2"};
  return settings;
}

std::string ComputeAndWrite(const vd::TSectionTable& table) {
  const vd::TTableTree tree(table);
  const vd::TTableResult result = vd::ComputeTable(table, tree, Settings());
  return vd::TableCsv(table, result, tree);
}

void BM_TableFile(benchmark::State& state) {
  const std::string bytes =
      Csv(Installation(static_cast<int>(state.range(0)), state.range(1) != 0));
  for (auto _ : state) {
    std::string written = ComputeAndWrite(vd::ReadSectionTable(bytes));
    benchmark::DoNotOptimize(written);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["file_MiB"] = static_cast<double>(bytes.size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_TableFile)
    ->ArgNames({"rows", "laid"})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);

void BM_TableRows(benchmark::State& state) {
  const vd::TSectionTable table = Installation(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::string written = ComputeAndWrite(table);
    benchmark::DoNotOptimize(written);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TableRows)->Arg(1000000)->Unit(benchmark::kMillisecond);

// One chain as deep as the rows, or the same chain closed into a loop: every row's path, loop
// message and subtree as long as the table, which must still cost linear time and memory.
vd::TSectionTable Chain(int rows, bool loop) {
  vd::TSectionTable table = Installation(rows);
  for (int i = 0; i < rows; ++i) {
    table.Rows[static_cast<std::size_t>(i)].Text(vd::TTableColumn::tcFedFrom) =
        i > 0 ? "Участок " + std::to_string(i - 1)
              : (loop ? "Участок " + std::to_string(rows - 1) : "");
  }
  return table;
}

void BM_TableChain(benchmark::State& state) {
  const vd::TSectionTable table = Chain(static_cast<int>(state.range(0)), state.range(1) != 0);
  for (auto _ : state) {
    const vd::TTableTree tree(table);
    const vd::TTableResult result = vd::ComputeTable(table, tree, Settings());
    std::string written = vd::TableText(table, result, tree) + vd::TableCsv(table, result, tree);
    benchmark::DoNotOptimize(written);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TableChain)
    ->ArgNames({"rows", "loop"})
    ->Args({50000, 0})
    ->Args({50000, 1})
    ->Unit(benchmark::kMillisecond);

// The name of a new row, "Участок n", at the sizes where a search name by name took seconds:
// it must stay linear in the rows.
void BM_FreeSectionName(benchmark::State& state) {
  vd::TSectionTable table;
  for (int i = 0; i < state.range(0); ++i) {
    table.Rows.emplace_back().Text(vd::TTableColumn::tcName) = "Участок " + std::to_string(i + 1);
  }
  for (auto _ : state) {
    std::string name = vd::FreeSectionName(table);
    benchmark::DoNotOptimize(name);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FreeSectionName)->Arg(10000)->Arg(100000)->Arg(780000)->Unit(benchmark::kMillisecond);

}  // namespace

// The window of sections through the real window (offscreen unless a platform is set): one cell
// of a 1 000-row table committed, the whole table computed again and the visible cells painted,
// within a frame (16 ms), also a leaf below boards whose powers are derived; a 10 000-row file
// opened until its first rows are painted, under 1 s; one cell of a 100 000-row table, under 100
// ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files/FileBytes.h"
#include "platform/number/DecimalSeparator.h"
#include "platform/qt/Application.h"
#include "table/TableColumns.h"
#include "table/compute/TableComputation.h"
#include "table/compute/TableLimit.h"
#include "table/editing/ShownColumns.h"
#include "table/output/TableFormats.h"
#include "ui/SectionTableWindow.h"
#include "ui/UMain.h"

namespace {

namespace fs = std::filesystem;

constexpr int kBranches = 3;
constexpr const char* kSections[] = {"2,5", "4", "6", "10", "16"};

// Three feeders to a board from one source down, so that a change near the top reaches many
// rows; the lengths and sections vary, so that some rows exceed and need a larger section.
vd::TSectionTable Installation(int rows, bool derived = false) {
  vd::TSectionTable table;
  table.Rows.resize(static_cast<std::size_t>(rows));
  for (int i = 0; i < rows; ++i) {
    // A board that derives its power leaves it empty, with a demand factor.
    const bool board = derived && kBranches * i + 1 < rows;
    table.Rows[static_cast<std::size_t>(i)].Texts = {
        "Участок " + std::to_string(i),
        i == 0 ? "" : "Участок " + std::to_string((i - 1) / kBranches),
        "~",
        "3ф",
        board ? "" : std::to_string(1 + i % 7) + ",5",
        "380",
        std::to_string(5 + i % 31),
        kSections[i % 5],
        "медь",
        "0,9",
        i % 11 == 0 ? "3" : "",
        board ? "0,8" : ""};
  }
  return table;
}

std::string WriteTable(int rows, bool derived = false) {
  const vd::TSectionTable table = Installation(rows, derived);
  const vd::TTableTree tree(table);
  const vd::TTableSettings settings{*vd::ReadTableLimit("5"), "2"};
  const std::string name = (derived ? "derived" : "table") + std::to_string(rows) + ".csv";
  vd::ReplaceFileBytes(name, vd::TableCsv(table, vd::ComputeTable(table, tree, settings), tree));
  return name;
}

vd::TSectionTableWindow& Window() {
  if (vd::SectionTableWindow == nullptr) vd::Form1->SectionTableItemClick();
  QCoreApplication::processEvents();
  return *vd::SectionTableWindow;
}

void BM_EditOneCellOf1000Rows(benchmark::State& state) {
  vd::TSectionTableWindow& window = Window();
  window.OpenFile(WriteTable(1000));
  QAbstractItemModel* model = window.View->model();
  // A board near the top: its change runs down through a third of the table.
  const int place = window.Model().PlaceOf(1);
  const QModelIndex cell = model->index(place, vd::Index(vd::TTableColumn::tcLength));
  int edits = 0;
  for (auto _ : state) {
    model->setData(cell, ++edits % 2 == 0 ? QStringLiteral("40") : QStringLiteral("41"));
    window.View->viewport()->repaint();
  }
  state.SetLabel(model->index(place, vd::ShownIndex(vd::TResultColumn::rcSumPercent))
                     .data()
                     .toString()
                     .toStdString());
}
BENCHMARK(BM_EditOneCellOf1000Rows)->Unit(benchmark::kMillisecond);

// Every board derives its power from what it feeds: a leaf's power changes every board's above
// it up to the source, and so the drops of the whole table.
void BM_EditALeafBelowDerivedBoardsOf1000Rows(benchmark::State& state) {
  vd::TSectionTableWindow& window = Window();
  window.OpenFile(WriteTable(1000, true));
  QAbstractItemModel* model = window.View->model();
  const QModelIndex cell =
      model->index(window.Model().PlaceOf(999), vd::Index(vd::TTableColumn::tcPower));
  int edits = 0;
  for (auto _ : state) {
    model->setData(cell, ++edits % 2 == 0 ? QStringLiteral("40") : QStringLiteral("41"));
    window.View->viewport()->repaint();
  }
  state.SetLabel("source's power " +
                 model->index(window.Model().PlaceOf(0), vd::Index(vd::TTableColumn::tcPower))
                     .data()
                     .toString()
                     .toStdString());
}
BENCHMARK(BM_EditALeafBelowDerivedBoardsOf1000Rows)->Unit(benchmark::kMillisecond);

// One cell of a 100 000-row table: a leaf's length, which changes its row and the smallest
// sections on its path to the source, and a board's name, which moves the rows it feeds.
void EditOneCellOf100000Rows(benchmark::State& state, int row, vd::TTableColumn column,
                             const QString& first, const QString& second) {
  vd::TSectionTableWindow& window = Window();
  static const std::string name = WriteTable(100000);
  window.OpenFile(name);
  QAbstractItemModel* model = window.View->model();
  // The window shows the rows as a tree: the file's row is found where it is shown.
  const int place = window.Model().PlaceOf(row);
  const QModelIndex cell = model->index(place, vd::Index(column));
  int edits = 0;
  for (auto _ : state) {
    model->setData(cell, ++edits % 2 == 0 ? first : second);
    window.View->viewport()->repaint();
  }
  state.SetLabel(model->index(place, vd::ShownIndex(vd::TResultColumn::rcSumPercent))
                     .data()
                     .toString()
                     .toStdString());
}

void BM_EditALeafOf100000Rows(benchmark::State& state) {
  EditOneCellOf100000Rows(state, 99999, vd::TTableColumn::tcLength, QStringLiteral("40"),
                          QStringLiteral("41"));
}
BENCHMARK(BM_EditALeafOf100000Rows)->Unit(benchmark::kMillisecond);

// A board near the source: a third of the table lies below it, and is computed again.
void BM_EditATopBoardOf100000Rows(benchmark::State& state) {
  EditOneCellOf100000Rows(state, 1, vd::TTableColumn::tcLength, QStringLiteral("40"),
                          QStringLiteral("41"));
}
BENCHMARK(BM_EditATopBoardOf100000Rows)->Unit(benchmark::kMillisecond);

void BM_RenameABoardOf100000Rows(benchmark::State& state) {
  EditOneCellOf100000Rows(state, 30000, vd::TTableColumn::tcName, QStringLiteral("Участок 30000"),
                          QStringLiteral("Щит 30000"));
}
BENCHMARK(BM_RenameABoardOf100000Rows)->Unit(benchmark::kMillisecond);

void BM_Open10000RowsToFirstPaint(benchmark::State& state) {
  vd::TSectionTableWindow& window = Window();
  const std::string name = WriteTable(10000);
  for (auto _ : state) {
    window.OpenFile(name);
    window.View->viewport()->repaint();
  }
  state.SetLabel(std::to_string(window.View->model()->rowCount()) + " rows");
}
BENCHMARK(BM_Open10000RowsToFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  std::string dir = (fs::temp_directory_path() / "voltdrop-bench-XXXXXX").string();
  if (::mkdtemp(dir.data()) == nullptr) return 1;
  const fs::path original = fs::current_path();
  fs::current_path(dir);
  std::ofstream("saveper.kdt", std::ios::binary) << "1\r\n220\r\n100\r\n1,5\r\n1\r\n";
  std::ofstream("savepost.kdt", std::ios::binary) << "2\r\n24\r\n30\r\n4\r\n";
  std::ofstream("apple.kdt", std::ios::binary) << "2\r\n";

  benchmark::Initialize(&argc, argv);
  {
    char name[] = "voltdrop";
    char* qtArgv[] = {name, nullptr};
    int qtArgc = 1;
    vd::TApplication app(qtArgc, qtArgv);
    app.Initialize();
    vd::SetDecimalSeparator(U',');
    app.SetTitle("Расчет падения напряжения");
    app.CreateForm(vd::Form1);
    vd::Form1->Show();
    QCoreApplication::processEvents();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
  }
  fs::current_path(original);
  fs::remove_all(dir);
  return 0;
}

// A computation that runs out of memory at any of its allocations leaves the document's rows,
// tree and results as they were. Its own program: it replaces the global allocation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "TableFixture.h"
#include "table/editing/SectionTableDocument.h"
#include "table/output/TableTexts.h"

namespace {

// The allocations left before one fails; negative: none fails.
long g_allocationsLeft = -1;

}  // namespace

void* operator new(std::size_t size) {
  if (g_allocationsLeft == 0) throw std::bad_alloc();
  if (g_allocationsLeft > 0) --g_allocationsLeft;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace vd {
namespace {

using C = TTableColumn;

// What a user sees of the document: every row's texts and results as the CSV gives them.
std::string Shown(const TSectionTableDocument& document) {
  std::string shown;
  for (int r = 0; r < document.RowCount(); ++r) {
    for (const std::string& text : document.Row(r).Texts) shown += text + ';';
    for (int c = 0; c < kResultColumnCount; ++c) {
      shown += ResultText(document.Result(), document.Tree(), r, static_cast<TResultColumn>(c));
      shown += ';';
    }
    shown += '\n';
  }
  return shown + SummaryText(document.Result()) + (document.Modified() ? " *" : "");
}

// Each change fails at its first allocation, then its second, and so on until it succeeds: after
// every failure the document shows what it showed before the change.
TEST(FailedComputation, LeavesTheDocumentAsItWas) {
  using Change = std::function<void(TSectionTableDocument&)>;
  const std::vector<std::pair<const char*, Change>> changes = {
      {"a length", [](auto& d) { d.SetText(1, C::tcLength, "250"); }},
      {"a laying", [](auto& d) { d.SetText(3, C::tcLaying, "3 in pipe"); }},
      {"a device", [](auto& d) { d.SetText(2, C::tcDevice, "16"); }},
      {"a name", [](auto& d) { d.SetText(1, C::tcName, "ЩР-2"); }},
      {"a feeder", [](auto& d) { d.SetText(5, C::tcFedFrom, "ЩР"); }},
      {"a row inserted", [](auto& d) { d.Insert(2, d.Row(2)); }},
      {"a row removed", [](auto& d) { d.Remove(1); }},
      {"rows swapped", [](auto& d) { d.SwapWithNext(0); }},
      {"cells and rows added",
       [](auto& d) {
         d.SetTexts({{1, C::tcName, "Щ"}, {2, C::tcPower, "1"}}, {d.Row(0)});
       }},
      {"boards' powers emptied, derived",
       [](auto& d) {
         d.SetTexts({{0, C::tcPower, ""}, {1, C::tcPower, ""}}, {});
       }},
      {"below derived boards, a power", [](auto& d) { d.SetText(2, C::tcPower, "5"); }},
      {"a paste undone", [](auto& d) { d.Undo(); }},
      {"a paste redone", [](auto& d) { d.Redo(); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    TSectionTableDocument document(TTableSettings{*ReadTableLimit("5"), "2"});
    // Some rows checked by heating, so that its search fails at its allocations too.
    TSectionTable table = ReadSectionTable(Csv(kThreeLevels));
    table.Rows[0].Text(C::tcLaying) = "кабель четырехжильный в земле";
    table.Rows[2].Text(C::tcLaying) = "2 провода в трубе";
    document.SetTable(table);
    if (std::string_view(what).starts_with("below derived")) {
      document.SetTexts({{0, C::tcPower, ""}, {1, C::tcPower, ""}}, {});
    }
    if (std::string_view(what).starts_with("a paste")) {
      document.SetTexts({{1, C::tcName, "Щ"}, {2, C::tcPower, "1"}}, {document.Row(0)});
      if (std::string_view(what).ends_with("redone")) document.Undo();
    }
    const std::string before = Shown(document);
    bool done = false;
    for (long failAt = 0; !done && failAt < 100000; ++failAt) {
      g_allocationsLeft = failAt;
      try {
        change(document);
        done = true;
      } catch (const std::bad_alloc&) {
      }
      g_allocationsLeft = -1;
      if (!done) {
        ASSERT_EQ(Shown(document), before) << "failed at allocation " << failAt;
      }
    }
    EXPECT_TRUE(done);
    EXPECT_NE(Shown(document), before);
  }
}

}  // namespace
}  // namespace vd

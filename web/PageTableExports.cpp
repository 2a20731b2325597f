// The entry points of the page's table of sections, a module of its own that the page loads when
// the view first opens (PageSectionTable.h). Nothing here waits for the page: a call that would
// show a box returns its text, and the page shows it; the rules and the texts stay here.
//   vd_table_take_kept   builds the table from the rows and the settings that the page keeps
//                        (at its first use, another tab's table, a failed module's);
//   vd_table_precision   the main view's precision, whenever the view opens;
//   vd_table_view        what the view shows, computed again after every change;
//   vd_table_view_rows   the same for some of its rows, for a long table taken in slices;
//   vd_table_set, _add, _delete, _move: the edits, each computing the table again and
//                        answering with what the view shows then;
//   vd_table_paste, _clear, _fill: the edits of several cells, each one step;
//   vd_table_undo, _redo: a step of the table's history taken back or done again;
//   vd_table_write_rows, _settings: the rows' and the settings' bytes, for the page to keep;
//   vd_table_write_rows_step, _written_rows: the rows' bytes in slices, for a long table;
//   vd_table_limit       the allowed drop of rows that give none, or the refusal's text;
//   vd_table_laying, _ambient: their laying and medium temperature, the same way;
//   vd_table_new         "Новая таблица";
//   vd_table_read, _take_read, _write_csv, _saved, _tsv, _report: opening (in two steps),
//                        saving, copying and printing.
// Bytes pass through the calls' arguments and results (vd_table_returned_size): the module keeps
// no file;
//   vd_table_main_inputs a row's inputs for the main view ("В главное окно").
// An error ends the call as on the desktop, with the default error box: the call returns its
// failure value and vd_table_error the box's text. A row is its place in the view, which shows
// them as a tree (TPageSectionTable::ViewJson); the file keeps its own order.

#include <emscripten.h>

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "PageErrorText.h"
#include "PageReturned.h"
#include "PageSectionTable.h"
#include "table/editing/MainInputs.h"
#include "table/editing/ShownColumns.h"
#include "table/editing/ShownOrder.h"
#include "table/editing/TableBlockEdits.h"
#include "table/editing/TableEditing.h"
#include "table/editing/TableHeatingDefaults.h"
#include "table/editing/TableSession.h"
#include "table/file/TableTsv.h"

namespace vd {

namespace {

using page::Returned;

TPageSectionTable g_table;
std::string g_error;

// The desktop's guard without its box: the error's text waits for the page.
template <class Handler>
bool Attempt(Handler handler) {
  g_error.clear();
  try {
    handler();
    return true;
  } catch (const std::exception& error) {
    g_error = page::PageErrorText(error);
  } catch (...) {
    g_error = ErrorDisplayText("Unknown exception");
  }
  return false;
}

TSectionTableDocument& Document() { return g_table.Document(); }

// The document's row shown at the view's place.
int RowAt(int place) { return Document().Shown().RowAt(place); }

// The shown columns from..to, as the page shows them.
std::vector<int> ColumnsBetween(int from, int to) {
  std::vector<int> columns;
  for (int column = from; column <= to && column < ShownColumnCount(); ++column) {
    columns.push_back(column);
  }
  return columns;
}

// 1 when the step changed the table, 0 when it had nothing to do, -1 on an error.
template <class Step>
int StepResult(Step step) {
  bool changed = false;
  if (!Attempt([&] { changed = step(); })) return -1;
  return changed ? 1 : 0;
}

// The step's answer for the view (CommitJson).
template <class Step>
const char* Committed(Step step) {
  return Returned(g_table.CommitJson(StepResult(step)));
}

}  // namespace

}  // namespace vd

using namespace vd;

extern "C" {

// The text of the default error box after a call that failed; "" after one that did not.
EMSCRIPTEN_KEEPALIVE const char* vd_table_error() { return g_error.c_str(); }

// The main view's precision, in force whenever the view opens.
EMSCRIPTEN_KEEPALIVE void vd_table_precision(const char* precision) {
  Attempt([&] { g_table.FollowPrecision(precision); });
}

EMSCRIPTEN_KEEPALIVE const char* vd_table_columns() {
  return Returned(TPageSectionTable::ColumnsJson());
}

EMSCRIPTEN_KEEPALIVE const char* vd_table_view() { return Returned(g_table.ViewJson()); }

// What the view shows of its `count` rows from the place `first` on: the summary and those rows
// (TPageSectionTable::ViewJson).
EMSCRIPTEN_KEEPALIVE const char* vd_table_view_rows(int first, int count) {
  return Returned(g_table.ViewRowsJson(first, count));
}

// "" when the cell has no editor (a failed call).
EMSCRIPTEN_KEEPALIVE const char* vd_table_editor(int row, int column) {
  std::string editor;
  Attempt([&] { editor = g_table.EditorJson(row, column); });
  return Returned(std::move(editor));
}

// A cell's text committed, and what the view shows then in one answer (CommitJson): "changed"
// is 1 when the cell's text changed, 0 when it held the text already, -1 on an error.
// With "place", where the row is shown after it (a new feeder shows it under that one).
EMSCRIPTEN_KEEPALIVE const char* vd_table_set(int place, int column, const char* text) {
  int row = -1;
  const int changed = StepResult([&] {
    row = RowAt(place);
    return Document().SetText(row, TPageSectionTable::InputOfShown(column), text);
  });
  const int now = changed == 1 ? Document().Shown().PlaceOf(row) : place;
  return Returned(g_table.CommitJson(changed, {}, now));
}

EMSCRIPTEN_KEEPALIVE int vd_table_modified() { return g_table.Session().Modified() ? 1 : 0; }

// The table built afresh from the `rowsSize` bytes of the rows that the page keeps (none when
// negative) and the `settingsSize` bytes of sections.kdt (none when negative), changed since its
// last save when `modified` is 1: 1 when read, 0 when the rows could not be read (the table is
// empty then), -1 on an error.
EMSCRIPTEN_KEEPALIVE int vd_table_take_kept(const char* precision, const char* rows, int rowsSize,
                                            const char* settings, int settingsSize, int modified) {
  const auto bytes = [](const char* at, int size) -> std::optional<std::string_view> {
    if (size < 0) return std::nullopt;
    return std::string_view(at, static_cast<std::size_t>(size));
  };
  bool read = false;
  if (!Attempt([&] {
        read = g_table.TakeKept(precision, bytes(rows, rowsSize),
                                bytes(settings, settingsSize).value_or(""), modified != 0);
      }))
    return -1;
  return read ? 1 : 0;
}

// What the page keeps in its storage: the rows, returned as the CSV's vd_table_returned_size
// bytes; null on an error.
EMSCRIPTEN_KEEPALIVE const char* vd_table_write_rows() {
  std::string rows;
  if (!Attempt([&] { rows = g_table.Session().FileBytes(); })) return nullptr;
  return Returned(std::move(rows));
}

// The same bytes written up to `rows` rows at each call, the table unchanged meanwhile: 1 while
// rows remain, 0 when vd_table_written_rows has them all, -1 on an error.
EMSCRIPTEN_KEEPALIVE int vd_table_write_rows_step(int rows) {
  bool done = false;
  if (!Attempt([&] { done = g_table.WriteRows(static_cast<std::size_t>(rows)); })) return -1;
  return done ? 0 : 1;
}

// The rows that vd_table_write_rows_step wrote, as vd_table_write_rows returns them.
EMSCRIPTEN_KEEPALIVE const char* vd_table_written_rows() {
  return Returned(g_table.TakeWrittenRows());
}

// Beside them, sections.kdt's vd_table_returned_size bytes: the limit and the file's name.
EMSCRIPTEN_KEEPALIVE const char* vd_table_settings() {
  std::string settings;
  if (!Attempt([&] { settings = g_table.SettingsBytes(); })) return nullptr;
  return Returned(std::move(settings));
}

// A row with the main view's inputs after the current row (-1: none), fed from it when `fed` is 1
// (RowToAdd), answered as vd_table_set with "at": its place (-1 on an error).
EMSCRIPTEN_KEEPALIVE const char* vd_table_add(int current, int fed, const char* power,
                                              const char* voltage, const char* length,
                                              const char* section, const char* cosPhi, int material,
                                              int connection, int ac) {
  std::string answer;
  if (!Attempt([&] {
        const TMainInputs inputs{ac != 0,
                                 {power, voltage, length, section, cosPhi},
                                 material,
                                 static_cast<TConnection>(connection)};
        answer = g_table.AddRowJson(current, fed != 0, inputs);
      })) {
    std::string failed = g_table.CommitJson(-1);
    failed.pop_back();
    answer = failed + ",\"at\":-1}";
  }
  return Returned(std::move(answer));
}

// The question to ask before the row is deleted; "" when none is fed from it.
EMSCRIPTEN_KEEPALIVE const char* vd_table_delete_question(int row) {
  std::string question;
  Attempt([&] { question = g_table.Session().DeleteQuestion(RowAt(row)).value_or(""); });
  return Returned(std::move(question));
}

// The edits below answer as vd_table_set (CommitJson), "changed" 1 when the table changed.
EMSCRIPTEN_KEEPALIVE const char* vd_table_delete(int row) {
  return Committed([row] {
    Document().Remove(RowAt(row));
    return true;
  });
}

// The row moved up (step -1) or down (1) among the rows fed from its feeder, with the rows below
// it (ShownSibling): "changed" 0 when it has no sibling there, else "place" says where it is
// shown now.
EMSCRIPTEN_KEEPALIVE const char* vd_table_move(int place, int step) {
  int sibling = -1;
  const int changed = StepResult([&] {
    const TSectionTableDocument& document = Document();
    const int row = RowAt(place);
    sibling = ShownSibling(document.Tree(), document.Shown(), row, step < 0 ? -1 : 1);
    if (sibling < 0) return false;
    Document().SwapRows(row, sibling);
    return true;
  });
  const int now = changed == 1 ? Document().Shown().PlaceOf(sibling) : place;
  return Returned(g_table.CommitJson(changed, {}, now));
}

// A spreadsheet's block pasted over the cells from the row and shown column, right and down,
// rows added at the end where it runs past it; when refused, the "refusal" says which cell and
// why (nothing pasted).
EMSCRIPTEN_KEEPALIVE const char* vd_table_paste(int row, int column, const char* text) {
  std::string refusal;
  const int changed = StepResult([&] {
    TPastedBlock block =
        PastedBlock(Document(), row, ColumnsBetween(column, ShownColumnCount() - 1), text);
    refusal = block.Refusal;
    return refusal.empty() &&
           Document().SetTexts(std::move(block.Cells), std::move(block.Appended));
  });
  // An error is told as a refusal is, in the page's box.
  return Returned(g_table.CommitJson(changed, changed == -1 ? g_error : refusal));
}

// The input cells of rows first..last and shown columns from..to emptied, or filled down from
// the first row (from the row above for a single row).
EMSCRIPTEN_KEEPALIVE const char* vd_table_clear(int first, int last, int from, int to) {
  return Committed([&] {
    return Document().SetTexts(ClearedCells(Document(), first, last, ColumnsBetween(from, to)));
  });
}

EMSCRIPTEN_KEEPALIVE const char* vd_table_fill(int first, int last, int from, int to) {
  return Committed([&] {
    return Document().SetTexts(FilledDownCells(Document(), first, last, ColumnsBetween(from, to)));
  });
}

EMSCRIPTEN_KEEPALIVE const char* vd_table_undo() {
  return Committed([] { return Document().Undo(); });
}

EMSCRIPTEN_KEEPALIVE const char* vd_table_redo() {
  return Committed([] { return Document().Redo(); });
}

EMSCRIPTEN_KEEPALIVE const char* vd_table_limit_text() {
  return Returned(g_table.Session().LimitText());
}

// A typed limit: "" when taken, else the refusal's text for the page's box.
EMSCRIPTEN_KEEPALIVE const char* vd_table_limit(const char* text) {
  std::string refusal;
  Attempt([&] { refusal = g_table.SetLimit(text).value_or(""); });
  return Returned(std::move(refusal));
}

// The laying of rows that give none, as its item of the columns' "layingItems".
EMSCRIPTEN_KEEPALIVE int vd_table_laying_item() {
  return DefaultLayingItem(g_table.Session().DefaultLaying());
}

// The default laying picked, by its item: 1 when it changed, 0 when it was the laying already,
// -1 on an error.
EMSCRIPTEN_KEEPALIVE int vd_table_laying(int item) {
  bool changed = false;
  if (!Attempt([&] { changed = g_table.Session().SetDefaultLaying(DefaultLayingOfItem(item)); }))
    return -1;
  return changed ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* vd_table_ambient_text() {
  return Returned(g_table.Session().DefaultAmbientText());
}

// A typed medium temperature of rows that give none, as vd_table_limit.
EMSCRIPTEN_KEEPALIVE const char* vd_table_ambient(const char* text) {
  std::string refusal;
  Attempt([&] { refusal = g_table.SetDefaultAmbient(text).value_or(""); });
  return Returned(std::move(refusal));
}

// The `size` bytes of a file the user opened (any bytes pass), read under its own name: "" when
// read (the table stays as it was until vd_table_take_read), else the message for the page's
// box, which names the line as the desktop window's does.
EMSCRIPTEN_KEEPALIVE const char* vd_table_read(const char* bytes, int size, const char* name) {
  std::string message;
  try {
    message = g_table.Read(std::string_view(bytes, static_cast<std::size_t>(size)), name);
  } catch (const std::exception& error) {
    message = page::PageErrorText(error);
  }
  return Returned(std::move(message));
}

// The table that vd_table_read read, computed up to `rows` rows at each call and then made the
// table: 1 while rows remain, 0 when taken, -1 when it failed (vd_table_error says why).
EMSCRIPTEN_KEEPALIVE int vd_table_take_read(int rows) {
  bool done = false;
  if (!Attempt([&] { done = g_table.TakeRead(static_cast<std::size_t>(rows)); })) return -1;
  return done ? 0 : 1;
}

// "Новая таблица": 1 done.
EMSCRIPTEN_KEEPALIVE int vd_table_new() {
  return Attempt([] { g_table.Session().New(); }) ? 1 : 0;
}

// The CSV of "Сохранить как…", for the page to download: its vd_table_returned_size bytes, or
// null on an error. The bytes go as they are: a text would lose the byte order mark.
EMSCRIPTEN_KEEPALIVE const char* vd_table_write_csv() {
  std::string csv;
  if (!Attempt([&] { csv = g_table.Session().FileBytes(); })) return nullptr;
  return Returned(std::move(csv));
}

EMSCRIPTEN_KEEPALIVE int vd_table_returned_size() { return page::ReturnedSize(); }

// The rows were downloaded under the name: nothing left to save, and the settings remember the
// name.
EMSCRIPTEN_KEEPALIVE void vd_table_saved(const char* name) {
  Attempt([name] { g_table.Session().SavedAs(name); });
}

EMSCRIPTEN_KEEPALIVE const char* vd_table_file_name() {
  return Returned(g_table.Session().FileName());
}

EMSCRIPTEN_KEEPALIVE const char* vd_table_tsv() {
  const TSectionTableDocument& document = Document();
  return Returned(
      TableTsv(document.Table(), document.Result(), document.Tree(), document.Shown().Rows()));
}

EMSCRIPTEN_KEEPALIVE const char* vd_table_report() { return Returned(g_table.ReportJson()); }

// The row's inputs for the main view; "" for a row of no known kind, refused with the error box
// as on the desktop (vd_table_error).
EMSCRIPTEN_KEEPALIVE const char* vd_table_main_inputs(int row) {
  std::string inputs;
  Attempt([&] { inputs = g_table.MainInputsJson(row); });
  return Returned(std::move(inputs));
}

}  // extern "C"

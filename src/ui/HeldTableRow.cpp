#include "ui/HeldTableRow.h"

#include <QPointer>
#include <utility>

#include "platform/number/DecimalSeparator.h"
#include "platform/qt/Application.h"
#include "table/editing/HeldTableRow.h"
#include "ui/DropCheckWindow.h"
#include "ui/UMain.h"

namespace vd {

namespace {

struct THeld {
  THeldTableRow Row;
  // The main window it was put into: a row outlives no main window.
  QPointer<TForm1> Main;
  QMetaObject::Connection Watch;
};

THeld& Held() {
  static THeld held;
  return held;
}

}  // namespace

void HoldTableRow(TForm1& main, TRowInMainWindow row, const void* table) {
  THeld& held = Held();
  QObject::disconnect(held.Watch);
  held.Row.Hold(std::move(row), table);
  held.Main = &main;
  held.Watch = QObject::connect(&main, &TForm1::RequestCompleted, &main,
                                Guarded([&main] { Held().Row.Completed(CompletedRequest(main)); }));
}

const TRowInMainWindow* TableRowOfRequest(const TCheckedRequest& request) {
  const THeld& held = Held();
  return held.Main.isNull() ? nullptr : held.Row.RowOf(request);
}

bool FollowTableRow(const void* table, const TSectionTable& rows, const TTableResult& result) {
  return Held().Row.Follow(table, rows, result, DecimalSeparator());
}

void ReleaseTableRow(const void* table) { Held().Row.Release(table); }

}  // namespace vd

#include "ui/HeldTableRow.h"

#include <QPointer>
#include <utility>

#include "platform/number/DecimalSeparator.h"
#include "platform/qt/Application.h"
#include "ui/DropCheckWindow.h"
#include "ui/UMain.h"

namespace vd {

namespace {

struct THeld {
  std::optional<TRowInMainWindow> Row;
  const void* Table = nullptr;
  // The main window it was put into: a row outlives no main window.
  QPointer<TForm1> Main;
  QMetaObject::Connection Watch;
};

THeld& Held() {
  static THeld held;
  return held;
}

void Forget() {
  THeld& held = Held();
  QObject::disconnect(held.Watch);
  held = {};
}

}  // namespace

void HoldTableRow(TForm1& main, TRowInMainWindow row, const void* table) {
  Forget();
  THeld& held = Held();
  held.Row = std::move(row);
  held.Table = table;
  held.Main = &main;
  held.Watch = QObject::connect(&main, &TForm1::RequestCompleted, &main, Guarded([&main] {
    if (TableRowOfRequest(CompletedRequest(main)) == nullptr) {
      Forget();
    }
  }));
}

const TRowInMainWindow* TableRowOfRequest(const TCheckedRequest& request) {
  const THeld& held = Held();
  if (!held.Row || held.Main.isNull() || !IsRequestOfRow(*held.Row, request)) return nullptr;
  return &*held.Row;
}

bool FollowTableRow(const void* table, const TSectionTable& rows, const TTableResult& result) {
  THeld& held = Held();
  if (!held.Row || table == nullptr || held.Table != table) return false;
  held.Row = SameRowIn(*held.Row, rows, result, DecimalSeparator());
  if (!held.Row) Forget();
  return true;
}

void ReleaseTableRow(const void* table) {
  if (Held().Table == table) Held().Table = nullptr;
}

}  // namespace vd

// The main window's menu tree as data. No caption carries an accelerator and no item a
// shortcut; every item stays enabled.

#include <QActionGroup>

#include "platform/qt/Application.h"
#include "ui/UMain.h"

namespace vd {

namespace {

using F = TForm1;

struct TSubmenuRow {
  QMenu* F::*menu;
  const char* caption;
};

enum class TItemKind { ikCommand, ikSeparator, ikRadio, ikCheck };

struct TItemRow {
  QAction* F::*item;
  QMenu* F::*menu;  // nullptr: a command on the menu bar itself
  const char* caption;
  TItemKind kind;
  void (F::*handler)();
};

constexpr auto kCommand = TItemKind::ikCommand;
constexpr auto kSeparator = TItemKind::ikSeparator;

// clang-format off
const TSubmenuRow kSubmenus[] = {
  {&F::N1, "Файл"},
  {&F::N5, "Вид"},
  {&F::C1, "Cервис"},
};

const TItemRow kItems[] = {
  {&F::N15, &F::N1, "Очистить",                           kCommand,            &F::N15Click},
  {&F::N14, &F::N1, "-",                                  kSeparator,          nullptr},
  {&F::N2,  &F::N1, "Восстановить значения по умолчанию", kCommand,            &F::N2Click},
  {&F::N3,  &F::N1, "-",                                  kSeparator,          nullptr},
  {&F::N4,  &F::N1, "Выход",                              kCommand,            &F::N4Click},
  {&F::N7,  &F::N5, "Для сетей постоянного тока",         TItemKind::ikRadio,  &F::N7Click},
  {&F::N8,  &F::N5, "Для сетей переменного тока",         TItemKind::ikRadio,  &F::N8Click},
  {&F::N11, &F::C1, "Изменить значения по умолчанию",     kCommand,            &F::N11Click},
  {&F::N13, &F::C1, "Изменить точность вычислений",       kCommand,            &F::N13Click},
  {&F::DropCheckItem,
            &F::C1, "Проверка и подбор…",                 kCommand,            &F::DropCheckItemClick},
  {&F::SectionTableItem,
            &F::C1, "Участки сети…",                      kCommand,            &F::SectionTableItemClick},
  {&F::N12, &F::C1, "-",                                  kSeparator,          nullptr},
  {&F::N10, &F::C1, "Поверх всех окон",                   TItemKind::ikCheck,  &F::N10Click},
  {&F::N6,  nullptr, "Справка",                           kCommand,            &F::N6Click},
};
// clang-format on

}  // namespace

void TForm1::BuildMenu() {
  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  setMenuBar(MainMenu1);
  for (const TSubmenuRow& row : kSubmenus) {
    this->*row.menu = MainMenu1->addMenu(QString::fromUtf8(row.caption));
  }

  auto* kindGroup = new QActionGroup(this);
  kindGroup->setExclusive(true);
  for (const TItemRow& row : kItems) {
    const QString caption = QString::fromUtf8(row.caption);
    QAction* item = nullptr;
    if (row.kind == kSeparator) {
      item = (this->*row.menu)->addSeparator();
    } else if (row.menu == nullptr) {
      item = MainMenu1->addAction(caption);
    } else {
      item = (this->*row.menu)->addAction(caption);
    }
    this->*row.item = item;
    if (row.kind == TItemKind::ikRadio) {
      item->setCheckable(true);
      kindGroup->addAction(item);
    }
    if (row.kind == TItemKind::ikCheck) item->setCheckable(true);
    if (row.handler != nullptr) {
      connect(item, &QAction::triggered, this,
              Guarded([this, handler = row.handler](auto&&...) { (this->*handler)(); }));
    }
  }
  N8->setChecked(true);
}

}  // namespace vd

// The main window's menu tree as data: the captions, kinds and order are those of the shells'
// common table, here joined to the window's members and handlers. No caption carries an
// accelerator and no item a shortcut; every item stays enabled.

#include <QActionGroup>
#include <cstring>
#include <iterator>

#include "platform/qt/Application.h"
#include "texts/WindowTexts.h"
#include "ui/UMain.h"

namespace vd {

namespace {

using F = TForm1;
using texts::TItemKind;

struct TItemRow {
  QAction* F::*item;
  void (F::*handler)();
};

// In the order of texts::kMenus.
QMenu* F::*const kSubmenus[] = {&F::N1, &F::N5, &F::C1};
static_assert(std::size(kSubmenus) == std::size(texts::kMenus));

// In the order of the desktop's items of texts::kMenuItems.
// clang-format off
const TItemRow kItems[] = {
  {&F::N15,              &F::N15Click},
  {&F::N14,              nullptr},
  {&F::N2,               &F::N2Click},
  {&F::N3,               nullptr},
  {&F::N4,               &F::N4Click},
  {&F::N7,               &F::N7Click},
  {&F::N8,               &F::N8Click},
  {&F::N11,              &F::N11Click},
  {&F::N13,              &F::N13Click},
  {&F::DropCheckItem,    &F::DropCheckItemClick},
  {&F::SectionTableItem, &F::SectionTableItemClick},
  {&F::N12,              nullptr},
  {&F::N10,              &F::N10Click},
  {&F::N6,               &F::N6Click},
};
// clang-format on
static_assert(std::size(kItems) == texts::MenuItemCount(texts::shDesktop));

QMenu* F::*SubmenuOf(const char* menu) {
  for (std::size_t i = 0; i < std::size(kSubmenus); ++i) {
    if (std::strcmp(texts::kMenus[i].name, menu) == 0) return kSubmenus[i];
  }
  return nullptr;
}

}  // namespace

void TForm1::BuildMenu() {
  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  setMenuBar(MainMenu1);
  for (std::size_t i = 0; i < std::size(kSubmenus); ++i) {
    this->*kSubmenus[i] = MainMenu1->addMenu(QString::fromUtf8(texts::kMenus[i].caption));
  }

  auto* kindGroup = new QActionGroup(this);
  kindGroup->setExclusive(true);
  const TItemRow* row = kItems;
  for (const texts::TMenuItemText& text : texts::kMenuItems) {
    if ((text.shells & texts::shDesktop) == 0) continue;
    const QString caption = QString::fromUtf8(text.caption);
    QAction* item = nullptr;
    if (text.kind == TItemKind::ikSeparator) {
      item = (this->*SubmenuOf(text.menu))->addSeparator();
    } else if (text.menu == nullptr) {
      item = MainMenu1->addAction(caption);
    } else {
      item = (this->*SubmenuOf(text.menu))->addAction(caption);
    }
    this->*row->item = item;
    if (text.kind == TItemKind::ikRadio) {
      item->setCheckable(true);
      kindGroup->addAction(item);
    }
    if (text.kind == TItemKind::ikCheck) item->setCheckable(true);
    if (row->handler != nullptr) {
      connect(item, &QAction::triggered, this,
              Guarded([this, handler = row->handler](auto&&...) { (this->*handler)(); }));
    }
    ++row;
  }
  N8->setChecked(true);
}

}  // namespace vd

#include "ui/FrozenColumn.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include "ui/PlainToolTip.h"

namespace vd {

TFrozenColumn::TFrozenColumn(QTableView* view)
    : QObject(view), view_(view), viewport_(view->viewport()), overlay_(new QTableView(view)) {
  overlay_->setObjectName(QStringLiteral("FrozenColumn"));
  overlay_->setModel(view_->model());
  overlay_->setSelectionModel(view_->selectionModel());
  overlay_->setSelectionMode(view_->selectionMode());
  // The view's delegate draws the cells and shows their tooltips; the overlay never edits.
  overlay_->setItemDelegate(view_->itemDelegate());
  ShowPlainToolTips(overlay_->horizontalHeader());
  overlay_->setFocusPolicy(Qt::NoFocus);
  overlay_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  overlay_->setWordWrap(view_->wordWrap());
  overlay_->setFont(view_->font());
  overlay_->verticalHeader()->hide();
  overlay_->verticalHeader()->setDefaultSectionSize(view_->verticalHeader()->defaultSectionSize());
  overlay_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  overlay_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  overlay_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  overlay_->setVerticalScrollMode(view_->verticalScrollMode());
  overlay_->setFrameShape(QFrame::NoFrame);
  // A line on its right edge marks where the frozen part ends.
  overlay_->setStyleSheet(
      QStringLiteral("QTableView#FrozenColumn { border-right: 1px solid gray; }"));
  // A screen reader tells it apart from the table it lies over.
  overlay_->setAccessibleName(
      view_->accessibleName() + QStringLiteral(": ") +
      view_->model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString());
  HideOtherColumns();
  overlay_->hide();

  connect(view_->horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int section, int, int size) {
            if (section != 0) return;
            overlay_->setColumnWidth(0, size);
            Place();
          });
  connect(view_->verticalHeader(), &QHeaderView::sectionResized, this,
          [this](int section, int, int size) { overlay_->setRowHeight(section, size); });
  connect(view_->verticalHeader(), &QHeaderView::geometriesChanged, this, [this] { Place(); });
  connect(view_->horizontalHeader(), &QHeaderView::geometriesChanged, this, [this] { Place(); });
  connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, overlay_->verticalScrollBar(),
          &QScrollBar::setValue);
  connect(overlay_->verticalScrollBar(), &QScrollBar::valueChanged, view_->verticalScrollBar(),
          &QScrollBar::setValue);
  connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, this,
          [this] { ShowWhenScrolled(); });
  connect(view_->model(), &QAbstractItemModel::modelReset, this, [this] { HideOtherColumns(); });
  view_->installEventFilter(this);
  viewport_->installEventFilter(this);
  overlay_->setColumnWidth(0, view_->columnWidth(0));
  Place();
}

void TFrozenColumn::HideOtherColumns() {
  for (int c = 1; c < overlay_->model()->columnCount(); ++c) overlay_->setColumnHidden(c, true);
}

bool TFrozenColumn::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_ && event->type() == QEvent::Resize) Place();
  if (watched == viewport_ && event->type() == QEvent::ChildAdded) BringBackEditedCell();
  return QObject::eventFilter(watched, event);
}

// Over the first column's place: right of the row numbers, from the top of the headings to the
// foot of the cells.
void TFrozenColumn::Place() {
  const int frame = view_->frameWidth();
  overlay_->setGeometry(view_->verticalHeader()->width() + frame, frame, view_->columnWidth(0),
                        view_->viewport()->height() + view_->horizontalHeader()->height());
  overlay_->horizontalHeader()->setFixedHeight(view_->horizontalHeader()->height());
}

void TFrozenColumn::ShowWhenScrolled() {
  overlay_->setVisible(view_->horizontalScrollBar()->value() > 0);
}

// An editor is a child of the viewport; it is placed once the view has taken it, and follows
// the view's scrolling from then on.
void TFrozenColumn::BringBackEditedCell() {
  QMetaObject::invokeMethod(
      this,
      [this] {
        const QModelIndex current = view_->currentIndex();
        if (current.column() == 0 && view_->indexWidget(current) != nullptr) {
          view_->horizontalScrollBar()->setValue(0);
        }
      },
      Qt::QueuedConnection);
}

}  // namespace vd

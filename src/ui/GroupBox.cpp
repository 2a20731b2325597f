#include "ui/GroupBox.h"

#include <qdrawutil.h>
#include <QPainter>
#include <QStyle>

namespace vd {

namespace {

constexpr int kCaptionLeft = 8;

}  // namespace

TGroupBox::TGroupBox(QWidget* parent) : QGroupBox(parent) {}

QRect TGroupBox::CaptionRect() const {
  if (title().isEmpty()) return {};
  const QFontMetrics metrics(font());
  return {kCaptionLeft, 0, metrics.horizontalAdvance(title()), metrics.height()};
}

void TGroupBox::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QRect caption = CaptionRect();
  QRect frame = rect();
  frame.setTop(caption.height() / 2);
  painter.save();
  painter.setClipRegion(QRegion(rect()).subtracted(caption));
  qDrawShadeRect(&painter, frame, palette(), /*sunken=*/true, /*lineWidth=*/1);
  painter.restore();
  style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                        palette(), isEnabled(), title(), QPalette::WindowText);
}

}  // namespace vd

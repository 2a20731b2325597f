#include "ui/PlainToolTip.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>

namespace vd {

namespace {

class TPlainHeaderToolTips : public QObject {
 public:
  explicit TPlainHeaderToolTips(QHeaderView* header) : QObject(header), header_(*header) {}

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() != QEvent::ToolTip || header_.model() == nullptr) return false;
    auto* help = static_cast<QHelpEvent*>(event);
    const int section = header_.logicalIndexAt(help->pos());
    const QString text = section < 0
                             ? QString()
                             : header_.model()
                                   ->headerData(section, header_.orientation(), Qt::ToolTipRole)
                                   .toString();
    QToolTip::showText(help->globalPos(), PlainToolTip(text), &header_);
    event->setAccepted(!text.isEmpty());
    return true;
  }

 private:
  QHeaderView& header_;
};

}  // namespace

QString PlainToolTip(const QString& text) {
  if (text.isEmpty()) return {};
  return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

void ShowPlainToolTips(QHeaderView* header) {
  header->viewport()->installEventFilter(new TPlainHeaderToolTips(header));
}

}  // namespace vd

#include "ui/Labels.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <utility>

namespace vd {

namespace {

class TLabelEventFilter : public QObject {
 public:
  TLabelEventFilter(QLabel* label, TLabelEvents events)
      : QObject(label), label_(label), events_(std::move(events)) {}

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        pressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        return pressed_;
      case QEvent::MouseButtonRelease:
        return Released(*static_cast<QMouseEvent*>(event));
      case QEvent::Enter:
        Fire(events_.OnMouseEnter);
        return false;
      case QEvent::Leave:
        Fire(events_.OnMouseLeave);
        return false;
      default:
        return false;
    }
  }

 private:
  bool Released(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton || !pressed_) return false;
    pressed_ = false;
    if (label_->rect().contains(event.position().toPoint())) Fire(events_.OnClick);
    return true;
  }

  static void Fire(const std::function<void()>& handler) {
    if (handler) handler();
  }

  QLabel* label_;
  TLabelEvents events_;
  bool pressed_ = false;
};

}  // namespace

void AutoSize(QLabel* label) { label->resize(label->sizeHint()); }

QColor Color(const QWidget* control) { return control->palette().color(QPalette::Window); }

void SetColor(QWidget* control, const QColor& color) {
  QPalette palette = control->palette();
  palette.setColor(QPalette::Window, color);
  control->setPalette(palette);
}

void BindLabelEvents(QLabel* label, TLabelEvents events) {
  label->installEventFilter(new TLabelEventFilter(label, std::move(events)));
}

}  // namespace vd

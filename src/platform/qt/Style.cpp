#include "platform/qt/Style.h"

#include <QIconEngine>
#include <QPointer>
#include <QWidget>
#include <optional>

namespace vd {

namespace {

// Stands for a standard icon of a style and asks the style for it when the icon is first
// measured or drawn; from then on it answers as that icon.
class TDeferredIconEngine : public QIconEngine {
 public:
  // The widget is only watched, so that the icon is not asked for on behalf of a destroyed one.
  TDeferredIconEngine(QStyle* style, QStyle::StandardPixmap standardIcon, const QWidget* widget)
      : style_(style), standardIcon_(standardIcon), widget_(const_cast<QWidget*>(widget)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  bool isNull() override { return Icon().isNull(); }
  QString key() const override { return QStringLiteral("vd-deferred"); }
  QIconEngine* clone() const override { return new TDeferredIconEngine(*this); }

 private:
  const QIcon& Icon() {
    if (!icon_) {
      icon_ = style_ ? style_->standardIcon(standardIcon_, nullptr, widget_) : QIcon();
    }
    return *icon_;
  }

  QPointer<QStyle> style_;
  QStyle::StandardPixmap standardIcon_;
  QPointer<QWidget> widget_;
  std::optional<QIcon> icon_;
};

}  // namespace

QIcon TStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                           const QWidget* widget) const {
  if (standardIcon == SP_ToolBarHorizontalExtensionButton ||
      standardIcon == SP_ToolBarVerticalExtensionButton) {
    return QIcon(new TDeferredIconEngine(baseStyle(), standardIcon, widget));
  }
  return QProxyStyle::standardIcon(standardIcon, option, widget);
}

}  // namespace vd

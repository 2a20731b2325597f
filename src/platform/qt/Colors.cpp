#include "platform/qt/Colors.h"

#include <QApplication>
#include <QPalette>
#include <cstdlib>

namespace vd {

namespace {

QColor Blend(const QColor& from, const QColor& to, int toPercent) {
  const auto mix = [toPercent](int a, int b) {
    return (a * (100 - toPercent) + b * toPercent) / 100;
  };
  return {mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue())};
}

// Two colours a user would not tell apart.
bool Close(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
             std::abs(a.blue() - b.blue()) <
         48;
}

}  // namespace

QColor clBtnFace() { return QApplication::palette().color(QPalette::Active, QPalette::Window); }

QColor clGradientInactiveCaption() {
  // The theme has no title-bar gradient; a pale tint of its inactive selection colour stands in.
  const QPalette palette = QApplication::palette();
  const QColor window = palette.color(QPalette::Active, QPalette::Window);
  const QColor tint = Blend(palette.color(QPalette::Inactive, QPalette::Highlight), window, 60);
  if (Close(tint, clBtnFace()) || tint.saturation() < 40) {
    return {215, 228, 242};
  }
  return tint;
}

QColor clBackground() { return {0, 78, 152}; }

QColor clWindowText() {
  return QApplication::palette().color(QPalette::Active, QPalette::WindowText);
}

QColor clBlack() { return {0, 0, 0}; }

QColor clNavy() { return {0, 0, 128}; }

}  // namespace vd

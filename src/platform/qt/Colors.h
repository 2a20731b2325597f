#pragma once

#include <QColor>

namespace vd {

// The system colours the windows use. Where the platform has no Windows system colours they come
// from the theme palette: button face, an inactive title-bar tint, the desktop background.
QColor clBtnFace();
QColor clGradientInactiveCaption();
QColor clBackground();
QColor clWindowText();
QColor clBlack();
QColor clNavy();

}  // namespace vd

#pragma once

#include <QProxyStyle>

namespace vd {

// The desktop's widget style (or the one QT_STYLE_OVERRIDE names), which reads the pictures of
// the menu bar's overflow button when the button first needs them rather than when a menu bar
// is made. Qt's styles read them from files at once, and reading a picture file offers it to
// every image-format plugin, each loaded for it: work at every start for a button that a window
// wide enough for its menu never shows.
class TStyle : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                     const QWidget* widget) const override;
};

}  // namespace vd

#pragma once

#include <QGroupBox>

namespace vd {

// A captioned frame as the window's description draws it: the frame begins at the box's top,
// its top line running through the middle of the caption, which interrupts it near the left
// edge. Qt's styles put the caption above the frame instead, which pushes the frame some 18 px
// down; the box draws the classic etched frame itself. Children keep the places they are given.
class TGroupBox : public QGroupBox {
  Q_OBJECT

 public:
  explicit TGroupBox(QWidget* parent = nullptr);

  // Where the caption is drawn; empty without a caption.
  QRect CaptionRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace vd

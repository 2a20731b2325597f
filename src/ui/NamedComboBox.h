#pragma once

#include <QComboBox>

namespace vd {

// A drop-down box that screen readers name by what it asks for. Qt's own accessible drop-down box
// takes its current text as its name on Linux, so AT-SPI read "5" for the allowed drop: this one
// is named by its accessible name, else by the text of the label that it is the buddy of, and
// keeps its current text as its value; a box that takes no typing also tells its item as its text,
// which AT-SPI reads (it has no value for a text). Its children (the list, then the text field of
// an editable box) and its actions are those of Qt's box; the text field, which holds the focus
// with the box, takes the same name when the box is shown.
class TNamedComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit TNamedComboBox(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace vd

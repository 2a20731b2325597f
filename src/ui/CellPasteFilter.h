#pragma once

#include <QClipboard>
#include <QObject>
#include <functional>

class QContextMenuEvent;
class QDropEvent;
class QLineEdit;

namespace vd {

// Keeps a table cell's text field to one cell's text (OneCellOfPaste): a paste of several cells
// (a tab or a line break, as a spreadsheet copies a block) by the keys, the middle button, the
// context menu or a drop changes nothing and is reported to `refused`; one cell copied from a
// spreadsheet goes in without its closing line break.
class TCellPasteFilter : public QObject {
  Q_OBJECT

 public:
  TCellPasteFilter(QLineEdit* field, std::function<void()> refused);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Paste(QClipboard::Mode mode);
  void ShowMenu(const QContextMenuEvent& event);
  // True when the drop is refused.
  bool DropRefused(const QDropEvent& event);

  QLineEdit& field_;
  std::function<void()> refused_;
};

}  // namespace vd

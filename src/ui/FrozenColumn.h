#pragma once

#include <QObject>

class QTableView;

namespace vd {

// The first column of a table view kept in place while the view scrolls sideways, as a
// spreadsheet freezes it: a second view over the same model and selection that shows that
// column alone, laid over its place while the view is scrolled away from its left edge. The
// table itself keeps the keyboard and every editor: a click in the frozen column makes its cell
// the current one, which scrolls the table back to show it, and an editor that opens in the
// first column while it is scrolled out of sight brings it back, so no editor is ever hidden.
class TFrozenColumn : public QObject {
  Q_OBJECT

 public:
  // Takes the view's model, selection model and delegate as they are; the view owns what this
  // makes.
  explicit TFrozenColumn(QTableView* view);

  QTableView* Overlay() const noexcept { return overlay_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void HideOtherColumns();
  void Place();
  void ShowWhenScrolled();
  void BringBackEditedCell();

  QTableView* view_;
  // Kept apart from view_: its events still come while the view is being destroyed, when the
  // view can no longer be asked for it.
  QWidget* viewport_;
  QTableView* overlay_;
};

}  // namespace vd

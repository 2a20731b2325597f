#pragma once

#include <QStyledItemDelegate>

namespace vd {

// The editors of the table's input cells, each under the rule of the main window's input it
// stands for: power, length and cos φ take the numeric edit's keys (KeyRules.h) with the main
// window's refusal of the minus; voltage and cross-section are drop-down boxes with the main
// window's lists and the drop-down boxes' rule; the allowed drop takes the check window's. The
// table's numbers always have the decimal comma, so the rules run with the comma as separator.
// "Питается от" offers the other rows' names, the kind, connection and material the core's words.
// A cell takes one cell's text from a paste (CellPasteFilter.h); its tooltip is plain text.
// The name is drawn indented by the row's depth in the tree of feeding, as the page draws it;
// the cell's text stays the plain name for copy, editing, tooltips and screen readers.
class TSectionTableDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // How far in the cell's text is drawn: the name's indent by its row's depth, 0 elsewhere.
  static int TextIndent(const QFontMetrics& metrics, const QModelIndex& index);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override;

 signals:
  // A paste of several cells was refused: the editor is left as it was.
  void PasteRefused() const;
};

}  // namespace vd

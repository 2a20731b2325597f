#include "ui/NamedComboBox.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

namespace vd {

namespace {

// The label's text as read: without its shortcut marks.
QString ReadText(const QLabel& label) {
  QString text = label.text();
  for (qsizetype at = text.indexOf(u'&'); at >= 0 && at < text.size();
       at = text.indexOf(u'&', at + 1)) {
    text.remove(at, 1);
  }
  return text;
}

QString NameOf(const QComboBox& box) {
  if (!box.accessibleName().isEmpty()) return box.accessibleName();
  const QWidget* window = box.window();
  for (const QLabel* label : window->findChildren<QLabel*>()) {
    if (label->buddy() == &box) return ReadText(*label);
  }
  return {};
}

// Read-only text: the current item of a box whose list is its only input. An editable box's
// text is its text field's, its child.
class TNamedComboBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit TNamedComboBoxAccessible(QComboBox* box)
      : QAccessibleWidget(box, QAccessible::ComboBox) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface && !Box().isEditable()) {
      return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(int startOffset, int endOffset) const override {
    const QString item = Box().currentText();
    const int start = std::clamp(startOffset, 0, static_cast<int>(item.size()));
    const int end = endOffset < 0 ? static_cast<int>(item.size())
                                  : std::clamp(endOffset, start, static_cast<int>(item.size()));
    return item.mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(Box().currentText().size()); }
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int /*position*/) override {}
  int selectionCount() const override { return 0; }
  void selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = 0;
  }
  void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
  void removeSelection(int /*selectionIndex*/) override {}
  void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = offset;
    *endOffset = offset;
    return {};
  }
  QRect characterRect(int /*offset*/) const override { return {}; }
  int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
  void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return NameOf(Box());
    if (kind == QAccessible::Value) return Box().currentText();
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = Box().view()->isVisible();
    state.editable = Box().isEditable();
    return state;
  }

  int childCount() const override { return Box().lineEdit() != nullptr ? 2 : 1; }

  QAccessibleInterface* child(int index) const override {
    if (index == 0) return QAccessible::queryAccessibleInterface(Box().view());
    if (index == 1 && Box().lineEdit() != nullptr) {
      return QAccessible::queryAccessibleInterface(Box().lineEdit());
    }
    return nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    if (child->object() == Box().view()) return 0;
    if (Box().lineEdit() != nullptr && child->object() == Box().lineEdit()) return 1;
    return -1;
  }

  QAccessibleInterface* focusChild() const override {
    return Box().lineEdit() != nullptr ? child(1) : nullptr;
  }

  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction()) {
      Box().showPopup();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  QComboBox& Box() const { return *static_cast<QComboBox*>(widget()); }
};

// Qt's factory answers for QComboBox itself; this class's own name comes first in the lookup.
QAccessibleInterface* NamedComboBoxFactory(const QString& className, QObject* object) {
  if (className != QLatin1String(TNamedComboBox::staticMetaObject.className())) return nullptr;
  auto* box = qobject_cast<QComboBox*>(object);
  return box != nullptr ? new TNamedComboBoxAccessible(box) : nullptr;
}

}  // namespace

TNamedComboBox::TNamedComboBox(QWidget* parent) : QComboBox(parent) {
  static const bool installed = [] {
    QAccessible::installFactory(NamedComboBoxFactory);
    return true;
  }();
  static_cast<void>(installed);
}

void TNamedComboBox::showEvent(QShowEvent* event) {
  QComboBox::showEvent(event);
  if (lineEdit() != nullptr) lineEdit()->setAccessibleName(NameOf(*this));
}

}  // namespace vd

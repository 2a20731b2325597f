#include "ui/NamedComboBox.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>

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

class TNamedComboBoxAccessible : public QAccessibleWidget {
 public:
  explicit TNamedComboBoxAccessible(QComboBox* box)
      : QAccessibleWidget(box, QAccessible::ComboBox) {}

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

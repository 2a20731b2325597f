#include "ui/CommittedText.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>

namespace vd {

void TypeCommittedText(QObject* target, QInputMethodEvent& event) {
  const std::u32string committed = event.commitString().toStdU32String();
  if (committed.empty()) return;
  // The replaced range belongs to the commit: without it, nothing of the text may go either.
  event.setCommitString(QString());
  const QPointer<QObject> guard(target);
  for (const char32_t character : committed) {
    const QString text = QString::fromUcs4(&character, 1);
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      // A typed Enter may open a box and end the window that received the commit.
      if (guard.isNull()) return;
      QKeyEvent key(type, Qt::Key_unknown, Qt::NoModifier, text);
      QCoreApplication::sendEvent(target, &key);
    }
  }
}

}  // namespace vd

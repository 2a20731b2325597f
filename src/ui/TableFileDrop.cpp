#include "ui/TableFileDrop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include "platform/qt/Application.h"
#include "table/file/TableFileName.h"

namespace vd {

TTableFileDrop::TTableFileDrop(QWidget* window, std::function<void(const std::string&)> dropped)
    : QObject(window), dropped_(std::move(dropped)) {
  window->setAcceptDrops(true);
  window->installEventFilter(this);
}

std::optional<std::string> TTableFileDrop::TableFileOf(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return std::nullopt;
  for (const QUrl& url : data->urls()) {
    if (!url.isLocalFile()) continue;
    const std::string name = url.toLocalFile().toStdString();
    if (IsTableFileName(name)) return name;
  }
  return std::nullopt;
}

bool TTableFileDrop::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      if (!TableFileOf(drag->mimeData())) return QObject::eventFilter(watched, event);
      drag->setDropAction(Qt::CopyAction);
      drag->accept();
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const std::optional<std::string> name = TableFileOf(drop->mimeData());
      if (!name) return QObject::eventFilter(watched, event);
      drop->setDropAction(Qt::CopyAction);
      drop->accept();
      QTimer::singleShot(0, this, Guarded([this, file = *name] { dropped_(file); }));
      return true;
    }
    default:
      return QObject::eventFilter(watched, event);
  }
}

}  // namespace vd

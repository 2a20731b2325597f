#include "platform/qt/Form.h"

#include <QCloseEvent>
#include <QLayout>
#include <QShowEvent>
#include <QWindow>
#include <algorithm>

#include "platform/qt/Application.h"

namespace vd {

TForm::TForm(QWidget* parent) : QMainWindow(parent), client_(new QWidget(this)) {
  setCentralWidget(client_);
  if (Application != nullptr) {
    Application->RegisterForm(this);
  }
}

TForm::~TForm() {
  if (Application != nullptr) {
    Application->UnregisterForm(this);
  }
}

void TForm::SetClientSize(int width, int height) {
  client_->setFixedSize(width, height);
  // The window takes exactly the menu bar plus the client area and follows later changes of
  // either; a fixed size also removes maximising (the window manager gets min == max).
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  adjustSize();
}

int TForm::Left() const { return frameGeometry().x(); }
int TForm::Top() const { return frameGeometry().y(); }

// QWidget::move places a top-level window's outer frame.
void TForm::SetLeft(int left) { move(left, Top()); }
void TForm::SetTop(int top) { move(Left(), top); }

int TForm::Height() const { return frameGeometry().height(); }

int TForm::FrameExtraHeight() const { return frameGeometry().height() - client_->height(); }

void TForm::SetHeight(int height) {
  const int top = Top();
  const int clientHeight = std::max(0, height - FrameExtraHeight());
  if (client_->minimumHeight() == client_->maximumHeight()) {
    client_->setFixedHeight(clientHeight);
  } else {
    client_->resize(client_->width(), clientHeight);
  }
  adjustSize();
  move(Left(), top);
}

void TForm::SetFormStyle(TFormStyle style) {
  if (style == style_) {
    return;
  }
  style_ = style;
  const Qt::WindowFlags flags = style == TFormStyle::fsStayOnTop
                                    ? windowFlags() | Qt::WindowStaysOnTopHint
                                    : windowFlags() & ~Qt::WindowStaysOnTopHint;
  if (QWindow* window = windowHandle()) {
    // setWindowFlags would re-create the native window (hiding it); the platform window takes the
    // stacking hint in place, so position, visibility and focus stay as they are.
    overrideWindowFlags(flags);
    window->setFlags(flags);
  } else {
    setWindowFlags(flags);
  }
}

void TForm::Show() {
  show();
  raise();
  activateWindow();
}

void TForm::Close() { close(); }

void TForm::Destroy() {
  if (destroying_) {
    return;
  }
  destroying_ = true;
  if (Application != nullptr) {
    Application->Guard([this] { FormDestroy(); });
  }
  delete this;
}

void TForm::Release() {
  if (releasePending_ || destroying_) {
    return;
  }
  releasePending_ = true;
  QMetaObject::invokeMethod(
      this, [this] { Destroy(); }, Qt::QueuedConnection);
}

void TForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  Application->Guard([this] { FormShow(); });
}

void TForm::closeEvent(QCloseEvent* event) {
  if (destroying_) {
    event->accept();
    return;
  }
  TCloseAction action = TCloseAction::caHide;
  bool settled = false;
  Application->Guard([this, &action, &settled] {
    FormClose(action);
    settled = true;
  });
  // A handler that failed has not said the window may go: it stays, and with it what it holds.
  if (!settled || action == TCloseAction::caNone) {
    event->ignore();
    return;
  }
  event->accept();
  if (this == Application->MainForm()) {
    Application->Terminate();
  } else if (action == TCloseAction::caFree) {
    Release();
  }
}

}  // namespace vd

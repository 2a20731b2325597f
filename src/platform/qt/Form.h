#pragma once

#include <QMainWindow>

namespace vd {

enum class TFormStyle { fsNormal, fsStayOnTop };
enum class TCloseAction { caNone, caHide, caFree };

// The base of every window. The controls live on Client(), the area under the menu bar, so that
// control positions are relative to it. Left/Top/Height are those of the outer frame in screen
// pixels. The event handlers run under the application's guard.
//
// Life: created by Application->CreateForm (which runs FormCreate); closing runs FormClose with
// caHide, which hides a secondary window, caFree releases it, caNone keeps it open; closing the
// main form ends the program. A FormClose that throws keeps the window open, as caNone does.
// Destroy/Release run FormDestroy before the window goes; windows still present at the end are
// destroyed by the application.
class TForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm(QWidget* parent = nullptr);
  ~TForm() override;

  // Event handlers a window overrides.
  virtual void FormCreate() {}
  virtual void FormShow() {}
  // action starts as caHide; closing the main form ends the program unless action is caNone or
  // the handler throws.
  virtual void FormClose(TCloseAction& /*action*/) {}
  virtual void FormDestroy() {}

  QWidget* Client() const noexcept { return client_; }
  // Fixed-size client area below the menu bar; the window cannot be resized or maximised.
  void SetClientSize(int width, int height);

  int Left() const;
  int Top() const;
  void SetLeft(int left);
  void SetTop(int top);
  int Height() const;          // outer height
  void SetHeight(int height);  // keeps the top edge; the client area follows

  TFormStyle FormStyle() const noexcept { return style_; }
  // Keeps the window's position and visibility.
  void SetFormStyle(TFormStyle style);

  void Show();
  void Close();
  // Runs FormDestroy under the guard, then deletes the window at once. Not from the window's own
  // handlers: use Release there.
  void Destroy();
  // Destroy, deferred until control is back in the event loop.
  void Release();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The outer frame's extra height over the client area (menu bar and window decoration).
  int FrameExtraHeight() const;

  QWidget* client_;
  TFormStyle style_ = TFormStyle::fsNormal;
  bool destroying_ = false;
  bool releasePending_ = false;
};

}  // namespace vd

#pragma once

#include <QApplication>
#include <exception>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace vd {

class TForm;

// The application object: the event loop, the forms it owns, the title shown on the task bar and
// in the default error display, and the one guard that every handler runs through, so that no
// C++ exception ever crosses Qt's event loop.
//
// The title is carried as the application name: under X11 that is the class part of WM_CLASS,
// which task bars show and group by, and it is never appended to window captions (only an
// application display name would be, and none is set).
class TApplication : public QApplication {
  Q_OBJECT

 public:
  TApplication(int& argc, char** argv);
  // Windows still present are destroyed here, their FormDestroy handlers running first.
  ~TApplication() override;

  // Reads the decimal separator from the locale; read again on every locale change.
  void Initialize();

  // Before the first window is shown: X11 takes WM_CLASS once, with the first native window.
  void SetTitle(const std::string& title);
  const std::string& Title() const noexcept { return title_; }

  // Creates a window of class T, stores it in ref, then runs its creation handler under the
  // guard; the first window created becomes the main form.
  template <class T>
  void CreateForm(T*& ref) {
    T* form = new T();
    ref = form;
    AdoptForm(form);
  }

  TForm* MainForm() const noexcept { return mainForm_; }

  // Shows the main form and runs the event loop until Terminate; returns the exit code.
  int Run();
  // Ends the event loop once the running handler has returned.
  void Terminate();
  bool Terminated() const noexcept { return terminated_; }

  // Runs a handler; an exception ends just that handler and is shown by ShowException.
  void Guard(const std::function<void()>& handler) noexcept;
  // The default error display: a critical box titled with Title(), one "OK", the message with the
  // full-stop rule.
  void ShowException(const std::exception& error) noexcept;
  void ShowException(const std::string& message) noexcept;

  // Bookkeeping of TForm's constructor and destructor.
  void RegisterForm(TForm* form);
  void UnregisterForm(TForm* form) noexcept;

 protected:
  bool event(QEvent* e) override;

 private:
  void AdoptForm(TForm* form);
  void ReadDecimalSeparator();

  std::string title_;
  TForm* mainForm_ = nullptr;
  std::vector<TForm*> forms_;
  bool terminated_ = false;
};

// The one application object (set by its constructor).
extern TApplication* Application;

// Wraps a handler so that it runs under the application's guard: connect(x, &X::triggered,
// Guarded([this] { N4Click(); })). A handler that takes no arguments ignores the signal's.
template <class F>
auto Guarded(F handler) {
  return [handler](auto&&... args) {
    Application->Guard([&] {
      if constexpr (std::is_invocable_v<const F&, decltype(args)...>) {
        handler(args...);
      } else {
        handler();
      }
    });
  };
}

}  // namespace vd

#pragma once

#include <QApplication>
#include <exception>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace vd {

class TForm;

// The application object: the event loop, the forms it owns, the title of the default error
// display, and the one guard that every handler runs through, so that no C++ exception ever
// crosses Qt's event loop.
//
// The title is kept apart from Qt's application name, which is the ASCII program name: X11 takes
// it for WM_CLASS, and task bars find the desktop entry, with its (translated) name, through it.
// No display name is set, since Qt would append one to every window caption.
class TApplication : public QApplication {
  Q_OBJECT

 public:
  TApplication(int& argc, char** argv);
  // Windows still present are destroyed here, their FormDestroy handlers running first.
  ~TApplication() override;

  // Reads the decimal separator from the locale; read again on every locale change.
  void Initialize();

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

#include "platform/qt/Application.h"

#include <QLocale>
#include <algorithm>

#include "VersionRecord.h"
#include "platform/number/DecimalSeparator.h"
#include "platform/number/PlatformError.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/Form.h"
#include "platform/qt/Style.h"

namespace vd {

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  Application = this;
  // The program ends by Terminate only: closing the main form calls it, and hiding the last
  // secondary window must not end the run behind the user's back.
  setQuitOnLastWindowClosed(false);
  setApplicationVersion(QString::fromLatin1(kFileVersion));
  setProperty("productVersion", QString::fromLatin1(kProductVersion));
  // Desktops match a window to its desktop entry by these: the X11 window class (WM_CLASS, both
  // parts the ASCII program name, as the entry's StartupWMClass says) and the Wayland app id.
  setApplicationName(QString::fromLatin1(kProgramName));
  setDesktopFileName(QString::fromLatin1(kDesktopId));
  setStyle(new TStyle);
}

TApplication::~TApplication() {
  // Newest first, so that secondary windows go before the main form that created them.
  while (!forms_.empty()) {
    TForm* form = forms_.back();
    forms_.pop_back();
    form->Destroy();
  }
  if (Application == this) {
    Application = nullptr;
  }
}

void TApplication::Initialize() { ReadDecimalSeparator(); }

void TApplication::ReadDecimalSeparator() {
  // The default locale is the system's unless someone set another; the program never does.
  const QList<uint> point = QLocale().decimalPoint().toUcs4();
  if (!point.isEmpty()) {
    SetDecimalSeparator(static_cast<char32_t>(point.front()));
  }
}

bool TApplication::event(QEvent* e) {
  if (e->type() == QEvent::LocaleChange) {
    ReadDecimalSeparator();
  }
  return QApplication::event(e);
}

void TApplication::SetTitle(const std::string& title) { title_ = title; }

void TApplication::AdoptForm(TForm* form) {
  if (mainForm_ == nullptr) {
    mainForm_ = form;
  }
  Guard([form] { form->FormCreate(); });
}

void TApplication::RegisterForm(TForm* form) { forms_.push_back(form); }

void TApplication::UnregisterForm(TForm* form) noexcept {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
  if (mainForm_ == form) {
    mainForm_ = nullptr;
  }
}

int TApplication::Run() {
  // A Terminate that came before the loop (from a creation or show handler) ends it at once; the
  // request is used up by the run it ends.
  if (!terminated_ && mainForm_ != nullptr) {
    mainForm_->Show();
  }
  if (!terminated_) {
    exec();
  }
  terminated_ = false;
  return 0;
}

void TApplication::Terminate() {
  terminated_ = true;
  // exit() only asks the running loops to stop; they do so when the current handler returns.
  exit(0);
}

void TApplication::Guard(const std::function<void()>& handler) noexcept {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowException(error);
  } catch (...) {
    ShowException(std::string("Unknown exception"));
  }
}

void TApplication::ShowException(const std::exception& error) noexcept {
  ShowException(std::string(error.what()));
}

void TApplication::ShowException(const std::string& message) noexcept {
  try {
    ShowErrorBox(title_, ErrorDisplayText(message));
  } catch (...) {
    // Nothing is left to show an error with; the handler has ended either way.
  }
}

}  // namespace vd

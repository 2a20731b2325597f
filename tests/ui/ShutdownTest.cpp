// Windows still present when the loop ends go with the application object, their destroy
// handlers running (newest first), and an error there is still caught. Its own process: a
// program has one application object.
#include <QTimer>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/qt/Application.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/Form.h"

namespace {

std::vector<std::string> g_destroyed;

class TMainProbe : public vd::TForm {
  void FormDestroy() override { g_destroyed.emplace_back("main"); }
};

class TSecondaryProbe : public vd::TForm {
  void FormDestroy() override {
    g_destroyed.emplace_back("secondary");
    throw std::runtime_error("broken");
  }
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> errors;
  {
    struct TRecorder : vd::TDialogResponder {
      std::vector<std::string>* errors;
      vd::TModalResult Message(const vd::TMessageRequest&) override {
        return vd::TModalResult::mrOk;
      }
      std::optional<std::string> Input(const vd::TInputRequest&) override { return std::nullopt; }
      void ErrorBox(const vd::TErrorBoxRequest& r) override { errors->push_back(r.text); }
    } recorder;
    recorder.errors = &errors;
    vd::SetDialogResponder(&recorder);
    vd::TApplication app(argc, argv);
    TMainProbe* main = nullptr;
    TSecondaryProbe* secondary = nullptr;
    app.CreateForm(main);
    app.CreateForm(secondary);
    secondary->Show();
    QTimer::singleShot(0, &app, [] { vd::Application->Terminate(); });
    if (app.Run() != 0 || !g_destroyed.empty()) {
      return 1;
    }
  }
  vd::SetDialogResponder(nullptr);
  const bool ok = g_destroyed == std::vector<std::string>{"secondary", "main"} &&
                  errors == std::vector<std::string>{"broken."} && vd::Application == nullptr;
  std::printf("destroyed %zu windows, %zu errors\n", g_destroyed.size(), errors.size());
  return ok ? 0 : 1;
}

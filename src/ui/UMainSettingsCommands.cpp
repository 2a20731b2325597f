// The commands that open the settings windows: the defaults editor and the precision prompt.

#include <string>

#include "platform/qt/Application.h"
#include "platform/qt/Dialogs.h"
#include "settings/PrecisionCommand.h"
#include "ui/SectionTableWindow.h"
#include "ui/UMain.h"
#include "ui/USave.h"

namespace vd {

namespace {

// The precision command's boxes: the platform's input box, and the refusal at the message
// placement point.
class TPrecisionBoxes : public TPrecisionDialogs {
 public:
  explicit TPrecisionBoxes(TForm1& form) : form_(form) {}
  std::string InputBox(const std::string& caption, const std::string& prompt,
                       const std::string& offered) override {
    return vd::InputBox(caption, prompt, offered);
  }
  void RefuseAnswer(const std::string& message) override {
    form_.AskAt(message, TMsgDlgType::mtError, TMsgDlgButtons::mbOK);
  }

 private:
  TForm1& form_;
};

}  // namespace

void TForm1::N11Click() {
  if (!EditorShown) {
    Application->CreateForm(Form3);
    Form3->Show();
  } else {
    Form3->Destroy();
    Form3 = nullptr;
  }
}

void TForm1::N13Click() {
  TPrecisionBoxes boxes(*this);
  RunPrecisionCommand(boxes, PrecisionList, Calc.PrecisionText);
  if (SectionTableWindow != nullptr) SectionTableWindow->FollowPrecision(Calc.PrecisionText);
}

}  // namespace vd

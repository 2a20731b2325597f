#pragma once

#include <QPushButton>
#include <memory>

#include "platform/files/StringList.h"
#include "platform/qt/Form.h"
#include "ui/ValueListEditor.h"

namespace vd {

// The defaults editor: the default inputs of the current network kind in a name/value grid.
// "ОК" stores them in the kind's defaults file, loads them into the main window and hides the
// editor. The open command of the main window creates a new editor each time (a hidden one is
// never shown again) and destroys the shown one; EditorShown on the main window tells which.
// The kind is the one the editor was opened for, also on "ОК": a switch of the main window in
// between must not overwrite the other kind's defaults with these rows. The main window's inputs
// take the stored values only while it shows that kind.
class TForm3 : public TForm {
  Q_OBJECT

 public:
  TForm3();

  TValueListEditor* ValueListEditor1 = nullptr;
  QPushButton* Button1 = nullptr;

  void FormCreate() override;
  void Button1Click();
  void ValueListEditor1KeyPress(unsigned char& Key);
  void FormClose(TCloseAction& Action) override;
  void FormDestroy() override;

 private:
  void BuildControls();

  bool acMode_ = true;
};

// The editor created last.
extern TForm3* Form3;
// The list through which the editor reads and writes a defaults file; it exists only while
// FormCreate loads and Button1Click stores, and is released at their end, errors included.
extern std::unique_ptr<TStringList> DefaultsList;

}  // namespace vd

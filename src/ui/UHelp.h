#pragma once

#include <QLabel>

#include "platform/qt/Form.h"

namespace vd {

// The help window: two lines of instructions, a credit line and a picture. It stays above all
// other windows, opens beside the main window and is destroyed when closed; at most one exists,
// and the main window's HelpShown records that it does.
class TForm2 : public TForm {
  Q_OBJECT

 public:
  TForm2();
  ~TForm2() override;

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Image1 = nullptr;

  void FormClose(TCloseAction& action) override;
  void FormCreate() override;
};

// The help window while the main window's HelpShown is true.
extern TForm2* Form2;

}  // namespace vd

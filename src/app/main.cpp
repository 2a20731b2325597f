#include "platform/qt/Application.h"
#include "ui/UMain.h"

int main() {
  // The program reads no command line: Qt gets the program's name alone.
  char name[] = "voltdrop";
  char* argv[] = {name, nullptr};
  int argc = 1;
  vd::TApplication app(argc, argv);
  app.Initialize();
  app.SetTitle("Расчет падения напряжения");
  app.CreateForm(vd::Form1);
  return app.Run();
}

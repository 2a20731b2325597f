// The program started as src/app/main.cpp starts it, step for step, ending after the main
// window's first paint. Run it in a directory that holds the three settings files, so that it
// reads them as the program does (and shows no error box for a missing precision file).
#include "FirstPaintQuit.h"
#include "platform/qt/Application.h"
#include "ui/UMain.h"

int main() {
  char name[] = "voltdrop";
  char* argv[] = {name, nullptr};
  int argc = 1;
  vd::TApplication app(argc, argv);
  app.Initialize();
  app.SetTitle("Расчет падения напряжения");
  app.CreateForm(vd::Form1);
  vd::bench::TFirstPaintQuit::Install();
  return app.Run();
}

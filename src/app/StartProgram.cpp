/*
 * Sets up the program and runs its event loop within one call.
 */
#include "app/StartProgram.h"

#include "platform/qt/Application.h"
#include "ui/UMain.h"

namespace vd {

int StartProgram(const std::function<void()>& beforeRun) {
  // Qt gets the program's name alone.
  char name[] = "voltdrop";
  // These locals outlive app, as Qt requires of argc and argv.
  char* argv[] = {name, nullptr};
  int argc = 1;
  TApplication app(argc, argv);
  app.Initialize();
  app.SetTitle("Расчет падения напряжения");
  app.CreateForm(Form1);
  if (beforeRun) beforeRun();
  return app.Run();
}

}  // namespace vd

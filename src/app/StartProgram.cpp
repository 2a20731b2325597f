#include "app/StartProgram.h"

#include <QTimer>

#include "platform/qt/Application.h"
#include "ui/SectionTableRecovery.h"
#include "ui/SectionTableStart.h"
#include "ui/UMain.h"

namespace vd {

int StartProgram(const std::function<void()>& beforeRun,
                 const std::optional<std::string>& tableFile) {
  // Qt gets the program's name alone.
  char name[] = "voltdrop";
  char* argv[] = {name, nullptr};
  int argc = 1;
  TApplication app(argc, argv);
  app.Initialize();
  app.SetTitle("Расчет падения напряжения");
  app.CreateForm(Form1);
  // A system that cannot be watched leaves the signals their default action; the program runs.
  app.Guard([&app] { KeepSectionTableAtTheSystemsEnd(app); });
  // Once the main window shows.
  QTimer::singleShot(0, &app, Guarded([tableFile] {
                       OfferKeptSectionTable();
                       if (tableFile) OpenInSectionTableWindow(*tableFile);
                     }));
  if (beforeRun) beforeRun();
  return app.Run();
}

}  // namespace vd

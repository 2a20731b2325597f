// A calculation request from the Enter key in the power input to the three result labels
// written, through the real main window (offscreen unless a platform is set).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QKeyEvent>
#include <QLabel>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/number/DecimalSeparator.h"
#include "platform/qt/Application.h"
#include "ui/UMain.h"

namespace {

namespace fs = std::filesystem;

// The AC defaults and a precision of 2, as the settings files hold them.
void SeedSettings() {
  std::ofstream("saveper.kdt", std::ios::binary) << "12,5\r\n380\r\n120\r\n2,5\r\n0,92\r\n";
  std::ofstream("savepost.kdt", std::ios::binary) << "1,5\r\n220\r\n35\r\n4\r\n";
  std::ofstream("apple.kdt", std::ios::binary) << "2\r\n";
}

void BM_EnterKeyToResults(benchmark::State& state) {
  vd::TForm1* form = vd::Form1;
  for (auto _ : state) {
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(form->mosh, &enter);
  }
  if (form->Volts->text().isEmpty() || form->Label8->text().isEmpty() ||
      form->Label12->isHidden()) {
    state.SkipWithError("the request wrote no results");
    return;
  }
  state.SetLabel((form->Volts->text() + QStringLiteral(" В, ") + form->Label8->text() +
                  QStringLiteral(" %, ") + form->Label12->text())
                     .toStdString());
}
BENCHMARK(BM_EnterKeyToResults)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  std::string dir = (fs::temp_directory_path() / "voltdrop-bench-XXXXXX").string();
  if (::mkdtemp(dir.data()) == nullptr) return 1;
  const fs::path original = fs::current_path();
  fs::current_path(dir);
  SeedSettings();

  benchmark::Initialize(&argc, argv);
  {
    char name[] = "voltdrop";
    char* qtArgv[] = {name, nullptr};
    int qtArgc = 1;
    vd::TApplication app(qtArgc, qtArgv);
    app.Initialize();
    // The settings files are written with a comma, whatever the machine's locale says.
    vd::SetDecimalSeparator(U',');
    app.SetTitle("Расчет падения напряжения");
    app.CreateForm(vd::Form1);
    vd::Form1->Show();
    QCoreApplication::processEvents();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
  }
  fs::current_path(original);
  fs::remove_all(dir);
  return 0;
}

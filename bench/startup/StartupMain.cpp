// The program's own start-up, ending after the main window's first paint. Run it in a directory
// that holds the three settings files, so that it reads them as the program does (and shows no
// error box for a missing precision file).
#include "FirstPaintQuit.h"
#include "app/StartProgram.h"

int main() {
  return vd::StartProgram([] { vd::bench::TFirstPaintQuit::Install(); });
}

// The commands that open the settings windows: the defaults editor and the precision prompt.

#include "ui/UMain.h"

namespace vd {

void TForm1::N11Click() {}

void TForm1::N13Click() {}

}  // namespace vd

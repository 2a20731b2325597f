// The switch between AC and DC networks.

#include "ui/UMain.h"

namespace vd {

void TForm1::N7Click() {}

void TForm1::N8Click() {}

}  // namespace vd

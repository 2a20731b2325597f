#pragma once

#include <string_view>

#include "calc/DropCalculation.h"

namespace vd {

// The main window's radio buttons by the connection each stands for, by their form names: the
// form placed RadioButton3 (two phases with the neutral) between RadioButton1 and RadioButton2.
// "" for ctNone, which no button stands for.
std::string_view ConnectionButton(TConnection connection);

// The connection of a checked button; ctNone when none is checked ("") or for another name.
TConnection ButtonConnection(std::string_view button);

}  // namespace vd

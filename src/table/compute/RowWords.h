#pragma once

#include <optional>
#include <string_view>

#include "calc/DropCalculation.h"
#include "sizing/HeatingNorm.h"

namespace vd {

// The words of a row, in any letter case (WordKey.h); nullopt for a word the table does not know.

// "~", "переменный", "AC": true; "=", "постоянный", "DC": false.
std::optional<bool> ReadKind(std::string_view text);
// "1ф"/"1ph", "2ф+N"/"2ph+N", "3ф"/"3ph": the main window's three radio buttons.
std::optional<TConnection> ReadConnection(std::string_view text);
// "медь"/"Cu": 0, "алюминий"/"Al": 1, the items of the material list.
std::optional<int> ReadMaterial(std::string_view text);
// A laying by either of its names (LayingNames): "3 провода в трубе" or "3 in pipe", "трёхжильный"
// as "трехжильный".
std::optional<TLaying> ReadLaying(std::string_view text);

}  // namespace vd

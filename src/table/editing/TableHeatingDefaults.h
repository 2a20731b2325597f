#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sizing/HeatingNorm.h"

namespace vd {

// The laying and the medium's temperature of rows that give none (TTableSettings), as both views'
// boxes above the table show them and sections.kdt keeps them (SectionTableFile.h).

// The laying box's items: kNoLayingItem first (no laying: heating is not checked), then every
// laying's Russian word in the order kLayings offers them.
inline constexpr std::string_view kNoLayingItem = "не проверять";
std::vector<std::string_view> DefaultLayingItems();
// The item that shows a laying, and back; an item out of the list is no laying.
int DefaultLayingItem(std::optional<TLaying> laying) noexcept;
std::optional<TLaying> DefaultLayingOfItem(int item) noexcept;

// As the file keeps it: the laying's Russian word, "" for none. The table's laying column reads
// it back (ReadLaying).
std::string DefaultLayingText(std::optional<TLaying> laying);

// As the box shows it and the file keeps it: "" for the norm's reference, else the whole degrees.
std::string DefaultAmbientText(std::optional<int> ambientC);
// A typed temperature under the table's rule for the column (ReadAmbientC), the blanks
// around it dropped: an empty text is the reference (no degrees), a whole number within the
// norm's table its degrees; any other text is not taken, and the box refuses it with the cell's
// message (kBadAmbient).
struct TDefaultAmbient {
  bool Taken = false;
  std::optional<int> DegreesC;
};
TDefaultAmbient ReadDefaultAmbient(std::string_view text);

}  // namespace vd

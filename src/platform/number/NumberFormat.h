#pragma once

namespace vd {

// How numbers are written where they are read and shown: the decimal separator, one character.
// A value given to every reader and writer of number texts, so that a table written with the
// comma and a window under the user's separator never borrow each other's.
struct TNumberFormat {
  char32_t Separator = U',';

  bool operator==(const TNumberFormat&) const = default;
};

// A table's files, cells and texts: the comma, whatever the user's settings say.
inline constexpr TNumberFormat kTableNumberFormat{U','};

}  // namespace vd

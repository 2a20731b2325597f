#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace vd {

// The figures that choosing a section by heating rests on: the permissible continuous currents of
// ПУЭ, 7th edition, tables 1.3.4–1.3.7 (wires and cables with rubber or plastic insulation, the
// conductor at +65 °C) for the program's cross-sections (kCrossSections), and the temperature
// factors of table 1.3.3 for a medium other than the tables' reference (+25 °C in air, +15 °C in
// the ground). Only lookups here: which current a row needs and how it is compared is decided
// above. Every figure is an exact integer of the norm (amperes, or hundredths of a factor), so the
// caller multiplies them as exact decimals.

enum class TConductorMaterial { cmCopper, cmAluminium };

// The columns of the four tables. Wires (tables 1.3.4 and 1.3.5) are laid open or in one pipe;
// cables (tables 1.3.6 and 1.3.7) in air or in the ground. A four-core cable has no column of its
// own: it reads the three-core column with kFourCoreFactorHundredths.
enum class TLaying {
  lyOpen,             // wires laid open
  lyTwoInPipe,        // two single-core wires in one pipe
  lyThreeInPipe,      // three single-core wires in one pipe
  lyFourInPipe,       // four single-core wires in one pipe
  lyTwoCoreInPipe,    // one two-core wire in a pipe
  lyThreeCoreInPipe,  // one three-core wire in a pipe
  lyOneCoreCableInAir,
  lyTwoCoreCableInAir,
  lyTwoCoreCableInGround,
  lyThreeCoreCableInAir,
  lyThreeCoreCableInGround,
  lyFourCoreCableInAir,
  lyFourCoreCableInGround,
};

// The medium whose temperature table 1.3.3 corrects for.
enum class TMedium { mdAir, mdGround };

// The note under table 1.3.7: four-core cables with plastic insulation up to 1 kV take the
// three-core column times 0,92.
inline constexpr int kFourCoreFactorHundredths = 92;

// One figure of the norm for a material, laying and section.
struct TNormCurrent {
  int TableAmperes = 0;          // as the table prints it (the three-core column for four cores)
  int FactorHundredths = 100;    // 100, or kFourCoreFactorHundredths for a four-core cable
  bool FactorByAnalogy = false;  // the four-core factor applied to copper table 1.3.6, for which
                                 // the norm gives none: every display of the figure must say so
  // The permissible current in hundredths of an ampere, exact: 27 A × 0,92 is 2484.
  int CentiAmperes() const noexcept { return TableAmperes * FactorHundredths; }
};

// The current of kCrossSections[sectionIndex] for the material and laying; none where the norm
// has a dash, lists no such section (aluminium 1,5 mm²; past the column's last figure) or the
// index is past the list.
std::optional<TNormCurrent> PermissibleCurrent(TConductorMaterial material, TLaying laying,
                                               std::size_t sectionIndex);

// The table a material and laying read: "1.3.4", "1.3.5", "1.3.6" or "1.3.7".
std::string_view NormTableNumber(TConductorMaterial material, TLaying laying);

// A four-core cable, which reads the three-core column with kFourCoreFactorHundredths.
bool IsFourCoreCable(TLaying laying);

// Cables in the ground are corrected for the ground's temperature; everything else for the air's.
TMedium LayingMedium(TLaying laying);

// The medium temperature the tables' currents hold for: +25 °C in air, +15 °C in the ground.
int ReferenceTemperatureC(TMedium medium);

// Table 1.3.3's factor, in hundredths, for a conductor at +65 °C and a whole medium temperature
// from −5 to +50 °C; between two of the table's columns (every 5 °C) the warmer column's, which
// is the smaller factor. None outside the table.
std::optional<int> TemperatureFactorHundredths(TMedium medium, int ambientC);

}  // namespace vd

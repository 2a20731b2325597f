#include "sizing/HeatingNorm.h"

#include <array>

#include "calc/CrossSections.h"

namespace vd {
namespace {

// Sources. The figures are facts of ПУЭ, 7th edition, chapter 1.3 (п. 1.3.10: rubber or PVC
// insulation, the conductor at +65 °C, air +25 °C, ground +15 °C). No public copy of all four
// tables could be read whole, so each cell was read from at least two of these copies, but the
// few named below, and they were compared cell by cell:
//   W1  radioschema.ru, "Таблица 1.3.7 …" with the note on four-core cables: all of table 1.3.7;
//   W2  ruselt.ru, "Допустимые токовые нагрузки на провода и кабели": tables 1.3.4 and 1.3.5 as
//       copper/aluminium pairs, every column to 95 mm² and all but the three-core one to its end;
//   K   esbol/calcweb on GitHub, src/models/normativs.ts: table 1.3.6, the single-, two- and
//       three-core cables in air, to their ends;
// and other public projects' source that reproduces the tables: S, a Swift table of all four
// (CableAmpacity); J, a JavaScript reference core with all four up to 120 mm²; C, a C++
// calculator with the open, 2 and 3 in a pipe and ground columns up to 150 mm²; A, a JavaScript
// calculator with tables 1.3.4–1.3.21, all of 1.3.4, 1.3.5 and 1.3.7 (its 1.3.6 is wrong, see
// below); T, three JavaScript lists of the three-core columns of 1.3.6 and 1.3.7 up to 185 mm².
// Where copies differed:
//   - A's table 1.3.6 holds table 1.3.7's aluminium figures in every column (2,5 mm² single-core
//     23 A where S, J and K give 30 A): rejected; table 1.3.6 is S, J, K, C and T's.
//   - A's table 1.3.5 repeats the two-core column as the three-core one (2,5 mm²: 19 A for 16 A
//     … 120 mm²: 230 A for 190 A): rejected; that column is W2's to 95 mm², S and J's at 120 mm².
//   - One more copy of table 1.3.6's three-core cables in air gives 115 A for 35 mm²; S, J, K and
//     T give 120 A, which is taken.
//   - W2 labels its 25 mm² row "23"; its figures are those of 25 mm² in every other copy.
// Cells with one copy only: table 1.3.6, two-core cable in the ground, 185 mm² (570 A) and that
// column's dash at 240 mm² (S alone; its 150 mm² figure is in S and C); table 1.3.5's dashes of
// the three-core column past 120 mm² are S's, with A's faulty column ending there too.
// A dash in the norm, and a section the table does not list, is kDash.
constexpr int kDash = 0;

constexpr std::size_t kSections = kCrossSections.size();

// The columns of tables 1.3.4 and 1.3.5: open; 2, 3, 4 single-core in one pipe; one two-core;
// one three-core.
using TWireRow = std::array<int, 6>;
// The columns of tables 1.3.6 and 1.3.7: single-core in air; two-core in air, in the ground;
// three-core in air, in the ground.
using TCableRow = std::array<int, 5>;

// clang-format off
// ПУЭ-7 табл. 1.3.4, п. 1.3.10: copper wires and cords, rubber or PVC insulation. A, S and W2
// agree in every cell they hold, J and C up to theirs.
constexpr std::array<TWireRow, kSections> kCopperWires = {{
    //  open  pipe2  pipe3  pipe4  2-core  3-core
    {{  23,    19,    17,    16,    18,     15  }},  // 1,5
    {{  30,    27,    25,    25,    25,     21  }},  // 2,5
    {{  41,    38,    35,    30,    32,     27  }},  // 4
    {{  50,    46,    42,    40,    40,     34  }},  // 6
    {{  80,    70,    60,    50,    55,     50  }},  // 10
    {{ 100,    85,    80,    75,    80,     70  }},  // 16
    {{ 140,   115,   100,    90,   100,     85  }},  // 25
    {{ 170,   135,   125,   115,   125,    100  }},  // 35
    {{ 215,   185,   170,   150,   160,    135  }},  // 50
    {{ 270,   225,   210,   185,   195,    175  }},  // 70
    {{ 330,   275,   255,   225,   245,    215  }},  // 95
    {{ 385,   315,   290,   260,   295,    250  }},  // 120
    {{ 440,   360,   330, kDash, kDash,  kDash  }},  // 150
    {{ 510, kDash, kDash, kDash, kDash,  kDash  }},  // 185
    {{ 605, kDash, kDash, kDash, kDash,  kDash  }},  // 240
    {{ 695, kDash, kDash, kDash, kDash,  kDash  }},  // 300
    {{ 830, kDash, kDash, kDash, kDash,  kDash  }},  // 400
}};

// ПУЭ-7 табл. 1.3.5, п. 1.3.10: the same, aluminium. The table starts at 2 mm²: no 1,5 mm² row.
constexpr std::array<TWireRow, kSections> kAluminiumWires = {{
    //  open  pipe2  pipe3  pipe4  2-core  3-core
    {{kDash, kDash, kDash, kDash, kDash,  kDash  }},  // 1,5
    {{  24,    20,    19,    19,    19,     16  }},  // 2,5
    {{  32,    28,    28,    23,    25,     21  }},  // 4
    {{  39,    36,    32,    30,    31,     26  }},  // 6
    {{  60,    50,    47,    39,    42,     38  }},  // 10
    {{  75,    60,    60,    55,    60,     55  }},  // 16
    {{ 105,    85,    80,    70,    75,     65  }},  // 25
    {{ 130,   100,    95,    85,    95,     75  }},  // 35
    {{ 165,   140,   130,   120,   125,    105  }},  // 50
    {{ 210,   175,   165,   140,   150,    135  }},  // 70
    {{ 255,   215,   200,   175,   190,    165  }},  // 95
    {{ 295,   245,   220,   200,   230,    190  }},  // 120
    {{ 340,   275,   255, kDash, kDash,  kDash  }},  // 150
    {{ 390, kDash, kDash, kDash, kDash,  kDash  }},  // 185
    {{ 465, kDash, kDash, kDash, kDash,  kDash  }},  // 240
    {{ 535, kDash, kDash, kDash, kDash,  kDash  }},  // 300
    {{ 645, kDash, kDash, kDash, kDash,  kDash  }},  // 400
}};

// ПУЭ-7 табл. 1.3.6, п. 1.3.10: copper cables, rubber or plastic insulation, lead, PVC or rubber
// sheath, armoured or not. The table ends at 240 mm².
constexpr std::array<TCableRow, kSections> kCopperCables = {{
    // 1-core  2-core        3-core
    //  air     air  ground   air  ground
    {{  23,     19,    33,     19,    27  }},  // 1,5
    {{  30,     27,    44,     25,    38  }},  // 2,5
    {{  41,     38,    55,     35,    49  }},  // 4
    {{  50,     50,    70,     42,    60  }},  // 6
    {{  80,     70,   105,     55,    90  }},  // 10
    {{ 100,     90,   135,     75,   115  }},  // 16
    {{ 140,    115,   175,     95,   150  }},  // 25
    {{ 170,    140,   210,    120,   180  }},  // 35
    {{ 215,    175,   265,    145,   225  }},  // 50
    {{ 270,    215,   320,    180,   275  }},  // 70
    {{ 325,    260,   385,    220,   330  }},  // 95
    {{ 385,    300,   445,    260,   385  }},  // 120
    {{ 440,    350,   505,    305,   435  }},  // 150
    {{ 510,    405,   570,    350,   500  }},  // 185 (570: one copy only, see above)
    {{ 605,  kDash, kDash,  kDash, kDash  }},  // 240
    {{kDash, kDash, kDash,  kDash, kDash  }},  // 300
    {{kDash, kDash, kDash,  kDash, kDash  }},  // 400
}};

// ПУЭ-7 табл. 1.3.7, п. 1.3.10: the same, aluminium; its note gives four-core plastic-insulated
// cables up to 1 kV the three-core column times 0,92. The table starts at 2,5 mm².
constexpr std::array<TCableRow, kSections> kAluminiumCables = {{
    // 1-core  2-core        3-core
    //  air     air  ground   air  ground
    {{kDash, kDash, kDash,  kDash, kDash  }},  // 1,5
    {{  23,     21,    34,     19,    29  }},  // 2,5
    {{  31,     29,    42,     27,    38  }},  // 4
    {{  38,     38,    55,     32,    46  }},  // 6
    {{  60,     55,    80,     42,    70  }},  // 10
    {{  75,     70,   105,     60,    90  }},  // 16
    {{ 105,     90,   135,     75,   115  }},  // 25
    {{ 130,    105,   160,     90,   140  }},  // 35
    {{ 165,    135,   205,    110,   175  }},  // 50
    {{ 210,    165,   245,    140,   210  }},  // 70
    {{ 250,    200,   295,    170,   255  }},  // 95
    {{ 295,    230,   340,    200,   295  }},  // 120
    {{ 340,    270,   390,    235,   335  }},  // 150
    {{ 390,    310,   440,    270,   385  }},  // 185
    {{ 465,  kDash, kDash,  kDash, kDash  }},  // 240
    {{kDash, kDash, kDash,  kDash, kDash  }},  // 300
    {{kDash, kDash, kDash,  kDash, kDash  }},  // 400
}};

// ПУЭ-7 табл. 1.3.3, the rows for a conductor at +65 °C (reference +25 °C in air, +15 °C in the
// ground), in hundredths, for a medium at −5, 0, +5 … +50 °C. No public copy of this table could
// be found whole. The cells are sqrt((65 − t) / (65 − t_ref)) rounded to two decimals (none of
// them is near a half), and every copy found agrees with that: the air row from +25 to +50 °C
// (1; 0,94; 0,87; 0,79; 0,71; 0,61) in a public project's test of its ПУЭ table, and the same
// figures from +20 to +45 °C in a student's program, which alone gives 1,11 at +15 °C where the
// formula gives 1,12 (sqrt(50/40) = 1,118; 1,11 is the +70 °C conductor's row): 1,12 is taken.
// The ground row has no copy at all: it is derived.
constexpr int kColumns = 12;
constexpr int kFirstColumnC = -5;
constexpr int kColumnStepC = 5;
constexpr std::array<int, kColumns> kAirFactors = {
    132, 127, 122, 117, 112, 106, 100, 94, 87, 79, 71, 61};
constexpr std::array<int, kColumns> kGroundFactors = {
    118, 114, 110, 105, 100, 95, 89, 84, 77, 71, 63, 55};
// clang-format on

bool IsWire(TLaying laying) {
  switch (laying) {
    case TLaying::lyOpen:
    case TLaying::lyTwoInPipe:
    case TLaying::lyThreeInPipe:
    case TLaying::lyFourInPipe:
    case TLaying::lyTwoCoreInPipe:
    case TLaying::lyThreeCoreInPipe:
      return true;
    default:
      return false;
  }
}

// The column of a cable laying in tables 1.3.6 and 1.3.7.
std::size_t CableColumn(TLaying laying) {
  switch (laying) {
    case TLaying::lyOneCoreCableInAir:
      return 0;
    case TLaying::lyTwoCoreCableInAir:
      return 1;
    case TLaying::lyTwoCoreCableInGround:
      return 2;
    case TLaying::lyThreeCoreCableInAir:
    case TLaying::lyFourCoreCableInAir:
      return 3;
    default:  // three or four cores in the ground
      return 4;
  }
}

int TableFigure(TConductorMaterial material, TLaying laying, std::size_t sectionIndex) {
  const bool copper = material == TConductorMaterial::cmCopper;
  if (IsWire(laying)) {
    const auto column =
        static_cast<std::size_t>(laying) - static_cast<std::size_t>(TLaying::lyOpen);
    return (copper ? kCopperWires : kAluminiumWires)[sectionIndex][column];
  }
  return (copper ? kCopperCables : kAluminiumCables)[sectionIndex][CableColumn(laying)];
}

}  // namespace

std::optional<TNormCurrent> PermissibleCurrent(TConductorMaterial material, TLaying laying,
                                               std::size_t sectionIndex) {
  if (sectionIndex >= kSections) return std::nullopt;
  const int figure = TableFigure(material, laying, sectionIndex);
  if (figure == kDash) return std::nullopt;
  TNormCurrent current;
  current.TableAmperes = figure;
  if (IsFourCoreCable(laying)) {
    current.FactorHundredths = kFourCoreFactorHundredths;
    current.FactorByAnalogy = material == TConductorMaterial::cmCopper;
  }
  return current;
}

std::string_view NormTableNumber(TConductorMaterial material, TLaying laying) {
  const bool copper = material == TConductorMaterial::cmCopper;
  if (IsWire(laying)) return copper ? "1.3.4" : "1.3.5";
  return copper ? "1.3.6" : "1.3.7";
}

bool IsFourCoreCable(TLaying laying) {
  return laying == TLaying::lyFourCoreCableInAir || laying == TLaying::lyFourCoreCableInGround;
}

TMedium LayingMedium(TLaying laying) {
  switch (laying) {
    case TLaying::lyTwoCoreCableInGround:
    case TLaying::lyThreeCoreCableInGround:
    case TLaying::lyFourCoreCableInGround:
      return TMedium::mdGround;
    default:
      return TMedium::mdAir;
  }
}

int ReferenceTemperatureC(TMedium medium) { return medium == TMedium::mdGround ? 15 : 25; }

std::optional<int> TemperatureFactorHundredths(TMedium medium, int ambientC) {
  constexpr int lastColumnC = kFirstColumnC + (kColumns - 1) * kColumnStepC;
  if (ambientC < kFirstColumnC || ambientC > lastColumnC) return std::nullopt;
  // Rounded up to a column: the warmer column's factor.
  const auto column =
      static_cast<std::size_t>((ambientC - kFirstColumnC + kColumnStepC - 1) / kColumnStepC);
  return (medium == TMedium::mdGround ? kGroundFactors : kAirFactors)[column];
}

}  // namespace vd

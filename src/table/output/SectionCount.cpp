#include "table/output/SectionCount.h"

namespace vd {

std::string_view SectionsWord(long count) noexcept {
  const long tens = count % 100;
  const long ones = count % 10;
  if (tens >= 11 && tens <= 14) return "участков";
  if (ones == 1) return "участок";
  if (ones >= 2 && ones <= 4) return "участка";
  return "участков";
}

std::string SectionsText(long count) {
  return std::to_string(count) + ' ' + std::string(SectionsWord(count));
}

std::string OutOfSectionsText(long count) {
  const bool singular = count % 10 == 1 && count % 100 != 11;
  return "из " + std::to_string(count) + (singular ? " участка" : " участков");
}

}  // namespace vd

#pragma once

#include <cstdint>

#include "platform/number/Extended.h"

namespace vd {

// Extended values that no double literal spells, by their x87 fields (sign and biased exponent,
// significand), so that the tables hold the same bits on every target.
inline Extended Bits(std::uint16_t signAndExponent, std::uint64_t significand) {
  return Extended::FromBits(signAndExponent, significand);
}

inline Extended PowerOfTwo(int exponent) {
  return Bits(static_cast<std::uint16_t>(Extended::kExponentBias + exponent),
              std::uint64_t{1} << 63);
}

inline const Extended kLargestExtended = Bits(0x7FFE, ~std::uint64_t{0});

}  // namespace vd

#pragma once

#include <cfloat>
#include <cstdint>
#include <cstring>

#include "platform/number/Extended.h"

static_assert(LDBL_MANT_DIG == 64, "the oracle is the x87 unit's long double");

namespace vd {

// The x87 unit keeps the significand in the low eight bytes of a long double and sign and
// exponent in the next two; the rest is padding.
inline Extended FromX87(long double value) {
  std::uint64_t significand = 0;
  std::uint16_t signAndExponent = 0;
  std::memcpy(&significand, &value, sizeof significand);
  std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&value) + 8, sizeof signAndExponent);
  return Extended::FromBits(signAndExponent, significand);
}

inline long double ToX87(Extended value) {
  long double result = 0;
  const std::uint64_t significand = value.Significand();
  const std::uint16_t signAndExponent = value.SignAndExponent();
  std::memcpy(&result, &significand, sizeof significand);
  std::memcpy(reinterpret_cast<char*>(&result) + 8, &signAndExponent, sizeof signAndExponent);
  return result;
}

}  // namespace vd

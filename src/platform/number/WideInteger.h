#pragma once

#if defined(__SIZEOF_INT128__) && !defined(VOLTDROP_PORTABLE_UINT128)
namespace vd {

// GCC and Clang provide it on every 64-bit target; the extended arithmetic needs 128-bit
// products and quotients.
__extension__ typedef unsigned __int128 UInt128;

}  // namespace vd
#else
#include "platform/number/PortableUInt128.h"

namespace vd {

// MSVC has no built-in 128-bit integer; the class gives the same bits, only slower.
using UInt128 = PortableUInt128;

}  // namespace vd
#endif

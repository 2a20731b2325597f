#pragma once

namespace vd {

// GCC and Clang provide it on every 64-bit target; the extended arithmetic needs 128-bit
// products and quotients.
__extension__ typedef unsigned __int128 UInt128;

}  // namespace vd

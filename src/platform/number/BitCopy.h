#pragma once

#include <cstring>

namespace vd {

// The bits of one type as another of the same size. Not std::bit_cast: some standard libraries
// still lack it (LLVM 14's libc++, which Emscripten builds with). A copy of the bytes gives the
// same bits on every target, and compilers turn it into a move.
template <class To, class From>
To BitCopy(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From));
  To to;
  std::memcpy(&to, &from, sizeof(To));
  return to;
}

}  // namespace vd

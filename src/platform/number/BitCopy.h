#pragma once

#include <cstring>

namespace vd::test {

// The bits of one type as another of the same size; std::bit_cast, which LLVM 14's libc++ (the
// WebAssembly build's) lacks.
template <class To, class From>
To BitCopy(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From));
  To to;
  std::memcpy(&to, &from, sizeof(To));
  return to;
}

}  // namespace vd::test

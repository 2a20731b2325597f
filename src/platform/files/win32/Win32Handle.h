#pragma once

#include <windows.h>

namespace vd {

// A kernel object handle, closed when the owner goes away. Both failure values count as no
// handle: CreateFileW gives INVALID_HANDLE_VALUE, OpenProcess gives NULL.
class TWin32Handle {
 public:
  explicit TWin32Handle(HANDLE handle = INVALID_HANDLE_VALUE) noexcept : handle_(handle) {}
  TWin32Handle(const TWin32Handle&) = delete;
  TWin32Handle& operator=(const TWin32Handle&) = delete;
  ~TWin32Handle() {
    if (Valid()) ::CloseHandle(handle_);
  }

  HANDLE Get() const noexcept { return handle_; }
  void Reset(HANDLE handle) noexcept {
    if (Valid()) ::CloseHandle(handle_);
    handle_ = handle;
  }
  bool Valid() const noexcept { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  // Closing a file can report a failed write-back; the caller must see it.
  bool Close() noexcept {
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return ::CloseHandle(handle) != 0;
  }

 private:
  HANDLE handle_;
};

}  // namespace vd

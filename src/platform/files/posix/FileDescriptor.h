#pragma once

#include <unistd.h>

namespace vd {

// An open file descriptor, closed when the owner goes away.
class TFileDescriptor {
 public:
  explicit TFileDescriptor(int fd = -1) noexcept : fd_(fd) {}
  TFileDescriptor(const TFileDescriptor&) = delete;
  TFileDescriptor& operator=(const TFileDescriptor&) = delete;
  ~TFileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }

  int Get() const noexcept { return fd_; }
  void Reset(int fd) noexcept {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  bool Valid() const noexcept { return fd_ >= 0; }
  // close() can report a failed write-back; the caller must see it.
  bool Close() noexcept {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

}  // namespace vd

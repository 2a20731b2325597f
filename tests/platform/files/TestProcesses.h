#pragma once

#include <string>

namespace vd::testing {

// A process of this program's that was started and has ended. While the object lives its id is
// no running process's: Windows keeps an id from reuse while a handle to the process is open,
// and POSIX systems hand ids out in turn.
class TExitedProcess {
 public:
  TExitedProcess();
  TExitedProcess(const TExitedProcess&) = delete;
  TExitedProcess& operator=(const TExitedProcess&) = delete;
  ~TExitedProcess();

  // As staging names write it.
  std::string Id() const { return std::to_string(id_); }

 private:
  unsigned long id_ = 0;
  [[maybe_unused]] void* handle_ = nullptr;  // Windows: the process, held open
};

// The id of the test's own process, as staging names write it.
std::string OwnProcessId();

}  // namespace vd::testing

/*
 * Gets the id of an ended process by forking a child and reaping it.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TestProcesses.h"

namespace vd::testing {

TExitedProcess::TExitedProcess() {
  const pid_t child = ::fork();
  // _exit leaves out the exit handlers and buffered output copied from the parent.
  if (child == 0) ::_exit(0);
  if (child < 0 || ::waitpid(child, nullptr, 0) != child) {
    ADD_FAILURE() << "no process could be started and waited for";
    return;
  }
  id_ = static_cast<unsigned long>(child);
}

TExitedProcess::~TExitedProcess() = default;

std::string OwnProcessId() { return std::to_string(::getpid()); }

}  // namespace vd::testing

/*
 * Runs this test program once more, waits for it to end and keeps the process handle until the
 * destructor, which is what ties the id to the object's lifetime.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "TestProcesses.h"

namespace vd::testing {

namespace {

std::wstring OwnProgram() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    // A length equal to the buffer size means the path was cut, so the buffer doubles until the
    // result is shorter than it.
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace

// The test program itself, running no test and without a console of its own.
TExitedProcess::TExitedProcess() {
  const std::wstring program = OwnProgram();
  // Quoted since the path may hold blanks, and a mutable string since CreateProcessW may write to
  // its command line.
  std::wstring command = L"\"" + program + L"\" --gtest_filter=-*";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (program.empty() ||
      !::CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS,
                        nullptr, nullptr, &startup, &process)) {
    ADD_FAILURE() << "no process could be started";
    return;
  }
  ::CloseHandle(process.hThread);
  ::WaitForSingleObject(process.hProcess, INFINITE);
  handle_ = process.hProcess;
  id_ = process.dwProcessId;
}

TExitedProcess::~TExitedProcess() {
  if (handle_ != nullptr) ::CloseHandle(handle_);
}

std::string OwnProcessId() { return std::to_string(::GetCurrentProcessId()); }

}  // namespace vd::testing

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <new>
#include <string>

#include "StringListFixture.h"
#include "platform/files/StringList.h"
#include "platform/number/PlatformError.h"

namespace vd {
namespace {

using testing::Lines;
using testing::StringListTest;

// Runs check in a child process whose address space may grow by some 32 MiB only; returns the
// child's exit code.
constexpr int kLimitDoesNotBind = 11;

int ExitCodeUnderMemoryLimit(const std::function<int()>& check) {
  const pid_t child = ::fork();
  if (child == 0) {
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    rlimit limit{};
    ::getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = static_cast<rlim_t>(pages * ::sysconf(_SC_PAGESIZE)) + (32 << 20);
    if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(10);
    // A user-mode emulator keeps the guest's memory itself and ignores the limit.
    void* volatile probe = std::malloc(std::size_t{64} << 20);
    if (probe != nullptr) ::_exit(kLimitDoesNotBind);
    ::_exit(check());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// 16 MiB of bare line feeds are 16 Mi empty lines: more than the limit holds when every line is
// kept, nothing at all for the readers that stop after the few lines they use.
TEST_F(StringListTest, OutOfMemoryReadsAsAnUnopenableFileAndReadersThatStopNeedNone) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves its shadow memory beyond any address space limit";
#endif
  WriteBytes("lf.kdt", std::string(16 << 20, '\n'));
  const int wholeFile = ExitCodeUnderMemoryLimit([] {
    TStringList list = ListOf({"kept"});
    try {
      list.LoadFromFile("lf.kdt");
    } catch (const EPlatformError& error) {
      return error.Message() == "Cannot open file lf.kdt" && LinesOf(list) == Lines{"kept"} ? 0 : 1;
    } catch (const std::bad_alloc&) {
      return 2;
    }
    return 3;  // loaded: the limit did not bind
  });
  if (wholeFile == kLimitDoesNotBind) GTEST_SKIP() << "the address space limit does not bind here";
  EXPECT_EQ(wholeFile, 0) << "1: wrong message or lines changed, 2: bad_alloc escaped, 3: no error";

  const int firstLines = ExitCodeUnderMemoryLimit([] {
    TStringList list;
    list.LoadFromFile("lf.kdt", {.lines = 5});
    return list.Count() == 5 ? 0 : 1;
  });
  EXPECT_EQ(firstLines, 0);
}

}  // namespace
}  // namespace vd

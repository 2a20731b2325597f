#include "tablecommand/StandardStreams.h"

#include <cerrno>
#include <cstdio>

namespace vd {

namespace {

// errno of the call that failed, or an unnamed fault where a C library set none.
TFileProblem LastProblem() {
  TFileProblem problem = FileProblemOfErrno(errno);
  if (!problem.Failed()) problem.Fault = TFileFault::ffOther;
  return problem;
}

}  // namespace

TFileProblem ReadStandardInput(std::string& bytes, std::size_t limit) {
  char buffer[65536];
  while (bytes.size() <= limit) {
    errno = 0;
    const std::size_t got = std::fread(buffer, 1, sizeof buffer, stdin);
    bytes.append(buffer, got < limit + 1 - bytes.size() ? got : limit + 1 - bytes.size());
    if (got < sizeof buffer) return std::ferror(stdin) != 0 ? LastProblem() : TFileProblem{};
  }
  return {};
}

TFileProblem WriteStandardOutput(std::string_view bytes) {
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
      std::fflush(stdout) != 0) {
    return LastProblem();
  }
  return {};
}

TFileProblem CloseStandardOutput() {
  errno = 0;
  if (std::fclose(stdout) == 0 || errno == EBADF) return {};
  return LastProblem();
}

void WriteStandardError(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); }

}  // namespace vd

#include "tablecommand/StandardStreams.h"

#include <cstdio>

namespace vd {

bool ReadStandardInput(std::string& bytes, std::size_t limit) {
  char buffer[65536];
  while (bytes.size() <= limit) {
    const std::size_t got = std::fread(buffer, 1, sizeof buffer, stdin);
    bytes.append(buffer, got < limit + 1 - bytes.size() ? got : limit + 1 - bytes.size());
    if (got < sizeof buffer) return std::ferror(stdin) == 0;
  }
  return true;
}

}  // namespace vd

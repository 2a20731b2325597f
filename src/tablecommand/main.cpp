#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "tablecommand/StandardStreams.h"
#include "tablecommand/TableCommand.h"

int main(int argc, char** argv) {
  vd::UseBinaryStandardStreams();
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const vd::TCommandStreams streams{
      vd::ReadStandardInput,
      [](std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); },
      [](std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); },
  };
  const int status = vd::RunTableCommand(args, streams);
  // Output that could not be written (a full disk, a closed pipe) is no success.
  if (std::fflush(stdout) != 0 && status != 2) return 2;
  return status;
}

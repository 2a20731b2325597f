#include <string>
#include <vector>

#include "tablecommand/StandardStreams.h"
#include "tablecommand/TableCommand.h"

int main(int argc, char** argv) {
  vd::PrepareWrites();
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const vd::TCommandStreams streams{vd::ReadStandardInput, vd::WriteStandardOutput,
                                    vd::CloseStandardOutput, vd::WriteStandardError};
  return vd::RunTableCommand(args, streams);
}

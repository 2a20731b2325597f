#include <cstdio>

#include "app/StartArguments.h"
#include "app/StartProgram.h"

int main(int argc, char** argv) {
  const vd::TStartArguments arguments = vd::ReadStartArguments(argc, argv);
  if (!arguments.Refusal.empty()) {
    std::fprintf(stderr, "%s\n", arguments.Refusal.c_str());
    return 2;
  }
  return vd::StartProgram({}, arguments.TableFile);
}

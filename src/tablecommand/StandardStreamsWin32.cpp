#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "tablecommand/StandardStreams.h"

namespace vd {

// A closed pipe fails the write there without a signal.
void PrepareWrites() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

}  // namespace vd

#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "tablecommand/StandardStreams.h"

namespace vd {

// The C library's text mode would translate line ends. Windows raises no signal for a closed
// pipe or a file size limit: the write itself fails there.
void PrepareWrites() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

}  // namespace vd

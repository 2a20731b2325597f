#include <csignal>

#include "tablecommand/StandardStreams.h"

namespace vd {

// POSIX streams carry bytes already. With the signals ignored, a write to a pipe without a reader
// fails with EPIPE and one past the file size limit with EFBIG.
void PrepareWrites() {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace vd

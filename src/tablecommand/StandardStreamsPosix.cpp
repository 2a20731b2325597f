#include <csignal>

#include "tablecommand/StandardStreams.h"

namespace vd {

// POSIX streams carry bytes already. A write to a pipe without a reader fails with EPIPE once
// SIGPIPE is ignored.
void PrepareStandardStreams() { std::signal(SIGPIPE, SIG_IGN); }

}  // namespace vd

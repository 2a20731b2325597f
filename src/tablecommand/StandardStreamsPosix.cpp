#include "tablecommand/StandardStreams.h"

namespace vd {

// POSIX streams carry bytes already.
void UseBinaryStandardStreams() {}

}  // namespace vd

#pragma once

#include <QObject>
#include <functional>

namespace vd {

// The system's requests that the program end now, outside its windows: on POSIX systems SIGTERM
// (a session's logout, a shutdown, `kill`) and SIGHUP (the terminal it ran from is gone); Windows
// sends no such signal to a windowed program (its logoff reaches the session manager's request,
// which the application object reports on every system). Once watched, such a signal no longer
// ends the process at once: handler runs in the event loop, under the application's guard,
// and is expected to keep what must be kept and end the run. The signal handler itself only
// writes a byte to a pipe, the one thing it may safely do. One watch per process; it ends
// with owner.
void WatchEndRequests(QObject& owner, std::function<void()> handler);

}  // namespace vd

#include "platform/qt/EndRequests.h"

namespace vd {

// A windowed program on Windows gets no signal at logoff or shutdown: the session manager's
// request (QGuiApplication::commitDataRequest) is how it hears of them.
void WatchEndRequests(QObject& /*owner*/, std::function<void()> /*handler*/) {}

}  // namespace vd

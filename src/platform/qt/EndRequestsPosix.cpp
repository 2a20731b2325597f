#include <sys/socket.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <stdexcept>

#include "platform/qt/Application.h"
#include "platform/qt/EndRequests.h"

namespace vd {

namespace {

constexpr std::array kSignals{SIGTERM, SIGHUP};

// The pipe's ends: the signal handler writes to the first, the event loop reads the second.
int g_ends[2] = {-1, -1};

extern "C" void NoteEndRequest(int /*signal*/) {
  const int saved = errno;
  const char byte = 1;
  // A full pipe already holds a request.
  [[maybe_unused]] const ssize_t written = ::write(g_ends[0], &byte, 1);
  errno = saved;
}

void Handle(int signal, void (*handler)(int)) {
  struct sigaction action = {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, nullptr);
}

// Reads the pipe in the event loop; its end gives the signals their default action back before
// the pipe closes.
class TEndRequestWatch : public QSocketNotifier {
 public:
  TEndRequestWatch(QObject& owner, std::function<void()> handler)
      : QSocketNotifier(g_ends[1], QSocketNotifier::Read, &owner), handler_(std::move(handler)) {
    connect(this, &QSocketNotifier::activated, this, [this] { Take(); });
    for (const int signal : kSignals) Handle(signal, NoteEndRequest);
  }

  ~TEndRequestWatch() override {
    for (const int signal : kSignals) Handle(signal, SIG_DFL);
    ::close(g_ends[0]);
    ::close(g_ends[1]);
    g_ends[0] = g_ends[1] = -1;
  }

 private:
  void Take() {
    std::array<char, 16> bytes{};
    while (::read(g_ends[1], bytes.data(), bytes.size()) > 0) {
    }
    Application->Guard(handler_);
  }

  std::function<void()> handler_;
};

}  // namespace

void WatchEndRequests(QObject& owner, std::function<void()> handler) {
  if (g_ends[0] >= 0) throw std::logic_error("the end requests are watched already");
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, g_ends) != 0) {
    throw std::runtime_error("the end requests cannot be watched");
  }
  new TEndRequestWatch(owner, std::move(handler));
}

}  // namespace vd

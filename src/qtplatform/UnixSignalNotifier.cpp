#include "qtplatform/UnixSignalNotifier.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qtplatform {

namespace {

// The socket pair: the handler writes into [0], the event loop reads from [1].
int g_sockets[2] = {-1, -1};
// Set by the handler, on whichever thread it runs: a watched signal has arrived.
std::atomic<bool> g_arrived{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set inside a signal handler");

extern "C" void writeSignalNumber(int signalNumber) {
    const auto byte = static_cast<unsigned char>(signalNumber);
    // Only async-signal-safe calls here; a full pipe drops the byte (the first one already ends the run).
    // The interrupted code keeps its errno.
    const int savedErrno = errno;
    g_arrived = true;
    [[maybe_unused]] const ssize_t written = ::write(g_sockets[0], &byte, 1);
    errno = savedErrno;
}

} // namespace

UnixSignalNotifier::UnixSignalNotifier(std::initializer_list<int> signalNumbers, QObject* parent)
    : QObject(parent), m_signals(signalNumbers) {
    if (g_sockets[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_sockets) != 0) {
        return;
    }
    ::fcntl(g_sockets[0], F_SETFL, O_NONBLOCK);
    g_arrived = false;
    m_notifier = new QSocketNotifier(g_sockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { readSignal(); });
    struct sigaction action {};
    action.sa_handler = writeSignalNumber;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    m_watching = true;
    for (const int signalNumber : m_signals) {
        m_watching = ::sigaction(signalNumber, &action, nullptr) == 0 && m_watching;
    }
}

UnixSignalNotifier::~UnixSignalNotifier() {
    if (g_sockets[0] < 0 || m_notifier == nullptr) {
        return;
    }
    for (const int signalNumber : m_signals) {
        std::signal(signalNumber, SIG_DFL);
    }
    delete m_notifier;
    m_notifier = nullptr;
    ::close(g_sockets[0]);
    ::close(g_sockets[1]);
    g_sockets[0] = g_sockets[1] = -1;
}

bool UnixSignalNotifier::signalArrived() const {
    return m_notifier != nullptr && g_arrived;
}

void UnixSignalNotifier::readSignal() {
    unsigned char byte = 0;
    if (::read(g_sockets[1], &byte, 1) == 1) {
        Q_EMIT received(static_cast<int>(byte));
    }
}

} // namespace qtplatform

// POSIX signals reach the event loop as a Qt signal, each once, with its number.
#include "qtplatform/UnixSignalNotifier.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <vector>

TEST(UnixSignalNotifier, ReportsEachWatchedSignalInTheEventLoop) {
    std::vector<int> received;
    {
        qtplatform::UnixSignalNotifier notifier({SIGTERM, SIGHUP});
        ASSERT_TRUE(notifier.watching());
        EXPECT_FALSE(notifier.signalArrived());
        QObject::connect(&notifier, &qtplatform::UnixSignalNotifier::received,
                         [&received](int signalNumber) { received.push_back(signalNumber); });
        ASSERT_EQ(std::raise(SIGHUP), 0);
        ASSERT_EQ(std::raise(SIGTERM), 0);
        EXPECT_TRUE(received.empty()) << "nothing happens inside the handler";
        EXPECT_TRUE(notifier.signalArrived()) << "known before the event loop runs";
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (received.size() < 2 && std::chrono::steady_clock::now() < deadline) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
    }
    EXPECT_EQ(received, (std::vector<int>{SIGHUP, SIGTERM}));
    // A new notifier starts with none arrived.
    EXPECT_FALSE(qtplatform::UnixSignalNotifier({SIGTERM}).signalArrived());
    // The end of the notifier gave the signals their default handling back.
    struct sigaction current {};
    ASSERT_EQ(::sigaction(SIGTERM, nullptr, &current), 0);
    EXPECT_EQ(current.sa_handler, SIG_DFL);
}

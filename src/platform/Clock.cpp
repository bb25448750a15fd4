/*
 * Reads the system's wall clock, which can be set back, and sleeps by blocking only the calling
 * thread.
 */
#include "platform/Clock.h"

#include <thread>

namespace platform {

std::chrono::system_clock::time_point SystemClock::now() const {
    return std::chrono::system_clock::now();
}

void SystemClock::sleepMs(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace platform

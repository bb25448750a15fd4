#pragma once

#include <chrono>

namespace platform {

// Time and waiting, injected so that tests never sleep.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::chrono::system_clock::time_point now() const = 0;
    virtual void sleepMs(int milliseconds) = 0;
};

// Real time.
class SystemClock : public Clock {
public:
    std::chrono::system_clock::time_point now() const override;
    void sleepMs(int milliseconds) override;
};

// A clock that stands still until told to move; sleeping moves it.
class FakeClock : public Clock {
public:
    explicit FakeClock(std::chrono::system_clock::time_point start = {}) : m_now(start) {}
    std::chrono::system_clock::time_point now() const override { return m_now; }
    void sleepMs(int milliseconds) override {
        m_now += std::chrono::milliseconds(milliseconds);
        m_slept += milliseconds;
    }
    void advance(std::chrono::milliseconds by) { m_now += by; }
    long sleptMs() const { return m_slept; }

private:
    std::chrono::system_clock::time_point m_now;
    long m_slept = 0;
};

} // namespace platform

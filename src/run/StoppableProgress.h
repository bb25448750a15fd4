#pragma once

#include "platform/ProgressSink.h"

#include <functional>
#include <utility>

namespace run {

// The run's progress bar as its work sees it: every value goes on to the bar's sink, and a stop is requested
// while the run's stop check says so (the system or the desktop ending the program).
class StoppableProgress : public platform::ProgressSink {
public:
    explicit StoppableProgress(platform::ProgressSink& bar) : m_bar(&bar) {}

    void setBar(platform::ProgressSink& bar) { m_bar = &bar; }
    void setStopCheck(std::function<bool()> check) { m_stopCheck = std::move(check); }

    void setValue(float value) override { m_bar->setValue(value); }
    bool stopRequested() const override { return m_stopCheck && m_stopCheck(); }

private:
    platform::ProgressSink* m_bar;
    std::function<bool()> m_stopCheck;
};

} // namespace run

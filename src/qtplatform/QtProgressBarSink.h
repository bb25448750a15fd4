#pragma once

#include "platform/ProgressSink.h"

#include <QPointer>
#include <QProgressBar>

namespace qtplatform {

// The calculation's progress on a QProgressBar. The value is rounded half to even to a whole number, as
// assigning a Single to the original bar's Integer value did; a value outside the bar's range is ignored by
// the bar. A bar that has been destroyed is skipped.
class QtProgressBarSink : public platform::ProgressSink {
public:
    explicit QtProgressBarSink(QProgressBar* bar) : m_bar(bar) {}
    void setValue(float value) override;

private:
    QPointer<QProgressBar> m_bar;
};

} // namespace qtplatform

#pragma once

namespace platform {

// The program-wide progress bar as the calculation sees it: a value from 0 to 100 (single precision, as
// the original assigned it). Showing and hiding the bar is the shell's business.
class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void setValue(float value) = 0;
};

// A sink that forgets every value.
class NullProgressSink : public ProgressSink {
public:
    void setValue(float) override {}
};

} // namespace platform

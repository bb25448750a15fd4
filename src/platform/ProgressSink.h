#pragma once

namespace platform {

// The program-wide progress bar as the calculation sees it: a value from 0 to 100 (single precision, as
// the original assigned it). Showing and hiding the bar is the shell's business.
class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void setValue(float value) = 0;
    // Whether the run asks the work that reports here to stop (the system or the desktop ends the program).
    // A calculation polls it between its steps and at every row of a net, and then ends as a failure
    // without a message, so that its transaction leaves everything as it was.
    virtual bool stopRequested() const { return false; }
};

// A sink that forgets every value.
class NullProgressSink : public ProgressSink {
public:
    void setValue(float) override {}
};

} // namespace platform

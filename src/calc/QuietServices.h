#pragma once

#include "calc/CalcServices.h"
#include "platform/Dialogs.h"
#include "platform/ProgressSink.h"

#include <atomic>
#include <optional>
#include <string>

namespace calc {

// The services of a net nobody watches: a grid point on a study's worker thread, a trial of an advice, the
// nets beside a single problem's (the weight-only footing, the footing's other edge) and the corner nets of
// a fan. Every box is cancelled unseen (a question ends the net that asks it) and remembered, so that the
// caller can judge a net that wanted to show one; the progress goes nowhere. The stop is the run's: the
// stop of the services it is made from, or the flag of a study's workers. The decimal sign and language are
// those of the services it is made from.
//
//     QuietServices quiet(services);
//     const NetRun run = solveNet(inputs, NetRows::None, quiet.services(), check);
//     if (quiet.wantedBox()) { ... }
class QuietServices {
public:
    // Stops where `run` stops.
    explicit QuietServices(const CalcServices& run);
    // Stops where `stop` is set (a study's worker thread).
    QuietServices(const CalcServices& run, const std::atomic<bool>& stop);
    QuietServices(const QuietServices&) = delete;
    QuietServices& operator=(const QuietServices&) = delete;

    const CalcServices& services() const { return m_services; }
    // Whether a net run on these services wanted to show a box since they were made.
    bool wantedBox() const { return m_dialogs.wanted; }

private:
    struct UnseenDialogs : platform::Dialogs {
        platform::MsgResult messageBox(const std::string&, platform::MsgButtons, platform::MsgIcon,
                                       const std::string&) override;
        std::optional<std::string> inputBox(const std::string&, const std::string&,
                                            const std::string&) override;
        std::optional<std::string> chooseFolder(const std::string&, const std::string&) override;
        bool wanted = false;
    };
    struct StopOnly : platform::ProgressSink {
        void setValue(float) override {}
        bool stopRequested() const override;
        const platform::ProgressSink* run = nullptr;
        const std::atomic<bool>* flag = nullptr;
    };

    UnseenDialogs m_dialogs;
    StopOnly m_stop;
    CalcServices m_services;
};

} // namespace calc

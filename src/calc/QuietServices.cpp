/*
 * Gives a net run services in which each box is answered with cancel or no value and merely noted
 * in `wanted`, while stop requests are still answered, from the run or from a worker's flag.
 */
#include "calc/QuietServices.h"

namespace calc {

QuietServices::QuietServices(const CalcServices& run)
    : m_services{m_dialogs, m_stop, run.decimalSign, run.SPRACHE} {
    m_stop.run = &run.progress;
}

QuietServices::QuietServices(const CalcServices& run, const std::atomic<bool>& stop)
    : m_services{m_dialogs, m_stop, run.decimalSign, run.SPRACHE} {
    m_stop.flag = &stop;
}

platform::MsgResult QuietServices::UnseenDialogs::messageBox(const std::string&, platform::MsgButtons,
                                                             platform::MsgIcon, const std::string&) {
    wanted = true;
    return platform::MsgResult::Cancel;
}

std::optional<std::string> QuietServices::UnseenDialogs::inputBox(const std::string&, const std::string&,
                                                                  const std::string&) {
    wanted = true;
    return std::nullopt;
}

std::optional<std::string> QuietServices::UnseenDialogs::chooseFolder(const std::string&,
                                                                      const std::string&) {
    wanted = true;
    return std::nullopt;
}

bool QuietServices::StopOnly::stopRequested() const {
    // Each constructor sets exactly one of the two pointers, so without a flag `run` is there to
    // ask; the object pointed at must outlive this one.
    return flag != nullptr ? flag->load() : run->stopRequested();
}

} // namespace calc

#include "calc/GridPointWorker.h"

#include "calc/clsBERECHNEN.h"

namespace calc {

namespace {

// Thrown where a worker's point would show a box.
struct PointSetAside {};

} // namespace

class GridPointWorker::SetAsideDialogs : public platform::Dialogs {
public:
    platform::MsgResult messageBox(const std::string&, platform::MsgButtons, platform::MsgIcon,
                                   const std::string&) override {
        throw PointSetAside{};
    }
    std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string&) override {
        throw PointSetAside{};
    }
    std::optional<std::string> chooseFolder(const std::string&, const std::string&) override {
        throw PointSetAside{};
    }
};

// What ends a worker's net: the study's stop flag on a study's thread, the run's own stop on the
// calculation's thread. Its progress goes nowhere: one net among many moves no bar.
class GridPointWorker::StudyStop : public platform::ProgressSink {
public:
    explicit StudyStop(const std::atomic<bool>& stop) : m_flag(&stop) {}
    explicit StudyStop(const platform::ProgressSink& run) : m_run(&run) {}
    void setValue(float) override {}
    bool stopRequested() const override {
        return m_flag != nullptr ? m_flag->load() : m_run->stopRequested();
    }

private:
    const std::atomic<bool>* m_flag = nullptr;
    const platform::ProgressSink* m_run = nullptr;
};

GridPointWorker::GridPointWorker(const CalcInputs& inputs, const CalcServices& services,
                                 const std::atomic<bool>& stop)
    : m_dialogs(std::make_unique<SetAsideDialogs>()),
      m_stop(std::make_unique<StudyStop>(stop)), m_services{*m_dialogs, *m_stop, services.decimalSign,
                                                            services.SPRACHE},
      m_inputs(inputs) {}

GridPointWorker::GridPointWorker(const CalcInputs& inputs, const CalcServices& services)
    : m_dialogs(std::make_unique<SetAsideDialogs>()),
      m_stop(std::make_unique<StudyStop>(services.progress)), m_services{*m_dialogs, *m_stop,
                                                                         services.decimalSign,
                                                                         services.SPRACHE},
      m_inputs(inputs) {}

GridPointWorker::~GridPointWorker() = default;

std::optional<GridPointResult> GridPointWorker::solve(const GridPoint& point, bool accepted) {
    DirectionCheck check;
    check.IENDE = accepted ? 1 : 0;
    try {
        GridPointResult result = solveGridPoint(m_inputs, point, m_services, check);
        if (result.failed) {
            return std::nullopt;
        }
        return result;
    } catch (const PointSetAside&) {
        return std::nullopt;
    }
}

std::optional<Refusal> GridPointWorker::refusal() {
    try {
        return refusalAsItStands(m_inputs, m_services);
    } catch (const PointSetAside&) {
        return Refusal{};
    }
}

bool GridPointWorker::computes() {
    try {
        return computesAsItStands(m_inputs, m_services);
    } catch (const PointSetAside&) {
        return false;
    }
}

} // namespace calc

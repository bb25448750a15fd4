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

class GridPointWorker::StudyStop : public platform::ProgressSink {
public:
    explicit StudyStop(const std::atomic<bool>& stop) : m_stop(stop) {}
    void setValue(float) override {}
    bool stopRequested() const override { return m_stop; }

private:
    const std::atomic<bool>& m_stop;
};

// Writes nothing: the first attempt fails the store, and the point is set aside.
class GridPointWorker::NoStore : public CalcStore {
public:
    bool begin() override { return refuse(); }
    bool commit() override { return refuse(); }
    void rollback() override { refuse(); }
    bool deleteResults() override { return refuse(); }
    bool failed() const override { return m_failed; }
    bool writeNetPoint(const NetRow&) override { return refuse(); }
    bool writeBlockEnd(int, int) override { return refuse(); }
    bool writeBoundary2(int, int, double, double, double) override { return refuse(); }
    bool writeCoupling(int, int, int, int, double, double, double, double) override { return refuse(); }
    bool writeResultDouble(std::string_view, double) override { return refuse(); }
    bool writeResultInteger(std::string_view, int) override { return refuse(); }
    bool writeResultBoolean(std::string_view, bool) override { return refuse(); }
    bool writeResultNull(std::string_view) override { return refuse(); }
    bool writeGridPoint(int, int, double, float, std::optional<float>, std::optional<float>,
                        std::optional<float>) override {
        return refuse();
    }
    bool writeSkippedGridPoint(int, int, double, float, const std::string&) override { return refuse(); }
    bool writeLengthenedSpacing(double, int) override { return refuse(); }
    bool writeLengthenedSpacing(int, int, double, int) override { return refuse(); }
    void startEvaluation() override {}
    bool finishEvaluation() override { return refuse(); }
    bool inStep(const std::function<bool()>&) override { return refuse(); }
    bool readNet(std::span<const NetRow>&) override { return refuse(); }
    bool readBoundary2(std::vector<Boundary2Row>&) override { return refuse(); }
    bool readCouplings(std::vector<CouplingRow>&) override { return refuse(); }
    bool readEvaluationPoints(std::vector<EvaluationPoint>&) override { return refuse(); }
    bool writeLineNumbers(const std::vector<NetLineNumbers>&) override { return refuse(); }
    bool writeNetLines(const std::vector<NetPolyline>&) override { return refuse(); }
    bool writeEvaluationPoint(const EvaluationPoint&) override { return refuse(); }
    bool writeTraction(int, int, float, float, double) override { return refuse(); }
    bool writeLineResultant(int, const LineResultant&) override { return refuse(); }
    bool writeSubBody(int, const SubBody&) override { return refuse(); }
    void clear() { m_failed = false; }

private:
    bool refuse() {
        m_failed = true;
        return false;
    }
    bool m_failed = false;
};

GridPointWorker::GridPointWorker(const CalcInputs& inputs, const CalcServices& services,
                                 const std::atomic<bool>& stop)
    : m_dialogs(std::make_unique<SetAsideDialogs>()), m_stop(std::make_unique<StudyStop>(stop)),
      m_store(std::make_unique<NoStore>()), m_services{*m_dialogs, *m_stop, services.decimalSign,
                                                       services.SPRACHE},
      m_inputs(inputs) {}

GridPointWorker::~GridPointWorker() = default;

std::optional<GridPointResult> GridPointWorker::solve(const GridPoint& point, bool accepted) {
    DirectionCheck check;
    check.IENDE = accepted ? 1 : 0;
    m_store->clear();
    try {
        GridPointResult result = solveGridPoint(m_inputs, point, m_services, *m_store, check);
        if (result.failed || m_store->failed()) {
            return std::nullopt;
        }
        return result;
    } catch (const PointSetAside&) {
        return std::nullopt;
    }
}

bool GridPointWorker::computes() {
    m_store->clear();
    try {
        return computesAsItStands(m_inputs, m_services, *m_store) && !m_store->failed();
    } catch (const PointSetAside&) {
        return false;
    }
}

} // namespace calc

#include "shell/RunEvaluationSteps.h"

#include "calcstore/CalculateDataSet.h"
#include "layout/PageRegistry.h"
#include "run/ProgramRun.h"
#include "runctx/WindowHost.h"

namespace shell {

namespace {

// The error of a page registry that is not there: the pages were never registered.
vb::Error noPages() {
    return vb::runtimeError(vb::kObjectNotSet);
}

} // namespace

vb::Expected<bool> RunEvaluationSteps::calculate(const std::function<vb::Status()>& along) {
    run::ProgramRun& run = m_host.run();
    const calc::CalcServices services = run.calcServices();
    const calcstore::DataSetCalculation calculation =
        calcstore::calculateDataSet(run.cnnX(), services, along);
    if (calculation.alongFailed) {
        return *calculation.alongFailed;
    }
    return calculation.calculated;
}

vb::Status RunEvaluationSteps::loadInputDrawingPage() {
    layout::PageRegistry* pages = m_host.pages();
    return pages != nullptr ? pages->loadInputDrawingPage() : vb::Status(noPages());
}

vb::Status RunEvaluationSteps::loadResultChain() {
    layout::PageRegistry* pages = m_host.pages();
    return pages != nullptr ? pages->loadResultChain() : vb::Status(noPages());
}

void RunEvaluationSteps::showPage(const std::string& name) {
    layout::PageRegistry* pages = m_host.pages();
    if (layout::PageForm* page = pages != nullptr ? pages->find(name) : nullptr) {
        page->window().show();
    }
}

std::string RunEvaluationSteps::firstResultPage() const {
    const layout::PageRegistry* pages = m_host.pages();
    return pages != nullptr ? pages->firstPageWithResults() : EvaluationSteps::firstResultPage();
}

} // namespace shell

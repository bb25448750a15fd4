#pragma once

#include "shell/EvaluationSteps.h"

namespace runctx {
class WindowHost;
}

namespace shell {

// The Evaluate commands' work in the running program: the calculation of the current data set on the run's
// connection and services, and the page registry of the main window.
class RunEvaluationSteps : public EvaluationSteps {
public:
    explicit RunEvaluationSteps(runctx::WindowHost& host) : m_host(host) {}

    vb::Expected<bool> calculate(const std::function<vb::Status()>& along) override;
    vb::Status loadInputDrawingPage() override;
    vb::Status loadResultChain() override;
    void showPage(const std::string& name) override;
    std::string firstResultPage() const override;

private:
    runctx::WindowHost& m_host;
};

} // namespace shell

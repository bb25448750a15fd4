#pragma once

#include "input/InputWindowRegistration.h"
#include "pages/PageRegistration.h"
#include "runctx/frmMAIN.h"
#include "shell/ShellRegistration.h"
#include "support/RunEnvironment.h"

#include <memory>

// The run environment of RunEnvironment with the main window over it.
class RunFixture : public RunEnvironment {
protected:
    void TearDown() override { window.reset(); }

    // A new main window over the fixture's services; the run's end is recorded, not performed.
    runctx::frmMAIN& makeWindow() {
        window = std::make_unique<runctx::frmMAIN>(services());
        shell::registerShell(*window);
        pages::registerPages(*window);
        input::registerInput(*window);
        window->commands().bind(runctx::CommandTable::kEnd, [this] { ++ended; });
        return *window;
    }
    // Starts a run and expects it to come up.
    runctx::frmMAIN& start() {
        auto& w = makeWindow();
        EXPECT_TRUE(w.MDIForm_Load());
        return w;
    }

    std::unique_ptr<runctx::frmMAIN> window;
    int ended = 0;
};

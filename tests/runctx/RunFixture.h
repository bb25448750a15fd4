#pragma once

#include "calc/CalcServices.h"
#include "calcstore/CalculateDataSet.h"
#include "frame/DemoProject.h"
#include "input/InputWindowRegistration.h"
#include "pages/PageRegistration.h"
#include "platform/ProgressSink.h"
#include "qtplatform/QtDialogs.h"
#include "runctx/frmMAIN.h"
#include "shell/ShellRegistration.h"
#include "support/RunEnvironment.h"

#include <QGuiApplication>
#include <QLatin1String>
#include <QMdiSubWindow>
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

// The run environment of RunEnvironment with the main window over it.
class RunFixture : public RunEnvironment {
protected:
    void TearDown() override { window.reset(); }

    // A new main window over the fixture's services (or `withServices`); the run's end is recorded, not
    // performed.
    runctx::frmMAIN& makeWindow() { return makeWindow(services()); }
    runctx::frmMAIN& makeWindow(run::RunServices withServices) {
        window = std::make_unique<runctx::frmMAIN>(std::move(withServices));
        shell::registerShell(*window);
        pages::registerPages(*window);
        input::registerInput(*window);
        window->commands().bind(runctx::CommandTable::kEnd, [this] { ++ended; });
        return *window;
    }
    // The set-up of a test on a real display: skipped without one, else the fixture's and startOnScreen.
    void setUpOnScreen(qtplatform::QtDialogs& shown) {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            GTEST_SKIP() << "needs a real display: QT_QPA_PLATFORM=xcb xvfb-run -a";
        }
        RunEnvironment::SetUp();
        ASSERT_TRUE(startOnScreen(shown));
    }
    // A run started on a real display with the real message boxes of `shown` over its main window, which is
    // active; true when it came up.
    bool startOnScreen(qtplatform::QtDialogs& shown) {
        auto& w = makeWindow(run::RunServices{shown,
                                              settings,
                                              systemInfo,
                                              fileSystem,
                                              launcher,
                                              programFolder,
                                              {},
                                              &clock,
                                              &desktop,
                                              &clipboard});
        shown.setParentWidget(&w);
        if (!w.MDIForm_Load()) {
            return false;
        }
        w.activateWindow();
        return QTest::qWaitForWindowActive(&w);
    }
    // Starts a run and expects it to come up.
    runctx::frmMAIN& start() {
        auto& w = makeWindow();
        EXPECT_TRUE(w.MDIForm_Load());
        return w;
    }

    // One current data set (ID 3, "Wand A") without results in the started run's working copy.
    void addDataSetWithoutResults(int BVERF = 0, bool DK = false) {
        auto db = window->run().cnnX();
        EXPECT_TRUE(db->execute("INSERT INTO E1 (ID, KEN, KOM, AKT) VALUES (3, 'Wand A', 'Entwurf', -1)"));
        EXPECT_TRUE(db->execute("INSERT INTO E2 (ID, BVERF) VALUES (3, ?)", {data::Value(BVERF)}));
        EXPECT_TRUE(db->execute("INSERT INTO A1 (ID, BONEU) VALUES (3, -1)"));
        EXPECT_TRUE(db->execute("INSERT INTO A5 (ID, DK) VALUES (3, ?)", {data::Value(DK ? -1 : 0)}));
    }

    // Fills the started run's working copy with the demo project (once), makes demo data set `id` the only
    // current one and calculates it; true when the calculation ran through.
    bool calculateDemoDataSet(int id) {
        auto db = window->run().cnnX();
        if (!DemoProject::fill(*db).ok() ||
            !db->execute("UPDATE E1 SET AKT = CASE WHEN ID = ? THEN -1 ELSE 0 END", {data::Value(id)})) {
            return false;
        }
        platform::NullProgressSink progress;
        calc::CalcServices services{dialogs, progress, ","};
        return calcstore::calculateDataSet(db, services).calculated;
    }

    // A stand-in output page: a shown child window named like a page.
    QMdiSubWindow* standInPage(const QString& name) {
        auto* page = new QWidget;
        page->setObjectName(name);
        QMdiSubWindow* sub = window->openChild(page);
        sub->show();
        return sub;
    }

    std::unique_ptr<runctx::frmMAIN> window;
    int ended = 0;
};

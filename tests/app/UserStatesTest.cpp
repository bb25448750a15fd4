// The run with the real message boxes, as a user meets it: the start screen, the about box over it and the
// compaction's report. Saves the three states as pictures when VELK_SCREENSHOT_DIR is set.
#include "qtplatform/QtDialogs.h"
#include "runctx/RunFixture.h"
#include "support/qt/Screenshot.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

// Once the next modal window is up: saves the screen as `picture`, hands the window to `check`, and closes
// it with Enter.
void whenModal(const std::string& picture, std::function<void(QWidget&)> check) {
    QTimer::singleShot(0, [picture, check] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        saveScreenScreenshot(picture);
        check(*modal);
        QTest::keyClick(modal, Qt::Key_Return);
    });
}

} // namespace

TEST_F(RunFixture, TheRunAsAUserSeesItWithTheRealMessageBoxes) {
    qtplatform::QtDialogs shown;
    // Declared after the services it refers to, so that it goes first.
    auto mainWindow = std::make_unique<runctx::frmMAIN>(run::RunServices{
        shown, settings, systemInfo, fileSystem, launcher, programFolder, {}, &clock, &desktop});
    shown.setParentWidget(mainWindow.get());
    shell::registerShell(*mainWindow);
    mainWindow->commands().bind(runctx::CommandTable::kEnd, [this] { ++ended; });
    ASSERT_TRUE(mainWindow->MDIForm_Load());
    saveScreenshot(*mainWindow, "user-start-screen");

    bool aboutShown = false;
    whenModal("user-about-box", [&](QWidget& modal) { aboutShown = modal.objectName() == "frmINFO"; });
    mainWindow->mnuINFO->trigger();
    EXPECT_TRUE(aboutShown);

    QString report;
    whenModal("user-compaction-report", [&](QWidget& modal) {
        if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
            report = box->windowTitle() + QStringLiteral(": ") + box->text();
        }
    });
    mainWindow->mnuKOMPRIMIEREN->trigger();
    EXPECT_TRUE(report.startsWith(QStringLiteral("Komprimieren: Datenbank wurde um ")))
        << report.toStdString();
    EXPECT_TRUE(report.endsWith(QStringLiteral(" MB komprimiert !"))) << report.toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

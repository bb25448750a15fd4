// The start screen: labels, the layout at load, the run's progress bar and the contact class.
#include "platform/clsADRESSE.h"
#include "run/RunTexts.h"
#include "runctx/RunFixture.h"
#include "shell/StartScreenLayout.h"
#include "shell/mdiAUTOSTART.h"
#include "support/qt/Screenshot.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

shell::mdiAUTOSTART* startScreenOf(runctx::frmMAIN& w) {
    return qobject_cast<shell::mdiAUTOSTART*>(w.startScreen());
}

} // namespace

class StartScreenLanguageTest : public RunFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(StartScreenLanguageTest, AfterStartUpTheBarIsHiddenAndTitleAndVersionAreTheSame) {
    systemInfo.language = GetParam();
    auto& w = start();
    auto* screen = startScreenOf(w);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->pgbBERECHNEN->isVisible());
    EXPECT_EQ(screen->pgbBERECHNEN->minimum(), 0);
    EXPECT_EQ(screen->pgbBERECHNEN->maximum(), 100);
    EXPECT_EQ(screen->lblTITEL->text(), "Quorvalis");
    EXPECT_EQ(screen->lblUNTERTITEL->text(), "");
    EXPECT_EQ(screen->lblVERSION->text(), "Version November 2002");
    // The contact block in the run's language.
    const platform::clsADRESSE adresse([&w] { return w.SPRACHE(); });
    EXPECT_EQ(screen->lblKOPF[0]->text().toStdString(), adresse.FIRMA1());
    EXPECT_FALSE(adresse.FIRMA1().empty());
    // The start screen fills the main window and offers no close button.
    const QMdiSubWindow* screenWindow = w.mdiArea()->subWindowList().value(0);
    ASSERT_NE(screenWindow, nullptr);
    EXPECT_TRUE(screenWindow->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(screenWindow->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(screenWindow->size(), w.mdiArea()->viewport()->size());
    if (std::string(GetParam()) == "de") {
        saveScreenshot(w, "start-screen");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, StartScreenLanguageTest, ::testing::Values("de", "en"));

TEST(StartScreenLayout, FollowsTheInnerSizeOfTheMainWindow) {
    shell::StartScreenLayout::Inputs in;
    in.innerWidth = 12000;
    in.innerHeight = 9000;
    in.diagramWidth = 5400;
    in.diagramHeight = 3600;
    in.versionTextHeight = 195;
    const auto l = shell::StartScreenLayout::compute(in);
    EXPECT_DOUBLE_EQ(l.fraKOPF.width, 11760);
    EXPECT_DOUBLE_EQ(l.fraKOPF.left, 120);
    EXPECT_DOUBLE_EQ(l.pgbBERECHNEN.width, 3000);
    EXPECT_DOUBLE_EQ(l.pgbBERECHNEN.left, 200);
    EXPECT_DOUBLE_EQ(l.pgbBERECHNEN.top, 6965);
    EXPECT_DOUBLE_EQ(l.lblVERSION.top, 8000);
    EXPECT_DOUBLE_EQ(l.lblVERSION.left, 200);
    EXPECT_DOUBLE_EQ(l.lblTITEL.left, 1935);
    EXPECT_NEAR(l.lblTITEL.top, 2994.5, 1.0);
    // The logo: 0.85 of the frame's height, 0.1 of it from the top, half that from the right edge.
    EXPECT_DOUBLE_EQ(l.imgKESL.height, 1453.5);
    EXPECT_DOUBLE_EQ(l.imgKESL.top, 171);
    EXPECT_DOUBLE_EQ(l.imgKESL.left, 11760 - 1453.5 - 85.5);
    EXPECT_DOUBLE_EQ(l.imgDIA.left, 12000 - 5400 - 1000);
    EXPECT_DOUBLE_EQ(l.imgDIA.top, 9000 - 3600 - 1000 + 195);
}

TEST(StartScreenLayout, IsAppliedOnceAtLoadInPixelsAtTheScreensDpi) {
    shell::mdiAUTOSTART screen;
    screen.resize(800, 600);
    screen.Form_Load(12000, 9000, [] { return 3; });
    // 96 dpi: 15 twips to the pixel.
    EXPECT_EQ(screen.fraKOPF->geometry(), QRect(8, 0, 784, 114));
    EXPECT_EQ(screen.pgbBERECHNEN->geometry(), QRect(13, 464, 200, 23));
    EXPECT_EQ(screen.lblVERSION->pos(), QPoint(13, 533));
    // The version line shows whole at the program's font.
    EXPECT_GE(screen.lblVERSION->width(), screen.lblVERSION->sizeHint().width());
    EXPECT_EQ(screen.lblTITEL->pos(), QPoint(129, 200));
    EXPECT_DOUBLE_EQ(screen.layoutTwips().pgbBERECHNEN.top, 6965);
}

TEST_F(RunFixture, ALaterResizeOfTheMainWindowMovesNothing) {
    auto& w = start();
    auto* screen = startScreenOf(w);
    ASSERT_NE(screen, nullptr);
    const QWidget* parts[] = {screen->fraKOPF, screen->lblTITEL, screen->imgDIA, screen->lblVERSION,
                              screen->pgbBERECHNEN};
    std::vector<QRect> before;
    for (const QWidget* part : parts) {
        before.push_back(part->geometry());
    }
    w.showNormal();
    w.resize(w.width() / 2, w.height() / 2);
    QApplication::processEvents();
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(parts[i]->geometry(), before[i]) << parts[i]->objectName().toStdString();
    }
}

TEST_F(RunFixture, TheRunsProgressSinkDrivesTheStartScreensBarRoundedHalfToEven) {
    auto& w = start();
    auto* screen = startScreenOf(w);
    ASSERT_NE(screen, nullptr);
    const struct {
        float value;
        int shown;
    } cases[] = {{0.0F, 0}, {5.0F, 5}, {70.5F, 70}, {71.5F, 72}};
    for (const auto& c : cases) {
        w.run().progress().setValue(c.value);
        EXPECT_EQ(screen->pgbBERECHNEN->value(), c.shown) << c.value;
        EXPECT_FALSE(screen->pgbBERECHNEN->isVisible());
    }
    // The calculation gets the same bar.
    w.run().calcServices().progress.setValue(42.0F);
    EXPECT_EQ(screen->pgbBERECHNEN->value(), 42);
}

TEST(ClsAdresse, LanguageLinesFollowTheRunsLanguageAtEveryCall) {
    int sprache = run::RunTexts::kEnglish;
    const platform::clsADRESSE adresse([&sprache] { return sprache; });
    const std::string english = adresse.FIRMA1();
    const std::string street = adresse.STR();
    sprache = run::RunTexts::kGerman;
    EXPECT_NE(adresse.FIRMA1(), english);
    EXPECT_FALSE(adresse.FIRMA1().empty());
    EXPECT_EQ(adresse.STR(), street);
    sprache = 2;
    EXPECT_EQ(adresse.FIRMA1(), "");
    EXPECT_EQ(adresse.FIRMA2(), "");
    EXPECT_EQ(adresse.PLZ(), "");
    EXPECT_EQ(adresse.STR(), street);
}

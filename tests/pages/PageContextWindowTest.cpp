// The page context dialog on the running main window (offscreen): a click on a page's free area opens it
// preset from the page, its switches, OK on the active page or on another child window, and Cancel.
#include "runctx/RunFixture.h"

#include "layout/PageRegistry.h"
#include "pages/QtPageContextDialog.h"
#include "pages/QtPageWindow.h"
#include "support/qt/Screenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class PageContextWindowTest : public RunFixture {
protected:
    // A started run with one current data set without results and `page` loaded and shown.
    layout::PageForm& startWithPage(const std::string& page) {
        auto& w = start();
        addDataSetWithoutResults();
        auto loaded = w.pages()->load(page);
        EXPECT_TRUE(loaded);
        layout::PageForm& form = **loaded;
        windowOf(form).show();
        QApplication::processEvents();
        return form;
    }
    static pages::QtPageWindow& windowOf(layout::PageForm& page) {
        return dynamic_cast<pages::QtPageWindow&>(page.window());
    }
    // A click on the page's free area, left of its pictures.
    static pages::QtPageContextDialog* clickFreeArea(layout::PageForm& page) {
        QTest::mouseClick(windowOf(page).page(), Qt::LeftButton, {}, QPoint(10, 10));
        QApplication::processEvents();
        return contextDialog();
    }
    static pages::QtPageContextDialog* contextDialog() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<pages::QtPageContextDialog*>(w); d != nullptr && d->isVisible()) {
                return d;
            }
        }
        return nullptr;
    }
    // Lets the closed dialog go.
    static void settle() {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

TEST_F(PageContextWindowTest, AClickOnTheFreeAreaOpensThePresetDialogAndOkApplies) {
    auto& page = startWithPage("mdiSEITE3");
    QTest::mouseClick(windowOf(page).pictureBox(0), Qt::LeftButton, {}, QPoint(10, 10));
    QApplication::processEvents();
    EXPECT_EQ(contextDialog(), nullptr) << "a click on a picture box is not the page's";

    auto* dialog = clickFreeArea(page);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Kontextmenü Seite"));
    EXPECT_EQ(dialog->parentWidget(), nullptr);
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(dialog->pos(), QPoint(76, 132));
    EXPECT_TRUE(dialog->chkBOKF()->isChecked());
    EXPECT_TRUE(dialog->chkBOKFS()->isChecked());
    saveScreenshot(*dialog, "frmKONTEXT-fresh-page");

    dialog->chkBOKF()->click();
    EXPECT_FALSE(dialog->chkBOKFS()->isChecked());
    EXPECT_FALSE(dialog->chkBOKFS()->isEnabled());
    saveScreenshot(*dialog, "frmKONTEXT-header-off");
    dialog->chkBOKF()->click();
    EXPECT_TRUE(dialog->chkBOKFS()->isChecked());
    EXPECT_TRUE(dialog->chkBOKFS()->isEnabled());
    dialog->chkBOKF()->click();

    dialogs.expectColor("Seitenfarbe", drawing::Color::rgb(255, 255, 204).toLong());
    dialog->cmdFARBEN(0)->click();
    // Back at the front after the colour dialog, the dialog keeps the switches the user set.
    QEvent activated(QEvent::WindowActivate);
    QApplication::sendEvent(dialog, &activated);
    EXPECT_FALSE(dialog->chkBOKF()->isChecked());
    EXPECT_FALSE(dialog->chkBOKFS()->isChecked());
    EXPECT_FALSE(dialog->chkBOKFS()->isEnabled());
    dialog->cmdOK()->click();
    settle();
    EXPECT_EQ(contextDialog(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(page.BOKF());
    EXPECT_FALSE(page.BOKFS());
    EXPECT_EQ(page.pageColor(), drawing::Color::rgb(255, 255, 204));

    // The page now opens it with the header switch off and the page-number switch disabled.
    dialog = clickFreeArea(page);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->chkBOKF()->isChecked());
    EXPECT_FALSE(dialog->chkBOKFS()->isEnabled());
    saveScreenshot(*windowOf(page).page(), "page-mdiSEITE3-without-header");
    dialog->cmdABBRECHEN()->click();
    settle();
}

TEST_F(PageContextWindowTest, CancelLeavesThePageAsItWas) {
    auto& page = startWithPage("mdiSEITE4");
    const QImage before = windowOf(page).page()->image().copy();
    auto* dialog = clickFreeArea(page);
    ASSERT_NE(dialog, nullptr);
    dialogs.expectColor("Pictureboxfarben", 255);
    dialog->cmdFARBEN(1)->click();
    dialog->chkBOKF()->click();
    ASSERT_EQ(dialog->model().cdlFARBEN[1], 255);
    // A further click presets the open dialog again from the page.
    EXPECT_EQ(clickFreeArea(page), dialog);
    EXPECT_EQ(dialog->model().cdlFARBEN[1], layout::kButtonFace.toLong());
    EXPECT_TRUE(dialog->chkBOKF()->isChecked());
    dialog->chkBOKF()->click();
    dialog->cmdABBRECHEN()->click();
    settle();
    EXPECT_EQ(contextDialog(), nullptr);
    EXPECT_TRUE(page.BOKF());
    EXPECT_TRUE(page.BOKFS());
    EXPECT_EQ(page.window().pictureBackColor(0), layout::kButtonFace);
    EXPECT_EQ(windowOf(page).page()->image(), before);
}

// No child window at all is the core's case of no active page (PageContextDialog tests).
TEST_F(PageContextWindowTest, OkWithTheStartScreenActiveAppliesNothing) {
    auto& page = startWithPage("mdiSEITE6");
    auto* dialog = clickFreeArea(page);
    ASSERT_NE(dialog, nullptr);
    dialog->chkBOKF()->click();
    window->mdiArea()->setActiveSubWindow(
        qobject_cast<QMdiSubWindow*>(window->startScreen()->parentWidget()));
    QApplication::processEvents();
    ASSERT_EQ(window->activeChild(), window->startScreen());
    dialog->cmdOK()->click();
    settle();
    EXPECT_EQ(contextDialog(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(page.BOKF());
}

TEST_F(PageContextWindowTest, EnglishTexts) {
    systemInfo.language = "en";
    auto& page = startWithPage("mdiSEITE7");
    auto* dialog = clickFreeArea(page);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("context menue of page"));
    EXPECT_EQ(dialog->cmdFARBEN(0)->text(), QStringLiteral("color of page"));
    EXPECT_EQ(dialog->cmdFARBEN(1)->text(), QStringLiteral("color of pictureboxes"));
    EXPECT_EQ(dialog->chkBOKF()->text(), QStringLiteral("draw head and foot line "));
    EXPECT_EQ(dialog->chkBOKFS()->text(), QStringLiteral("draw page numbering "));
    EXPECT_EQ(dialog->cmdABBRECHEN()->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(dialog->cmdOK()->text(), QStringLiteral("OK"));
    saveScreenshot(*dialog, "frmKONTEXT-english");
    dialog->cmdABBRECHEN()->click();
    settle();
}

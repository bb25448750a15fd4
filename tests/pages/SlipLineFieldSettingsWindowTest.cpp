// The settings dialog of page 1's slip-line field picture as a form (offscreen): opened by the right press on
// the picture, OK stores row 11 and redraws picture and legend, Abbrechen stores nothing.
#include "calc/CalcServices.h"
#include "calcstore/CalculateDataSet.h"
#include "data/clsDATEN.h"
#include "frame/DemoProject.h"
#include "layout/PageRegistry.h"
#include "pages/QtPageWindow.h"
#include "pages/QtSlipLineFieldSettings.h"
#include "platform/ProgressSink.h"
#include "runctx/RunFixture.h"
#include "support/qt/Screenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class SlipLineFieldSettingsWindowTest : public RunFixture {
protected:
    // The demo data set AKTIV calculated, page 1 loaded and shown.
    pages::QtPageWindow& showPage1() {
        auto& w = start();
        auto db = w.cnnX();
        EXPECT_TRUE(DemoProject::fill(*db).ok());
        EXPECT_TRUE(db->execute("UPDATE E1 SET AKT = CASE WHEN KEN = 'AKTIV' THEN -1 ELSE 0 END"));
        platform::NullProgressSink progress;
        calc::CalcServices services{dialogs, progress, "."};
        EXPECT_TRUE(calcstore::calculateDataSet(db, services));
        EXPECT_TRUE(db->execute("DELETE FROM A1 WHERE ID IN (SELECT ID FROM E1 WHERE AKT = -1)"));
        EXPECT_TRUE(db->execute("INSERT INTO A1 (ID, BONEU, BOA1, BOA5, BOA9) SELECT ID, -1, 1, 1, 1 FROM E1 "
                                "WHERE AKT = -1"));
        EXPECT_TRUE(w.pages()->loadResultChain());
        auto& page = dynamic_cast<pages::QtPageWindow&>(w.pages()->find("mdiSEITE1")->window());
        page.show();
        QApplication::processEvents();
        return page;
    }
    float row11(const char* column) {
        data::clsDATEN g0(window->run().context());
        g0.ETABELLE("G0");
        float v = -1;
        EXPECT_TRUE(g0.DTVS(column, v, {"IDOBJEKT", 11}));
        return v;
    }
    QString number(const char* text) {
        return QString::fromLatin1(text).replace(QLatin1Char(','),
                                                 QString::fromStdString(window->run().DEZIMALPUNKT()));
    }
};

} // namespace

TEST_F(SlipLineFieldSettingsWindowTest, TheRightPressOpensItAndOkStoresAndRedraws) {
    auto& page = showPage1();
    const QImage before = page.pictureBox(0)->image();
    const QImage legendBefore = page.pictureBox(1)->image();
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<pages::QtSlipLineFieldSettings*>(QApplication::activeModalWidget());
        opened = dialog != nullptr && dialog->parentWidget() == window->dialogOwner();
        if (dialog == nullptr) {
            return;
        }
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Kontextmenü Grafik"));
        EXPECT_EQ(dialog->SSTab()->currentIndex(), 0);
        EXPECT_EQ(dialog->cbo(0)->count(), 57);
        EXPECT_EQ(dialog->cbo(1)->count(), 28);
        EXPECT_TRUE(dialog->chkBOA(1)->isChecked());
        EXPECT_FALSE(dialog->chkBOA(2)->isChecked());
        saveScreenshot(*dialog, "frmKONTEXT11-scales");
        dialog->SSTab()->setCurrentIndex(1);
        saveScreenshot(*dialog, "frmKONTEXT11-picture");
        dialog->SSTab()->setCurrentIndex(2);
        saveScreenshot(*dialog, "frmKONTEXT11-elements");
        dialog->txtMX()->setText(number("0,5"));
        dialog->txtMSP()->setText(QStringLiteral("200"));
        dialog->txtMK()->setText(QStringLiteral("1000"));
        dialog->chkBOA(9)->setChecked(false);
        dialog->cmdOK()->click();
    });
    QTest::mouseClick(page.pictureBox(0), Qt::RightButton, {}, QPoint(20, 20));
    ASSERT_TRUE(opened);
    EXPECT_FLOAT_EQ(row11("MX"), 0.05F);
    EXPECT_FLOAT_EQ(row11("MY"), 0.05F);
    EXPECT_FLOAT_EQ(row11("MYMX"), 1.0F);
    EXPECT_NEAR(row11("MSP"), 400.0, 1e-2);
    EXPECT_NEAR(row11("MK"), 2000.0, 1e-1);
    QApplication::processEvents();
    EXPECT_NE(page.pictureBox(0)->image(), before);
    EXPECT_NE(page.pictureBox(1)->image(), legendBefore);
    saveScreenshot(*window, "page-mdiSEITE1-after-settings");
}

TEST_F(SlipLineFieldSettingsWindowTest, AbbrechenStoresNothing) {
    auto& page = showPage1();
    const float MX = row11("MX");
    pages::QtSlipLineFieldSettings dialog(*window);
    dialog.show();
    dialog.txtMX()->setText(QStringLiteral("7"));
    dialog.cmdABBRECHEN()->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(row11("MX"), MX);
    (void)page;
}

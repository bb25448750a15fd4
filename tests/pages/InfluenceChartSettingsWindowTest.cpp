// The settings dialog of page 9's influence chart as a form (offscreen): opened by the right press on the
// chart, OK stores the factor and redraws the chart, Abbrechen stores nothing.
#include "data/clsDATEN.h"
#include "layout/PageRegistry.h"
#include "pages/QtInfluenceChartSettings.h"
#include "pages/QtPageWindow.h"
#include "runctx/RunFixture.h"
#include "support/qt/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

constexpr std::size_t kChart = 2;

class InfluenceChartSettingsWindowTest : public RunFixture {
protected:
    // The demo's influence study STUDIE and its reference BEZUG calculated, STUDIE's pages loaded as after
    // Calculate First, page 9 shown.
    pages::QtPageWindow& showPage9() {
        auto& w = start();
        EXPECT_TRUE(calculateDemoDataSet(6));
        EXPECT_TRUE(calculateDemoDataSet(5));
        auto db = w.cnnX();
        EXPECT_TRUE(db->execute("DELETE FROM A1 WHERE ID = 5"));
        EXPECT_TRUE(db->execute("INSERT INTO A1 (ID, BONEU) VALUES (5, -1)"));
        EXPECT_TRUE(w.pages()->loadResultChain());
        auto& page = dynamic_cast<pages::QtPageWindow&>(w.pages()->find("mdiSEITE9")->window());
        page.show();
        QApplication::processEvents();
        return page;
    }
    float row93(const char* column) {
        data::clsDATEN g0(window->run().context());
        g0.ETABELLE("G0");
        float v = -1;
        EXPECT_TRUE(g0.DTVS(column, v, {"IDOBJEKT", 93}));
        return v;
    }
    std::int16_t BOA12() {
        data::clsDATEN a1(window->run().context());
        a1.ETABELLE("A1");
        std::int16_t v = -1;
        EXPECT_TRUE(a1.DTVI("BOA12", v));
        return v;
    }
};

} // namespace

TEST_F(InfluenceChartSettingsWindowTest, TheRightPressOpensItAndOkStoresTheFactorAndRedrawsTheChart) {
    auto& page = showPage9();
    saveScreenshot(*window, "page-mdiSEITE9-chart");
    const QImage before = page.pictureBox(kChart)->image();
    const float XMIN = row93("XMIN");
    const float XMAX = row93("XMAX");
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<pages::QtInfluenceChartSettings*>(QApplication::activeModalWidget());
        opened = dialog != nullptr && dialog->parentWidget() == window->dialogOwner();
        if (dialog == nullptr) {
            return;
        }
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Kontextmenü Grafik"));
        EXPECT_EQ(dialog->SSTab()->count(), 2);
        EXPECT_EQ(dialog->SSTab()->tabText(0), QStringLiteral("Bild"));
        EXPECT_EQ(dialog->SSTab()->tabText(1), QStringLiteral("Elemente"));
        EXPECT_EQ(dialog->SSTab()->currentIndex(), 0);
        const int counts[] = {43, 20, 11, 10};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(dialog->cbo(i)->count(), counts[i]) << i;
        }
        // The fitted range is found again in the lists; the margins as the first draw wrote them.
        EXPECT_EQ(dialog->cbo(0)->currentText(), QString::number(static_cast<int>(XMIN)));
        EXPECT_EQ(dialog->cbo(1)->currentText(), QString::number(static_cast<int>(XMAX - XMIN)));
        EXPECT_EQ(dialog->margin(2)->text(), QStringLiteral("10"));
        EXPECT_TRUE(dialog->optBOA12(0)->isChecked());
        saveScreenshot(*dialog, "frmKONTEXT93-picture");
        dialog->SSTab()->setCurrentIndex(1);
        dialog->optBOA12(2)->setChecked(true);
        EXPECT_FALSE(dialog->optBOA12(0)->isChecked());
        saveScreenshot(*dialog, "frmKONTEXT93-elements");
        dialog->cmdOK()->click();
    });
    QTest::mouseClick(page.pictureBox(kChart), Qt::RightButton, {}, QPoint(20, 20));
    ASSERT_TRUE(opened);
    EXPECT_EQ(BOA12(), 2);
    EXPECT_EQ(row93("XMIN"), XMIN);
    EXPECT_EQ(row93("XMAX"), XMAX);
    EXPECT_GT(row93("MX"), 0); // zero scales stored, derived again by the redraw
    QApplication::processEvents();
    EXPECT_NE(page.pictureBox(kChart)->image(), before);
    EXPECT_TRUE(dialogs.shown().empty());
    saveScreenshot(*window, "page-mdiSEITE9-after-settings");
}

TEST_F(InfluenceChartSettingsWindowTest, AbbrechenStoresNothing) {
    auto& page = showPage9();
    const float RL = row93("RL");
    const QImage before = page.pictureBox(kChart)->image();
    pages::QtInfluenceChartSettings dialog(*window);
    dialog.show();
    dialog.margin(0)->setText(QStringLiteral("30"));
    dialog.cbo(0)->setCurrentIndex(0);
    dialog.optBOA12(1)->setChecked(true);
    dialog.cmdABBRECHEN()->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(row93("RL"), RL);
    EXPECT_EQ(BOA12(), 0);
    QApplication::processEvents();
    EXPECT_EQ(page.pictureBox(kChart)->image(), before);
}

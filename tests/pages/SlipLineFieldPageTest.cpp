// Result page 1 of a calculated demo data set in the running main window, every element of its slip-line
// field picture switched on.
#include "calc/CalcServices.h"
#include "calcstore/CalculateDataSet.h"
#include "frame/DemoProject.h"
#include "layout/PageRegistry.h"
#include "pages/QtPageWindow.h"
#include "platform/ProgressSink.h"
#include "runctx/RunFixture.h"
#include "support/qt/Screenshot.h"

#include <QApplication>
#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace {

class SlipLineFieldPageTest : public RunFixture {};

} // namespace

TEST_F(SlipLineFieldPageTest, TheDemoWallShowsNetBoundariesStressesResultantsAndWeights) {
    auto& w = start();
    auto db = w.cnnX();
    ASSERT_TRUE(DemoProject::fill(*db).ok());
    ASSERT_TRUE(db->execute("UPDATE E1 SET AKT = CASE WHEN KEN = 'AKTIV' THEN -1 ELSE 0 END"));
    platform::NullProgressSink progress;
    calc::CalcServices services{dialogs, progress, "."};
    ASSERT_TRUE(calcstore::calculateDataSet(db, services));
    // As after the calculation command, with every element switched on.
    ASSERT_TRUE(db->execute("DELETE FROM A1 WHERE ID IN (SELECT ID FROM E1 WHERE AKT = -1)"));
    ASSERT_TRUE(
        db->execute("INSERT INTO A1 (ID, BONEU, BOA1, BOA2, BOA3, BOA4, BOA5, BOA6, BOA7, BOA8, BOA9, "
                    "BOA10, BOA11) SELECT ID, -1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 FROM E1 WHERE AKT = -1"));

    auto& pages = *w.pages();
    ASSERT_TRUE(pages.loadResultChain());
    auto& page = dynamic_cast<pages::QtPageWindow&>(pages.find("mdiSEITE1")->window());
    page.show();
    QApplication::processEvents();
    // Every colour of the picture is there: net and arrows black, boundaries brown, stresses and boundary
    // forces red, tangential forces dark green, weights dark magenta. Short arrows are smoothed at their
    // edges, so a colour counts as there when a pixel lies within 16 of it in each channel.
    const QImage picture = page.pictureBox(0)->image();
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            colours.insert(picture.pixel(x, y) & 0xFFFFFFu);
        }
    }
    const auto near = [&](QRgb wanted) {
        return std::any_of(colours.begin(), colours.end(), [&](QRgb c) {
            return std::abs(qRed(c) - qRed(wanted)) <= 16 && std::abs(qGreen(c) - qGreen(wanted)) <= 16 &&
                   std::abs(qBlue(c) - qBlue(wanted)) <= 16;
        });
    };
    for (const QRgb c :
         {qRgb(0, 0, 0), qRgb(119, 62, 36), qRgb(255, 0, 0), qRgb(0, 128, 0), qRgb(128, 0, 128)}) {
        EXPECT_TRUE(near(c)) << QColor(c).name().toStdString();
    }
    saveScreenshot(*window, "page-mdiSEITE1-slip-line-field");
}

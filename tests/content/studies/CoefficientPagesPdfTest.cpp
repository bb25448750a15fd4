// Result pages 8 (portrait) and 9 (landscape) printed on one A4 sheet each, with ink inside their tables.
#include "layout/PageFixture.h"
#include "layout/PrintedSheetImage.h"
#include "support/qt/PdfFacts.h"

#include "content/studies/CoefficientGridPage.h"
#include "content/studies/InfluenceCoefficientPage.h"
#include "layout/PageForm.h"
#include "qtplatform/QtCanvas.h"
#include "support/TempDir.h"

#include <QImage>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Rect {
    double left, top, right, bottom;
};

// A study of data set 7 (its own reference) with three friction angles and three angle values, page `name`
// printed on `sheet` as its print handler does: header and footer, then every table with (−3, 5).
void printStudyPage(const std::string& name, drawing::Canvas& sheet, bool skipped = false) {
    PageFixture f(2);
    f.pages.setContent("mdiSEITE8", std::make_shared<content::studies::CoefficientGridPage>());
    f.pages.setContent("mdiSEITE9", std::make_shared<content::studies::InfluenceCoefficientPage>());
    f.run.exec("UPDATE E2 SET PTYP = 3, VAR = 0, AL = 0, DEAL = 5, NAL = 2, BE = 90 WHERE ID = 7");
    f.run.exec("INSERT INTO E3 (ID, PH, DEPH, NPH) VALUES (7, 20, 5, 2)");
    f.run.exec("INSERT INTO E4 (ID, BID) VALUES (7, 7)");
    for (int i = 0; i <= 2; ++i) {
        for (int j = 0; j <= 2; ++j) {
            f.run.exec("INSERT INTO A10 (ID, I1, I2, KGA, KV, KAC) VALUES (7, ?, ?, ?, ?, ?)",
                       {data::Value(static_cast<std::int64_t>(i)), data::Value(static_cast<std::int64_t>(j)),
                        data::Value(1.0 + i + j), data::Value(2.0 + i), data::Value(3.0 + j)});
        }
    }
    if (skipped) {
        // Two points the study skipped, listed below the grid.
        f.run.exec(
            "UPDATE A10 SET KGA = NULL, KV = NULL, KAC = NULL, GRUND = 'δ2 > 0: maßgebend ist die andere "
            "Seite des Fundaments (δ2 negativ)' WHERE ID = 7 AND I2 = 2 AND I1 < 2");
    }
    auto page = f.pages.load(name);
    ASSERT_TRUE(page);
    f.host.printerOverride = &sheet;
    (*page)->SEITENRAHMEN(1);
    for (std::size_t index = 0; index < 2 && index < (*page)->definition().pictures.size(); ++index) {
        if ((*page)->definition().pictures[index].table) {
            (*page)->BILD(index, 1, -3, 5);
        }
    }
    f.host.printerOverride = nullptr;
    EXPECT_TRUE(f.run.dialogs.shown().empty());
}

} // namespace

TEST(CoefficientPagesPdf, OneA4SheetEachWithInkInsideTheTables) {
    struct Case {
        const char* page;
        bool landscape;
        std::vector<Rect> tables;
    };
    const Case cases[] = {
        {"mdiSEITE8", false, {{14, 52, 90, 80}}},
        {"mdiSEITE9", true, {{14, 52, 60, 80}, {69, 52, 110, 80}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        TempDir dir;
        const QString path = QString::fromStdString((dir.path() / "page.pdf").string());
        {
            QPdfWriter writer(path);
            qtplatform::QtCanvas::setUpPdf(writer, c.landscape);
            auto sheet = qtplatform::QtCanvas::onPdf(writer);
            printStudyPage(c.page, *sheet);
        }
        expectOneA4Sheet(readPdfFacts(path), c.landscape, 4000);

        const QImage image =
            printedSheet(c.landscape, [&](drawing::Canvas& sheet) { printStudyPage(c.page, sheet); });
        if (const char* shots = std::getenv("VELK_SCREENSHOT_DIR")) {
            image.save(QString::fromStdString(std::string(shots) + "/" + c.page + "-printed.png"));
        }
        for (const auto& r : c.tables) {
            EXPECT_TRUE(inked(image, r.left, r.top, r.right, r.bottom)) << r.left;
        }
    }
}

namespace {

// Skipped grid points print their list below the grid, inside the sheet.
TEST(CoefficientPagesPdf, SkippedGridPointsPrintTheirListBelowTheGrid) {
    const QImage image =
        printedSheet(false, [](drawing::Canvas& sheet) { printStudyPage("mdiSEITE8", sheet, true); });
    if (const char* shots = std::getenv("VELK_SCREENSHOT_DIR")) {
        image.save(QString::fromStdString(std::string(shots) + "/mdiSEITE8-skipped-printed.png"));
    }
    EXPECT_TRUE(inked(image, 14, 52, 90, 80));
    // The list below the grid's last row.
    EXPECT_TRUE(inked(image, 14, 90, 150, 105));
}

} // namespace

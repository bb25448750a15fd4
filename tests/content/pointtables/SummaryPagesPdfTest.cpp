// The discontinuity page and the substructure summary printed on a PDF sheet through the page core.
#include "layout/PageFixture.h"
#include "layout/PrintedSheetImage.h"
#include "support/qt/PdfFacts.h"

#include "content/pointtables/DiscontinuityPageContent.h"
#include "content/pointtables/SubstructureSummaryContent.h"
#include "qtplatform/QtCanvas.h"
#include "support/TempDir.h"

#include <QImage>
#include <QPdfWriter>

#include <gtest/gtest.h>

// Each page is printed twice by the same lambda: once into a PDF file, whose page facts are
// checked, and once onto an image, where ink can be looked for picture by picture. Each call
// builds its own fixture, so neither print depends on what the other left behind.
TEST(PagePdf, DiscontinuityAndSummaryPagesOnOneSheetEachInkedInTheirPictures) {
    struct Case {
        const char* page;
        std::shared_ptr<layout::PageContent> content;
        bool DK;
    };
    const Case cases[] = {
        {"mdiSEITE5d", std::make_shared<content::pointtables::DiscontinuityPageContent>(), true},
        {"mdiSEITE7", std::make_shared<content::pointtables::SubstructureSummaryContent>(), false},
    };
    for (const auto& c : cases) {
        // ASSERT_TRUE needs a function that returns void. When it fails it leaves only this
        // lambda, and the checks after the print still run.
        auto print = [&](drawing::Canvas& sheet) {
            PageFixture f(0, c.DK);
            f.run.exec("INSERT INTO E5 (ID, KZ) VALUES (7, 1), (7, 2)");
            f.run.exec("INSERT INTO A2 (ID, BEREICH, NST, J, I, X, Z, CHI, SIM) VALUES (7, 10, 2, 4, 1, 1, "
                       "2, 3, 4), "
                       "(7, 30, 2, 9, 1, 1, 2, 3, 4), (7, 3, 2, 12, 1, 1, 2, 3, 4)");
            // Point 12 is the region 3 row of A2 inserted just above, so this A4 row refers to a
            // point that exists.
            f.run.exec("INSERT INTO A4 (ID, BEREICH, NST, I, J) VALUES (7, 2, 2, 1, 12)");
            // A wall of 1 m with two boundary-2 points, for the force's box.
            f.run.exec("UPDATE E2 SET PTYP = 1, HB = 1");
            f.run.exec("INSERT INTO A2 (ID, BEREICH, NST, J, I, X, Z) VALUES (7, 3, 1, 20, 1, 0, 0), "
                       "(7, 3, 1, 21, 2, 0, 1)");
            // The rows match the two A2 points just added by J, 20 and 21.
            f.run.exec("INSERT INTO A3 (ID, J, I, P2R, SI2R, TA2R) VALUES (7, 20, 1, 10, 10, 1), "
                       "(7, 21, 2, 20, 20, 2)");
            f.pages.setContent(c.page, c.content);
            auto page = f.pages.load(c.page);
            ASSERT_TRUE(page) << c.page;
            f.host.printerOverride = &sheet;
            (*page)->SEITENRAHMEN(1);
            // The second argument sends the picture to the printer canvas and the last moves it 5
            // mm down, which the ink check below adds to p.top again.
            for (std::size_t k = 0; k < (*page)->definition().pictures.size(); ++k) {
                (*page)->BILD(k, 1, 0, 5);
            }
            f.host.printerOverride = nullptr;
            EXPECT_TRUE(f.run.dialogs.shown().empty()) << c.page;
        };
        TempDir dir;
        const QString path = QString::fromStdString((dir.path() / "page.pdf").string());
        {
            // The block ends the writer's life before the file is read, since the PDF is complete
            // only then. The canvas is declared after the writer it draws on, so it is destroyed
            // first.
            QPdfWriter writer(path);
            qtplatform::QtCanvas::setUpPdf(writer, true);
            auto sheet = qtplatform::QtCanvas::onPdf(writer);
            print(*sheet);
        }
        expectOneA4Sheet(readPdfFacts(path), true, 4000);

        // Ink inside every picture, 5 mm below its place on the page.
        const QImage image = printedSheet(true, print);
        // Every picture has its own ink check, so one that stayed blank cannot hide behind its
        // neighbours. The places come from the page definition by name, as the fixture that
        // printed is already gone.
        for (const auto& p : layout::pageDefinition(c.page)->pictures) {
            EXPECT_TRUE(inked(image, p.left, p.top + 5, p.left + p.width, p.top + 5 + p.height))
                << c.page << " " << p.name;
        }
    }
}

// The input drawing page printed on a PDF sheet through the page core.
#include "layout/PageFixture.h"
#include "layout/PrintedSheetImage.h"
#include "support/qt/PdfFacts.h"

#include "content/inputdrawing/InputDrawingPage.h"
#include "qtplatform/QtCanvas.h"
#include "support/TempDir.h"

#include <QImage>
#include <QPdfWriter>

#include <gtest/gtest.h>

namespace {

// The input drawing page of the worked example printed on `sheet`: header and footer, then the two pictures
// with the print offsets (3 mm left, 5 mm down).
void printInputDrawingPage(PageFixture& f, drawing::Canvas& sheet) {
    f.pages.setContent("mdiESEITE1", std::make_shared<content::inputdrawing::InputDrawingPage>());
    f.run.exec("UPDATE E2 SET BE = 90, AL = 0, DE1R = 0, DE2R = 0, A1R = 10, B1R = 0 WHERE ID = 7");
    f.run.exec("INSERT INTO E5 (ID, KZ, ANI, DEL) VALUES (7, 0, 10, 1)");
    auto page = f.pages.load("mdiESEITE1");
    ASSERT_TRUE(page);
    f.host.printerOverride = &sheet;
    (*page)->SEITENRAHMEN(1);
    (*page)->BILD(0, 1, -3, 5);
    (*page)->BILD(1, 1, -3, 5);
    f.host.printerOverride = nullptr;
}

} // namespace

TEST(PagePdf, InputDrawingPageOnOneA4LandscapeSheetWithBothPictures) {
    TempDir dir;
    const QString path = QString::fromStdString((dir.path() / "input.pdf").string());
    {
        PageFixture f;
        QPdfWriter writer(path);
        qtplatform::QtCanvas::setUpPdf(writer, true);
        auto sheet = qtplatform::QtCanvas::onPdf(writer);
        printInputDrawingPage(f, *sheet);
        EXPECT_TRUE(f.run.dialogs.shown().empty());
    }
    expectOneA4Sheet(readPdfFacts(path), true, 4000);

    // The same sheet as an image: ink where the geometry picture (from 12, 40 mm; the box excepted) and the
    // box (from 176, 114 mm) stand.
    const QImage image = printedSheet(true, [](drawing::Canvas& sheet) {
        PageFixture f;
        printInputDrawingPage(f, sheet);
    });
    EXPECT_TRUE(inked(image, 12, 40, 170, 110));
    EXPECT_TRUE(inked(image, 176, 114, 251, 164));
    EXPECT_FALSE(inked(image, 100, 130, 170, 160)) << "a blank part of the picture stays blank";
}

// Pages printed on a PDF sheet through the page core.
#include "ForcePolygonFixture.h"
#include "PageFixture.h"
#include "SlipLineFixture.h"
#include "support/qt/PdfFacts.h"

#include "layout/DiscontinuityPageContent.h"
#include "layout/InputDrawingPage.h"
#include "layout/SubstructureSummaryContent.h"
#include "qtplatform/PdfPrintTarget.h"
#include "qtplatform/QtCanvas.h"
#include "support/TempDir.h"

#include <QImage>
#include <QPdfWriter>

#include <gtest/gtest.h>

TEST(PagePdf, HeaderAndFooterOfASkeletonPageOnAnA4LandscapeSheet) {
    PageFixture f;
    auto page = f.pages.load("mdiSEITE3");
    ASSERT_TRUE(page);
    TempDir dir;
    const QString path = QString::fromStdString((dir.path() / "page.pdf").string());
    {
        QPdfWriter writer(path);
        qtplatform::QtCanvas::setUpPdf(writer, true);
        auto sheet = qtplatform::QtCanvas::onPdf(writer);
        f.host.printerOverride = sheet.get();
        (*page)->SEITENRAHMEN(1);
        f.host.printerOverride = nullptr;
    }
    EXPECT_TRUE(f.run.dialogs.shown().empty());
    // Fonts and text: a blank sheet is far smaller.
    expectOneA4Sheet(readPdfFacts(path), true, 4000);
}

namespace {

// The input drawing page of the worked example printed on `sheet`: header and footer, then the two pictures
// with the print offsets (3 mm left, 5 mm down).
void printInputDrawingPage(PageFixture& f, drawing::Canvas& sheet) {
    f.pages.setContent("mdiESEITE1", std::make_shared<layout::InputDrawingPage>());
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

// Whether any pixel of the rectangle (mm) is not white.
bool inked(const QImage& image, double left, double top, double right, double bottom) {
    const double px = qtplatform::QtCanvas::kScreenPixelsPerMm;
    for (int y = static_cast<int>(top * px); y < static_cast<int>(bottom * px); ++y) {
        for (int x = static_cast<int>(left * px); x < static_cast<int>(right * px); ++x) {
            if (image.pixelColor(x, y) != Qt::white) {
                return true;
            }
        }
    }
    return false;
}

// Picture `index` of `page` printed with the print offsets on an image of an A4 landscape sheet.
QImage printedOnImage(PageFixture& f, layout::PageForm& page, std::size_t index) {
    const double px = qtplatform::QtCanvas::kScreenPixelsPerMm;
    QImage image(static_cast<int>(297 * px), static_cast<int>(210 * px), QImage::Format_RGB32);
    image.fill(Qt::white);
    qtplatform::QtCanvas sheet(&image, 297, 210, px, px, true);
    f.host.printerOverride = &sheet;
    page.BILD(index, 1, -3, 5);
    f.host.printerOverride = nullptr;
    return image;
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
    const double px = qtplatform::QtCanvas::kScreenPixelsPerMm;
    QImage image(static_cast<int>(297 * px), static_cast<int>(210 * px), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        PageFixture f;
        qtplatform::QtCanvas sheet(&image, 297, 210, px, px, true);
        printInputDrawingPage(f, sheet);
    }
    EXPECT_TRUE(inked(image, 12, 40, 170, 110));
    EXPECT_TRUE(inked(image, 176, 114, 251, 164));
    EXPECT_FALSE(inked(image, 100, 130, 170, 160)) << "a blank part of the picture stays blank";
}

TEST(PagePdf, TheSlipLineFieldPictureWithEveryElementOnAnA4LandscapeSheet) {
    slipline::SlipLineFixture f;
    f.switches(1);
    auto& page = f.load();
    page.BONEU(false);
    TempDir dir;
    const QString path = QString::fromStdString((dir.path() / "page1.pdf").string());
    {
        QPdfWriter writer(path);
        qtplatform::QtCanvas::setUpPdf(writer, true);
        auto sheet = qtplatform::QtCanvas::onPdf(writer);
        f.host.printerOverride = sheet.get();
        page.SEITENRAHMEN(1);
        page.BILD(0, 1, -3, 5);
        f.host.printerOverride = nullptr;
    }
    expectOneA4Sheet(readPdfFacts(path), true, 4000);

    // The same print on an image of the sheet: ink inside the picture (12, 40) to (252, 165) mm, where the
    // header and footer draw nothing.
    const QImage image = printedOnImage(f, page, 0);
    EXPECT_TRUE(inked(image, 12, 40, 252, 165));
    EXPECT_TRUE(f.run.dialogs.shown().empty());
}

TEST(PagePdf, DiscontinuityAndSummaryPagesOnOneSheetEachInkedInTheirPictures) {
    struct Case {
        const char* page;
        std::shared_ptr<layout::PageContent> content;
        bool DK;
    };
    const Case cases[] = {
        {"mdiSEITE5d", std::make_shared<layout::DiscontinuityPageContent>(), true},
        {"mdiSEITE7", std::make_shared<layout::SubstructureSummaryContent>(), false},
    };
    for (const auto& c : cases) {
        auto print = [&](drawing::Canvas& sheet) {
            PageFixture f(0, c.DK);
            f.run.exec("INSERT INTO E5 (ID, KZ) VALUES (7, 1), (7, 2)");
            f.run.exec("INSERT INTO A2 (ID, BEREICH, NST, J, I, X, Z, CHI, SIM) VALUES (7, 10, 2, 4, 1, 1, "
                       "2, 3, 4), "
                       "(7, 30, 2, 9, 1, 1, 2, 3, 4), (7, 3, 2, 12, 1, 1, 2, 3, 4)");
            f.run.exec("INSERT INTO A4 (ID, BEREICH, NST, I, J) VALUES (7, 2, 2, 1, 12)");
            f.pages.setContent(c.page, c.content);
            auto page = f.pages.load(c.page);
            ASSERT_TRUE(page) << c.page;
            f.host.printerOverride = &sheet;
            (*page)->SEITENRAHMEN(1);
            for (std::size_t k = 0; k < (*page)->definition().pictures.size(); ++k) {
                (*page)->BILD(k, 1, 0, 5);
            }
            f.host.printerOverride = nullptr;
            EXPECT_TRUE(f.run.dialogs.shown().empty()) << c.page;
        };
        TempDir dir;
        const QString path = QString::fromStdString((dir.path() / "page.pdf").string());
        {
            QPdfWriter writer(path);
            qtplatform::QtCanvas::setUpPdf(writer, true);
            auto sheet = qtplatform::QtCanvas::onPdf(writer);
            print(*sheet);
        }
        expectOneA4Sheet(readPdfFacts(path), true, 4000);

        // Ink inside every picture, 5 mm below its place on the page.
        const double px = qtplatform::QtCanvas::kScreenPixelsPerMm;
        QImage image(static_cast<int>(297 * px), static_cast<int>(210 * px), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            qtplatform::QtCanvas sheet(&image, 297, 210, px, px, true);
            print(sheet);
        }
        for (const auto& p : layout::pageDefinition(c.page)->pictures) {
            EXPECT_TRUE(inked(image, p.left, p.top + 5, p.left + p.width, p.top + 5 + p.height))
                << c.page << " " << p.name;
        }
    }
}

TEST(PagePdf, Page1WithItsLegendPrintedThroughDRUCKEN) {
    slipline::SlipLineFixture f;
    auto& page = f.load();
    page.BONEU(false);
    TempDir dir;
    const QString path = QString::fromStdString((dir.path() / "page1-legend.pdf").string());
    qtplatform::PdfPrintTarget target;
    target.setFileName(path);
    f.host.printTargetOverride = &target;
    page.DRUCKEN();
    f.host.printTargetOverride = nullptr;
    expectOneA4Sheet(readPdfFacts(path), true, 4000);

    // The legend on an image of the sheet: ink in its box at (176, 122) mm, beside the picture's net.
    const QImage image = printedOnImage(f, page, 1);
    EXPECT_TRUE(inked(image, 176, 122, 251, 164));
    EXPECT_TRUE(inked(image, 221, 129, 231, 131)) << "the first sample line";
}

TEST(PagePdf, TheForcePolygonPageThroughDruckenOnOneA4PortraitSheet) {
    forcepolygon::ForcePolygonFixture f;
    f.zone3();
    f.line(1, 4, -2);
    f.line(4, 2, 3);
    f.weight(2, 4, 1);
    auto& page = f.load();
    TempDir dir;
    const QString path = QString::fromStdString((dir.path() / "page2.pdf").string());
    qtplatform::PdfPrintTarget pdf;
    pdf.setFileName(path);
    f.host.printTargetOverride = &pdf;
    page.DRUCKEN();
    f.host.printTargetOverride = nullptr;
    expectOneA4Sheet(readPdfFacts(path), false, 4000);

    // The same sheet as an image: ink in the drawing's plot area and in the legend.
    const double px = qtplatform::QtCanvas::kScreenPixelsPerMm;
    QImage image(static_cast<int>(210 * px), static_cast<int>(297 * px), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        qtplatform::QtCanvas sheet(&image, 210, 297, px, px, true);
        f.host.printerOverride = &sheet;
        page.BILD(0, 1, -11, 0);
        page.BILD(1, 1, -65, 0);
        f.host.printerOverride = nullptr;
    }
    EXPECT_TRUE(inked(image, 15, 46, 99, 260));
    EXPECT_TRUE(inked(image, 110, 36, 185, 69));
    EXPECT_TRUE(f.run.dialogs.shown().empty());
}

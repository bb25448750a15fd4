// Result page 1 printed on a PDF sheet through the page core.
#include "SlipLineFixture.h"
#include "layout/PrintedSheetImage.h"
#include "support/qt/PdfFacts.h"

#include "qtplatform/PdfPrintTarget.h"
#include "qtplatform/QtCanvas.h"
#include "support/TempDir.h"

#include <QImage>
#include <QPdfWriter>

#include <gtest/gtest.h>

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

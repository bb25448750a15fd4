// Result page 2 printed on a PDF sheet through the page core.
#include "ForcePolygonFixture.h"
#include "layout/PrintedSheetImage.h"
#include "support/qt/PdfFacts.h"

#include "qtplatform/PdfPrintTarget.h"
#include "support/TempDir.h"

#include <QImage>
#include <QPdfWriter>

#include <gtest/gtest.h>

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
    const QImage image = printedSheet(false, [&](drawing::Canvas& sheet) {
        f.host.printerOverride = &sheet;
        page.BILD(0, 1, -11, 0);
        page.BILD(1, 1, -65, 0);
        f.host.printerOverride = nullptr;
    });
    EXPECT_TRUE(inked(image, 15, 46, 99, 260));
    EXPECT_TRUE(inked(image, 110, 36, 185, 69));
    EXPECT_TRUE(f.run.dialogs.shown().empty());
}

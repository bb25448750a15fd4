// Pages printed on a PDF sheet through the page core.
#include "PageFixture.h"
#include "support/qt/PdfFacts.h"

#include "qtplatform/QtCanvas.h"
#include "support/TempDir.h"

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

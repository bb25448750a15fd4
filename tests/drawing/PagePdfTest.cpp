// A page's header and footer printed on a PDF sheet through the page core.
#include "PageFixture.h"
#include "PdfFacts.h"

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
    const PdfFacts pdf = readPdfFacts(path);
    ASSERT_TRUE(pdf.readable);
    EXPECT_TRUE(pdf.isPdf);
    ASSERT_TRUE(pdf.hasMediaBox);
    EXPECT_NEAR(pdf.widthPt, 841.89, 0.5);
    EXPECT_NEAR(pdf.heightPt, 595.28, 0.5);
    EXPECT_EQ(pdf.pages, 1);
    EXPECT_GT(pdf.bytes, 4000); // fonts and text: a blank sheet is far smaller
}

// Result pages 3 to 6 printed as the print panel prints them: header and footer, then the table with the
// offsets (0, 5), on one A4 landscape PDF sheet.
#include "TablePageFixture.h"
#include "support/qt/PdfFacts.h"

#include "qtplatform/QtCanvas.h"
#include "support/TempDir.h"

#include <QPdfWriter>

#include <gtest/gtest.h>

namespace {

// Prints the page's header and footer and, with `table`, its table; the size of the PDF file.
qint64 print(TablePageFixture& f, layout::PageForm& page, const TempDir& dir, bool table) {
    const QString path =
        QString::fromStdString((dir.path() / (page.Name() + (table ? "-table.pdf" : ".pdf"))).string());
    {
        QPdfWriter writer(path);
        qtplatform::QtCanvas::setUpPdf(writer, true);
        auto sheet = qtplatform::QtCanvas::onPdf(writer);
        f.host.printerOverride = sheet.get();
        page.SEITENRAHMEN(1);
        if (table) {
            page.BILD(0, 1, 0, 5);
        }
        f.host.printerOverride = nullptr;
    }
    const PdfFacts facts = readPdfFacts(path);
    expectOneA4Sheet(facts, true, 4000);
    return facts.bytes;
}

} // namespace

TEST(PointTablePdf, EachTablePageOnOneLandscapeSheetWithItsTable) {
    for (const char* name : {"mdiSEITE3", "mdiSEITE4", "mdiSEITE5", "mdiSEITE6"}) {
        TablePageFixture f;
        for (int region = 1; region <= 3; ++region) {
            f.points(region, 2, 1, 30);
        }
        f.run.exec("BEGIN");
        for (int i = 1; i <= 30; ++i) {
            f.coupling(2, i, i);
            f.boundary(i);
        }
        f.run.exec("COMMIT");
        auto page = f.pages.load(name);
        ASSERT_TRUE(page) << name;
        TempDir dir;
        const qint64 frameOnly = print(f, **page, dir, false);
        const qint64 withTable = print(f, **page, dir, true);
        // The table's lines and a page of numbers: far more than header and footer alone.
        EXPECT_GT(withTable, frameOnly + 2000) << name;
        EXPECT_TRUE(f.run.dialogs.shown().empty()) << name;
    }
}

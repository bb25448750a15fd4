// A printed table page through the Qt PDF canvas: a two-block table with header and footer on A4 landscape.
#include "drawing/Canvas.h"
#include "layout/clsKOPFFUSS.h"
#include "layout/clsTABELLE.h"
#include "platform/ProductInfo.h"
#include "platform/ScriptedDialogs.h"
#include "qtplatform/QtCanvas.h"
#include "support/TempDir.h"
#include "support/qt/PdfFacts.h"

#include <QImage>
#include <QPdfWriter>

#include <gtest/gtest.h>

using layout::clsKOPFFUSS;
using layout::clsTABELLE;
using layout::TableBlock;
using qtplatform::QtCanvas;

namespace {

// The table's origin on the sheet and its body's inner frame top: 40 + 7 (ERO) + header 10 + 0.5.
constexpr double kTableX = 20;
constexpr double kTableY = 40;
constexpr double kBodyTop = kTableY + 7 + 10 + 0.5;

void drawPage(drawing::Canvas& sheet, platform::Dialogs& dialogs) {
    clsKOPFFUSS k(dialogs);
    k.AUSGABEOBJEKT(sheet, &sheet);
    k.BEARBEITER("Müller");
    k.COPYRIGHT(platform::ProductInfo::copyright);
    k.KENNZEICHNUNG(std::string("Demo 1"));
    k.DATUM(vb::DateTime{2024, 3, 5});
    k.KOMMENTAR("Stützwand, {g,1}j = 30{c,176}");
    k.RANDABSTAND(15, "");
    k.SEITE(4);
    k.SEITENANZAHL(8);
    k.PROGRAMMIERER(platform::ProductInfo::developers);
    k.PROJEKT("TE2024.01");
    k.UEBERSCHRIFT(platform::ProductInfo::productName);
    k.UHRZEIT(vb::DateTime{1899, 12, 30, 9, 5});
    k.KOPFFUSSZEILE();

    clsTABELLE t(dialogs, ',');
    t.EOBJEKT(&sheet);
    t.EXDL(kTableX);
    t.EYDO(kTableY);
    t.ERO(7);
    t.ERU(2);
    t.ERZ(1.5);
    t.ELSB({15, 25, 25, 25});
    t.ELGIT({2, 1, 1, 1});
    t.ELGITLEER({0, 1, 0});
    t.EZA(1);
    t.EZH(3.5);
    t.ELA({1, 3, 3, 3});
    t.ELFORMAT({"#0", "0.000", "0.000", "0.000"});
    t.LINIENEINSTELLUNGEN(0, 0, 0);
    t.SCHRIFTEINSTELLUNGEN("", 0);
    TableBlock header(4, 2);
    header(0, 0) = "Nr.";
    header(1, 0) = "Spannungen";
    header(3, 0) = "{g,1}t";
    header(1, 1) = "{g,1}s{t,1}1";
    header(2, 1) = "{g,1}s{t,1}3";
    header(3, 1) = "[kN/m{h,1}2]";
    TableBlock body(4, 12);
    for (std::size_t r = 0; r < 12; ++r) {
        body(0, r) = static_cast<int>(r + 1);
        body(1, r) = 100.0 + 12.5 * static_cast<double>(r);
        body(2, r) = 50.25f * static_cast<float>(r);
        body(3, r) = -1.5 * static_cast<double>(r);
    }
    ASSERT_TRUE(t.TABELLE(header, 0));
    ASSERT_TRUE(t.TABELLE(body, 1));
    t.SCHRIFTEINSTELLUNGEN("Arial", 9);
    t.TITEL("Netzpunkte im 1. Bereich, Unterstruktur 1 von 1");
}

int inked(const QImage& image, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(image.height(), y1); ++y) {
        for (int x = std::max(0, x0); x < std::min(image.width(), x1); ++x) {
            if (qGray(image.pixel(x, y)) < 160) {
                ++n;
            }
        }
    }
    return n;
}

} // namespace

TEST(TablePage, PdfSmokeTestOfATableWithHeaderAndFooter) {
    TempDir dir;
    const QString path = QString::fromStdString((dir.path() / "table.pdf").string());
    platform::ScriptedDialogs dialogs;
    {
        QPdfWriter writer(path);
        QtCanvas::setUpPdf(writer, true);
        auto sheet = QtCanvas::onPdf(writer);
        drawPage(*sheet, dialogs);
    }
    EXPECT_TRUE(dialogs.shown().empty());
    expectOneA4Sheet(readPdfFacts(path), true, 4000);

    // The same sheet painted as an image: the table frame, the title and the footer are where the layout
    // puts them.
    const double px = QtCanvas::kScreenPixelsPerMm;
    QImage page(static_cast<int>(297 * px), static_cast<int>(210 * px), QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        auto sheet = QtCanvas::onImage(page);
        drawPage(*sheet, dialogs);
    }
    if (qEnvironmentVariableIsSet("VELK_SAVE_TABLE_PAGE")) {
        page.save(qEnvironmentVariable("VELK_SAVE_TABLE_PAGE"));
    }
    const auto at = [&](double mm) { return static_cast<int>(mm * px); };
    // The body's inner frame top runs across the table (2.5 mm from the origin to 92.5 mm wide).
    EXPECT_GT(inked(page, at(kTableX + 5), at(kBodyTop) - 1, at(kTableX + 85), at(kBodyTop) + 2), at(70));
    // Title top left at the margins, footer above the bottom margin, nothing right of the sheet's margin.
    EXPECT_GT(inked(page, at(15), at(15), at(40), at(21)), 20);
    EXPECT_GT(inked(page, at(15), at(192), at(40), at(195)), 5);
    EXPECT_EQ(inked(page, at(283), 0, page.width(), page.height()), 0);
}

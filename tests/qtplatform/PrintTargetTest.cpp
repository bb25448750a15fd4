// The print targets of the pages: the printer (here printing to a PDF file), the PDF files of render-pages
// and the recording target.
#include "drawing/RecordingPrintTarget.h"
#include "qtplatform/PdfPrintTarget.h"
#include "qtplatform/QtPrinterTarget.h"
#include "support/TempDir.h"
#include "support/qt/PdfFacts.h"

#include "qtplatform/QtCanvas.h"

#include <QFile>
#include <QMarginsF>
#include <QPageLayout>

#include <cmath>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

namespace {

// One job of one sheet with a line and a text on it; false when a step failed.
bool printOneSheet(drawing::PrintTarget& target, std::int16_t orientation, bool end = true) {
    if (!target.ScaleMode(6) || !target.PaperSize(9) || !target.Orientation(orientation)) {
        return false;
    }
    auto sheet = target.startDoc();
    if (!sheet) {
        return false;
    }
    (*sheet)->line(15, 15, 100, 100);
    (*sheet)->setCurrentPosition(15, 120);
    (*sheet)->print("Seite 2/8");
    if (!end) {
        target.KillDoc();
        return true;
    }
    return target.EndDoc().ok();
}

} // namespace

TEST(PrintTarget, EachJobIsOneA4SheetOfItsOrientation) {
    TempDir dir;
    qtplatform::QtPrinterTarget printer;
    printer.printer().setOutputFormat(QPrinter::PdfFormat);
    qtplatform::PdfPrintTarget pdf;
    for (const std::int16_t orientation : {drawing::kPortrait, drawing::kLandscape}) {
        SCOPED_TRACE(orientation);
        const QString printed =
            QString::fromStdString(dir.file("printer" + std::to_string(orientation) + ".pdf"));
        printer.printer().setOutputFileName(printed);
        ASSERT_TRUE(printOneSheet(printer, orientation));
        expectOneA4Sheet(readPdfFacts(printed), orientation == drawing::kLandscape, 1000);

        const QString file = QString::fromStdString(dir.file("pdf" + std::to_string(orientation) + ".pdf"));
        pdf.setFileName(file);
        ASSERT_TRUE(printOneSheet(pdf, orientation));
        expectOneA4Sheet(readPdfFacts(file), orientation == drawing::kLandscape, 1000);
    }
    // Only millimetres on A4 in the two orientations.
    EXPECT_FALSE(pdf.ScaleMode(1));
    EXPECT_FALSE(pdf.PaperSize(8));
    EXPECT_FALSE(pdf.Orientation(3));
    EXPECT_FALSE(printer.ScaleMode(1));
}

TEST(PrintTarget, AnAbortedJobLeavesNothing) {
    TempDir dir;
    qtplatform::PdfPrintTarget pdf;
    const QString file = QString::fromStdString(dir.file("killed.pdf"));
    pdf.setFileName(file);
    ASSERT_TRUE(printOneSheet(pdf, drawing::kLandscape, false));
    EXPECT_FALSE(QFile::exists(file));
    // A job without a file name cannot start.
    qtplatform::PdfPrintTarget unnamed;
    EXPECT_FALSE(unnamed.startDoc());

    drawing::RecordingPrintTarget recording;
    ASSERT_TRUE(printOneSheet(recording, drawing::kPortrait, false));
    ASSERT_TRUE(printOneSheet(recording, drawing::kPortrait));
    ASSERT_EQ(recording.jobs().size(), 2u);
    EXPECT_TRUE(recording.jobs()[0].killed);
    EXPECT_EQ(recording.printed().size(), 1u);
    EXPECT_DOUBLE_EQ(recording.printed()[0]->sheet->width(), 210);
    EXPECT_TRUE(recording.printed()[0]->sheet->isPaper());
}

TEST(PrintTarget, AJobPrintsItsSheetsOneAfterTheOther) {
    TempDir dir;
    qtplatform::QtPrinterTarget printer;
    printer.printer().setOutputFormat(QPrinter::PdfFormat);
    const QString printed = QString::fromStdString(dir.file("printer.pdf"));
    printer.printer().setOutputFileName(printed);
    qtplatform::PdfPrintTarget pdf;
    const QString file = QString::fromStdString(dir.file("pdf.pdf"));
    pdf.setFileName(file);
    drawing::RecordingPrintTarget recording;
    for (drawing::PrintTarget* target :
         std::initializer_list<drawing::PrintTarget*>{&printer, &pdf, &recording}) {
        ASSERT_TRUE(target->Orientation(drawing::kPortrait));
        auto sheet = target->startDoc();
        ASSERT_TRUE(sheet);
        for (int n = 1; n <= 3; ++n) {
            if (n > 1) {
                sheet = target->newPage();
                ASSERT_TRUE(sheet);
            }
            (*sheet)->setCurrentPosition(15, 15);
            (*sheet)->print("Blatt " + std::to_string(n) + "/3");
        }
        ASSERT_TRUE(target->EndDoc());
    }
    expectA4Sheets(readPdfFacts(printed), false, 3, 1000);
    expectA4Sheets(readPdfFacts(file), false, 3, 1000);
    ASSERT_EQ(recording.printedSheets().size(), 3u);
    EXPECT_EQ(recording.printedSheets()[2]->ops("text").front().text, "Blatt 3/3");
    // A sheet outside a job is refused.
    EXPECT_FALSE(recording.newPage());
}

// The printer places the page's layout, made for the whole sheet, on its printable area: at the sheet's own
// positions whatever margins leave the layout area free, scaled down just enough where they do not.
TEST(PrintTarget, ThePrinterPlacesTheSheetsLayoutOnItsPrintableArea) {
    struct Case {
        const char* name;
        QMarginsF margins; // left, top, right, bottom in mm
        bool atSheetPositions;
    };
    const Case cases[] = {
        {"no margins", {0, 0, 0, 0}, true},
        {"small margins", {4, 6, 5, 7}, true},
        {"margins of 10 mm", {10, 10, 10, 10}, true},
        {"a bottom margin of 40 mm", {5, 5, 5, 40}, false},
        {"wide margins all round", {25, 20, 25, 20}, false},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qtplatform::QtPrinterTarget printer;
        QPrinter& p = printer.printer();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString(dir.file("margins.pdf")));
        ASSERT_TRUE(printer.PaperSize(9));
        ASSERT_TRUE(printer.Orientation(drawing::kLandscape));
        ASSERT_TRUE(p.setPageMargins(c.margins, QPageLayout::Millimeter));
        auto sheet = printer.startDoc();
        ASSERT_TRUE(sheet);
        auto* canvas = dynamic_cast<qtplatform::QtCanvas*>(*sheet);
        ASSERT_NE(canvas, nullptr);
        EXPECT_DOUBLE_EQ(canvas->width(), 297);
        // Device pixels count from the printable area's corner.
        const double pxPerMm = p.resolution() / 25.4;
        const auto onPaper = [&](double x, double y) {
            const QPointF d = canvas->painter().worldTransform().map(QPointF(x, y));
            return QPointF(d.x() / pxPerMm + c.margins.left(), d.y() / pxPerMm + c.margins.top());
        };
        const QPointF header = onPaper(15, 15);
        const QPointF footer = onPaper(282, 195);
        if (c.atSheetPositions) {
            EXPECT_NEAR(header.x(), 15, 0.01);
            EXPECT_NEAR(header.y(), 15, 0.01);
            EXPECT_NEAR(footer.x(), 282, 0.01);
            EXPECT_NEAR(footer.y(), 195, 0.01);
        } else {
            // The whole layout area is on the printable area, and no smaller than it must be.
            const QPointF first = onPaper(10, 10);
            const QPointF last = onPaper(287, 200);
            EXPECT_GE(first.x(), c.margins.left() - 0.01);
            EXPECT_GE(first.y(), c.margins.top() - 0.01);
            EXPECT_LE(last.x(), 297 - c.margins.right() + 0.01);
            EXPECT_LE(last.y(), 210 - c.margins.bottom() + 0.01);
            const bool fillsAcross =
                std::abs(last.x() - first.x() - (297 - c.margins.left() - c.margins.right())) < 0.01;
            const bool fillsDown =
                std::abs(last.y() - first.y() - (210 - c.margins.top() - c.margins.bottom())) < 0.01;
            EXPECT_TRUE(fillsAcross || fillsDown);
        }
        // The next sheet is placed alike.
        auto next = printer.newPage();
        ASSERT_TRUE(next);
        EXPECT_NEAR(onPaper(15, 15).x(), header.x(), 0.01);
        ASSERT_TRUE(printer.EndDoc());
    }
}

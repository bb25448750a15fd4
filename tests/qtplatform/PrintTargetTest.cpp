// The print targets of the pages: the printer (here printing to a PDF file), the PDF files of render-pages
// and the recording target.
#include "drawing/RecordingPrintTarget.h"
#include "qtplatform/PdfPrintTarget.h"
#include "qtplatform/QtPrinterTarget.h"
#include "support/TempDir.h"
#include "support/qt/PdfFacts.h"

#include <QFile>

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

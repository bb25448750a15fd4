// The print dialog of the real Dialogs service: how it opens, and what it returns.
#include "qtplatform/QtDialogs.h"
#include "support/qt/Screenshot.h"

#include <QApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST(QtPrintDialog, OpensOnTheProposedPageWithinTheAllowedRange) {
    QPrinter printer(QPrinter::HighResolution);
    const auto dialog = qtplatform::QtDialogs::buildPrintDialog({1, 5, 4, 4}, printer, nullptr);
    EXPECT_EQ(dialog->minPage(), 1);
    EXPECT_EQ(dialog->maxPage(), 5);
    EXPECT_EQ(dialog->fromPage(), 4);
    EXPECT_EQ(dialog->toPage(), 4);
    EXPECT_TRUE(printer.collateCopies()) << "the collate box starts ticked";
    EXPECT_EQ(printer.printRange(), QPrinter::AllPages);
    EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintSelection));
    EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintCurrentPage));
    EXPECT_TRUE(dialog->testOption(QAbstractPrintDialog::PrintPageRange));
    EXPECT_TRUE(dialog->testOption(QAbstractPrintDialog::PrintCollateCopies));
    EXPECT_TRUE(dialog->testOption(QAbstractPrintDialog::PrintToFile)) << "the desktop's PDF printer stays";
    dialog->show();
    // The page range sits behind the options button.
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text().contains(QStringLiteral("Options"))) {
            button->click();
        }
    }
    QApplication::processEvents();
    std::vector<int> shown;
    for (const QSpinBox* box : dialog->findChildren<QSpinBox*>()) {
        if (box->isVisible() && box->maximum() == 5) {
            shown.push_back(box->value());
        }
    }
    EXPECT_EQ(shown, (std::vector<int>{4, 4})) << "From and To, limited to 5";
    saveScreenshot(*dialog, "print-dialog-page-4-of-5");
    dialog->hide();
}

// The PDF printer's file field shows the proposed file, not the home folder's print.pdf.
TEST(QtPrintDialog, ThePdfPrinterProposesTheFileAsked) {
    QPrinter printer(QPrinter::HighResolution);
    const std::string file = "/tmp/Projekt/Wand A.pdf";
    const auto dialog = qtplatform::QtDialogs::buildPrintDialog({1, 5, 4, 4, file}, printer, nullptr);
    dialog->show();
    QApplication::processEvents();
    std::vector<std::string> fields;
    for (const QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
        fields.push_back(edit->text().toStdString());
    }
    EXPECT_NE(std::find(fields.begin(), fields.end(), file), fields.end())
        << ::testing::PrintToString(fields);
    saveScreenshot(*dialog, "print-dialog-proposed-file");
    dialog->hide();
}

TEST(QtPrintDialog, ReturnsTheRangePrinterCopiesAndCollation) {
    QPrinter printer(QPrinter::HighResolution);
    const auto dialog = qtplatform::QtDialogs::buildPrintDialog({1, 5, 4, 4}, printer, nullptr);
    // What the user leaves in the dialog: pages 2 to 3 on the PDF printer, two copies, not collated.
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("/tmp/out.pdf"));
    printer.setCopyCount(2);
    printer.setCollateCopies(false);
    platform::PrintChoice choice = qtplatform::QtDialogs::choiceOf(printer);
    EXPECT_FALSE(choice.allPages);
    EXPECT_EQ(choice.fromPage, 2);
    EXPECT_EQ(choice.toPage, 3);
    EXPECT_EQ(choice.outputFile, "/tmp/out.pdf");
    EXPECT_EQ(choice.copies, 2);
    EXPECT_FALSE(choice.collate);

    // All pages with the collate box cleared is still all pages.
    printer.setPrintRange(QPrinter::AllPages);
    choice = qtplatform::QtDialogs::choiceOf(printer);
    EXPECT_TRUE(choice.allPages);
    EXPECT_FALSE(choice.collate);
}

} // namespace

#pragma once

#include "drawing/PrintTarget.h"
#include "qtplatform/QtCanvas.h"

#include <QPrinter>

#include <memory>

namespace qtplatform {

// The printer the user chose last (the print dialog sets up printer() before the first page of a range):
// each job is one document of A4 sheets in the orientation set, laid out in sheet coordinates and placed on
// the printer's printable area (see QtCanvas::onPrinter).
class QtPrinterTarget : public drawing::PrintTarget {
public:
    QtPrinterTarget();
    ~QtPrinterTarget() override;

    // Made at its first use: the program does not reach for the printers before it prints.
    QPrinter& printer();

    vb::Status ScaleMode(std::int16_t mode) override;
    vb::Status PaperSize(std::int16_t size) override;
    vb::Status Orientation(std::int16_t orientation) override;
    vb::Expected<drawing::Canvas*> startDoc() override;
    vb::Expected<drawing::Canvas*> newPage() override;
    vb::Status EndDoc() override;
    void KillDoc() override;
    // The chosen printer, or the PDF file it writes, with its copies, collation, duplex and colour mode.
    void usePrinter(const platform::PrintChoice& choice) override;

private:
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QtCanvas> m_canvas;
};

} // namespace qtplatform

#include "qtplatform/QtPrinterTarget.h"

#include <QPageLayout>
#include <QPageSize>

namespace qtplatform {

namespace {

// ScaleMode 6 (mm) and PaperSize 9 (A4) are the only values the pages set.
constexpr std::int16_t kMillimetres = 6;
constexpr std::int16_t kA4 = 9;

} // namespace

QtPrinterTarget::QtPrinterTarget() = default;

QPrinter& QtPrinterTarget::printer() {
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    return *m_printer;
}

QtPrinterTarget::~QtPrinterTarget() {
    KillDoc();
}

vb::Status QtPrinterTarget::ScaleMode(std::int16_t mode) {
    return mode == kMillimetres ? vb::Status{} : vb::runtimeError(vb::kInvalidCall);
}

vb::Status QtPrinterTarget::PaperSize(std::int16_t size) {
    if (size != kA4 || !printer().setPageSize(QPageSize(QPageSize::A4))) {
        return vb::runtimeError(vb::kInvalidCall);
    }
    return {};
}

vb::Status QtPrinterTarget::Orientation(std::int16_t orientation) {
    if (orientation != drawing::kPortrait && orientation != drawing::kLandscape) {
        return vb::runtimeError(vb::kInvalidCall);
    }
    const auto o = orientation == drawing::kPortrait ? QPageLayout::Portrait : QPageLayout::Landscape;
    if (!printer().setPageOrientation(o)) {
        return vb::runtimeError(vb::kInvalidCall);
    }
    return {};
}

vb::Expected<drawing::Canvas*> QtPrinterTarget::startDoc() {
    m_canvas.reset();
    m_canvas = QtCanvas::onPrinter(printer());
    if (!m_canvas->painter().isActive()) {
        m_canvas.reset();
        return vb::Error{482, "Druckerfehler"};
    }
    return m_canvas.get();
}

vb::Expected<drawing::Canvas*> QtPrinterTarget::newPage() {
    if (!m_canvas || !m_canvas->newPage()) {
        return vb::Error{482, "Druckerfehler"};
    }
    return m_canvas.get();
}

vb::Status QtPrinterTarget::EndDoc() {
    // Ending the painter ends the document and sends it.
    m_canvas.reset();
    return {};
}

void QtPrinterTarget::KillDoc() {
    if (m_canvas) {
        printer().abort();
        m_canvas.reset();
    }
}

void QtPrinterTarget::usePrinter(const platform::PrintChoice& choice) {
    QPrinter& p = printer();
    if (choice.writesFile()) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString(choice.outputFile));
    } else {
        p.setOutputFileName(QString());
        // An empty name would make the printer a PDF writer without a file.
        if (!choice.printerName.empty()) {
            p.setOutputFormat(QPrinter::NativeFormat);
            p.setPrinterName(QString::fromStdString(choice.printerName));
        }
    }
    p.setCopyCount(choice.copies);
    p.setCollateCopies(choice.collate);
    p.setDuplex(choice.duplex == platform::PrintChoice::Duplex::LongSide    ? QPrinter::DuplexLongSide
                : choice.duplex == platform::PrintChoice::Duplex::ShortSide ? QPrinter::DuplexShortSide
                                                                            : QPrinter::DuplexNone);
    p.setColorMode(choice.grayscale ? QPrinter::GrayScale : QPrinter::Color);
}

} // namespace qtplatform

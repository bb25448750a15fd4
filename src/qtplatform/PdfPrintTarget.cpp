#include "qtplatform/PdfPrintTarget.h"

#include <QFile>

namespace qtplatform {

PdfPrintTarget::~PdfPrintTarget() {
    KillDoc();
}

vb::Status PdfPrintTarget::ScaleMode(std::int16_t mode) {
    return mode == 6 ? vb::Status{} : vb::runtimeError(vb::kInvalidCall);
}

vb::Status PdfPrintTarget::PaperSize(std::int16_t size) {
    return size == 9 ? vb::Status{} : vb::runtimeError(vb::kInvalidCall);
}

vb::Status PdfPrintTarget::Orientation(std::int16_t orientation) {
    if (orientation != drawing::kPortrait && orientation != drawing::kLandscape) {
        return vb::runtimeError(vb::kInvalidCall);
    }
    m_orientation = orientation;
    // Within a job the next sheet takes it.
    if (m_writer) {
        m_writer->setPageOrientation(orientation == drawing::kLandscape ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait);
    }
    return {};
}

vb::Expected<drawing::Canvas*> PdfPrintTarget::startDoc() {
    KillDoc();
    if (m_fileName.isEmpty()) {
        return vb::Error{75, "Fehler beim Zugriff auf Pfad/Datei"};
    }
    m_writer = std::make_unique<QPdfWriter>(m_fileName);
    QtCanvas::setUpPdf(*m_writer, m_orientation == drawing::kLandscape);
    m_canvas = QtCanvas::onPdf(*m_writer);
    if (!m_canvas->painter().isActive()) {
        m_canvas.reset();
        m_writer.reset();
        QFile::remove(m_fileName);
        return vb::Error{75, "Fehler beim Zugriff auf Pfad/Datei"};
    }
    return m_canvas.get();
}

vb::Expected<drawing::Canvas*> PdfPrintTarget::newPage() {
    if (!m_canvas || !m_canvas->newPage()) {
        return vb::Error{75, "Fehler beim Zugriff auf Pfad/Datei"};
    }
    return m_canvas.get();
}

vb::Status PdfPrintTarget::EndDoc() {
    m_canvas.reset();
    m_writer.reset();
    return {};
}

void PdfPrintTarget::KillDoc() {
    if (m_canvas || m_writer) {
        m_canvas.reset();
        m_writer.reset();
        QFile::remove(m_fileName);
    }
}

void PdfPrintTarget::usePrinter(const platform::PrintChoice& choice) {
    if (choice.writesFile()) {
        m_fileName = QString::fromStdString(choice.outputFile);
    }
}

} // namespace qtplatform

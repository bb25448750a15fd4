#pragma once

#include "drawing/PrintTarget.h"
#include "qtplatform/QtCanvas.h"

#include <QPdfWriter>
#include <QString>

#include <memory>

namespace qtplatform {

// A print target that writes each job as an A4 PDF file of the job's sheets, named by setFileName() before
// the job; an orientation set within a job turns the sheets from the next one on. An aborted job leaves no
// file.
class PdfPrintTarget : public drawing::PrintTarget {
public:
    PdfPrintTarget() = default;
    ~PdfPrintTarget() override;

    void setFileName(const QString& path) { m_fileName = path; }

    vb::Status ScaleMode(std::int16_t mode) override;
    vb::Status PaperSize(std::int16_t size) override;
    vb::Status Orientation(std::int16_t orientation) override;
    vb::Expected<drawing::Canvas*> startDoc() override;
    vb::Expected<drawing::Canvas*> newPage() override;
    vb::Status EndDoc() override;
    void KillDoc() override;
    // A printer that writes a file names the next jobs' file; others leave the name as it is.
    void usePrinter(const platform::PrintChoice& choice) override;

private:
    QString m_fileName;
    std::int16_t m_orientation = drawing::kLandscape;
    std::unique_ptr<QPdfWriter> m_writer;
    std::unique_ptr<QtCanvas> m_canvas;
};

} // namespace qtplatform

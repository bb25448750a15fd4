#pragma once

#include "drawing/PrintTarget.h"

namespace drawing {

// The pages of one print as one document on `target`: the first page's job (startDoc) opens the target's
// job, every later page's startDoc starts the job's next sheet in the orientation set for that page, and a
// page's EndDoc ends only its part; finish() ends the job, so that the whole print reaches the printer or
// file as one document, in print order. A page's KillDoc (Cancel in its error box) aborts the whole
// document, also before it started: nothing of it is printed, and aborted() tells the print command to stop.
class DocumentPrintTarget : public PrintTarget {
public:
    explicit DocumentPrintTarget(PrintTarget& target) : m_target(target) {}
    // An unfinished document is aborted.
    ~DocumentPrintTarget() override;
    DocumentPrintTarget(const DocumentPrintTarget&) = delete;
    DocumentPrintTarget& operator=(const DocumentPrintTarget&) = delete;

    vb::Status ScaleMode(std::int16_t mode) override { return m_target.ScaleMode(mode); }
    vb::Status PaperSize(std::int16_t size) override { return m_target.PaperSize(size); }
    vb::Status Orientation(std::int16_t orientation) override { return m_target.Orientation(orientation); }
    vb::Expected<Canvas*> startDoc() override;
    vb::Expected<Canvas*> newPage() override { return m_target.newPage(); }
    // The page's part is done; the document stays open.
    vb::Status EndDoc() override { return {}; }
    void KillDoc() override;
    void usePrinter(const platform::PrintChoice& choice) override { m_target.usePrinter(choice); }

    // Ends the document's job (nothing when no page started one).
    vb::Status finish();
    bool aborted() const { return m_aborted; }

private:
    PrintTarget& m_target;
    bool m_open = false;
    bool m_aborted = false;
};

} // namespace drawing

#pragma once

#include "drawing/PrintTarget.h"
#include "drawing/RecordingCanvas.h"

#include <memory>
#include <string>
#include <vector>

namespace drawing {

// A print target that keeps every job: its orientation, whether it ended or was aborted, its sheets, each an
// A4 recording canvas marked as paper in the orientation set when it started (a job's first sheet in the
// job's orientation), and the printer chosen. The settings calls
// and sheet changes are logged in order ("ScaleMode 6", "PaperSize 9", ..., "startDoc", "newPage").
class RecordingPrintTarget : public PrintTarget {
public:
    struct Job {
        std::int16_t orientation = kLandscape;
        bool ended = false;
        bool killed = false;
        // Every sheet of the job in order; `sheet` is the first.
        std::vector<std::unique_ptr<RecordingCanvas>> sheets;
        RecordingCanvas* sheet = nullptr;
        // The printer chosen when the job started.
        platform::PrintChoice printer;
    };

    vb::Status ScaleMode(std::int16_t mode) override;
    vb::Status PaperSize(std::int16_t size) override;
    vb::Status Orientation(std::int16_t orientation) override;
    vb::Expected<Canvas*> startDoc() override;
    vb::Expected<Canvas*> newPage() override;
    vb::Status EndDoc() override;
    void KillDoc() override;
    void usePrinter(const platform::PrintChoice& choice) override;

    const std::vector<Job>& jobs() const { return m_jobs; }
    // The jobs that ended (the pages printed).
    std::vector<const Job*> printed() const;
    // Every sheet of the jobs that ended, in order.
    std::vector<const RecordingCanvas*> printedSheets() const;
    const std::vector<std::string>& log() const { return m_log; }
    std::int16_t orientation() const { return m_orientation; }

protected:
    std::vector<std::string> m_log;

private:
    static std::unique_ptr<RecordingCanvas> a4Sheet(std::int16_t orientation);

    std::int16_t m_orientation = kLandscape;
    platform::PrintChoice m_printer;
    std::vector<Job> m_jobs;
    bool m_open = false;
};

} // namespace drawing

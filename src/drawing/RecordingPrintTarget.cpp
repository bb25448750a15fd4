#include "drawing/RecordingPrintTarget.h"

namespace drawing {

vb::Status RecordingPrintTarget::ScaleMode(std::int16_t mode) {
    m_log.push_back("ScaleMode " + std::to_string(mode));
    return {};
}

vb::Status RecordingPrintTarget::PaperSize(std::int16_t size) {
    m_log.push_back("PaperSize " + std::to_string(size));
    return {};
}

vb::Status RecordingPrintTarget::Orientation(std::int16_t orientation) {
    m_log.push_back("Orientation " + std::to_string(orientation));
    m_orientation = orientation;
    return {};
}

std::unique_ptr<RecordingCanvas> RecordingPrintTarget::a4Sheet(std::int16_t orientation) {
    const SheetFrame frame = SheetFrame::a4(orientation);
    auto sheet = std::make_unique<RecordingCanvas>(frame.width, frame.height);
    sheet->setPaper(true);
    return sheet;
}

vb::Expected<Canvas*> RecordingPrintTarget::startDoc() {
    m_log.emplace_back("startDoc");
    Job job;
    job.orientation = m_orientation;
    job.printer = m_printer;
    job.sheets.push_back(a4Sheet(m_orientation));
    job.sheet = job.sheets.front().get();
    m_jobs.push_back(std::move(job));
    m_open = true;
    return m_jobs.back().sheet;
}

vb::Expected<Canvas*> RecordingPrintTarget::newPage() {
    m_log.emplace_back("newPage");
    if (!m_open) {
        return vb::runtimeError(vb::kInvalidCall);
    }
    Job& job = m_jobs.back();
    job.sheets.push_back(a4Sheet(m_orientation));
    return job.sheets.back().get();
}

vb::Status RecordingPrintTarget::EndDoc() {
    m_log.emplace_back("EndDoc");
    if (m_open) {
        m_jobs.back().ended = true;
        m_open = false;
    }
    return {};
}

void RecordingPrintTarget::KillDoc() {
    m_log.emplace_back("KillDoc");
    if (m_open) {
        m_jobs.back().killed = true;
        m_open = false;
    }
}

void RecordingPrintTarget::usePrinter(const platform::PrintChoice& choice) {
    m_log.push_back("usePrinter " + (choice.writesFile() ? choice.outputFile : choice.printerName));
    m_printer = choice;
}

std::vector<const RecordingPrintTarget::Job*> RecordingPrintTarget::printed() const {
    std::vector<const Job*> out;
    for (const auto& job : m_jobs) {
        if (job.ended && !job.killed) {
            out.push_back(&job);
        }
    }
    return out;
}

std::vector<const RecordingCanvas*> RecordingPrintTarget::printedSheets() const {
    std::vector<const RecordingCanvas*> out;
    for (const Job* job : printed()) {
        for (const auto& sheet : job->sheets) {
            out.push_back(sheet.get());
        }
    }
    return out;
}

} // namespace drawing

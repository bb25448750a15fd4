#pragma once

#include "drawing/RecordingCanvas.h"
#include "drawing/RecordingPrintTarget.h"
#include "layout/PageContent.h"
#include "layout/PageForm.h"

#include <string>
#include <vector>

// The page numbers the headers on a printed sheet name, as printed after "Seite " ("4/8", or "4/8, Blatt 2/7"
// on a page of several sheets), in the order they were drawn.
inline std::vector<std::string> pageHeaders(const drawing::RecordingCanvas& sheet) {
    std::vector<std::string> headers;
    for (const auto& op : sheet.ops("text")) {
        if (op.text.starts_with("Seite ")) {
            headers.push_back(op.text.substr(6));
        }
    }
    return headers;
}

// Records every picture routine's draw (page, picture, surface and placement) and draws the picture's
// area as a box on its surface.
struct PlacementContent : layout::PageContent {
    struct Draw {
        std::string page;
        std::size_t index;
        const drawing::Canvas* surface;
        double x, y, width, height;
        std::size_t sheet;
    };
    void draw(layout::PageForm& page, std::size_t index, layout::PictureObject& object,
              layout::StepRunner&) override {
        draws.push_back({page.Name(), index, object.surface, object.x, object.y, object.width, object.height,
                         object.sheet});
        object.surface->box(object.x, object.y, object.x + object.width, object.y + object.height);
    }
    std::vector<Draw> draws;
};

// A print target that fails one chosen step ("ScaleMode", "PaperSize", "Orientation", "startDoc", "newPage",
// "EndDoc") of its next job, once.
class FailingPrintTarget : public drawing::RecordingPrintTarget {
public:
    explicit FailingPrintTarget(std::string step) : m_step(std::move(step)) {}
    vb::Status ScaleMode(std::int16_t mode) override {
        return failing("ScaleMode") ? fault() : RecordingPrintTarget::ScaleMode(mode);
    }
    vb::Status PaperSize(std::int16_t size) override {
        return failing("PaperSize") ? fault() : RecordingPrintTarget::PaperSize(size);
    }
    vb::Status Orientation(std::int16_t o) override {
        return failing("Orientation") ? fault() : RecordingPrintTarget::Orientation(o);
    }
    vb::Expected<drawing::Canvas*> startDoc() override {
        if (failing("startDoc")) {
            return vb::Error{482, "Druckerfehler"};
        }
        return RecordingPrintTarget::startDoc();
    }
    vb::Expected<drawing::Canvas*> newPage() override {
        if (failing("newPage")) {
            return vb::Error{482, "Druckerfehler"};
        }
        return RecordingPrintTarget::newPage();
    }
    vb::Status EndDoc() override { return failing("EndDoc") ? fault() : RecordingPrintTarget::EndDoc(); }

private:
    bool failing(const std::string& step) {
        if (step != m_step) {
            return false;
        }
        m_step.clear();
        m_log.push_back(step + " failed");
        return true;
    }
    static vb::Status fault() { return vb::Error{482, "Druckerfehler"}; }
    std::string m_step;
};

/*
 * Stands in for the application around a page, so that tests can run the page core and then read
 * what it drew, showed and asked for. createWindow builds a recording window, keeps it under the
 * page's name and gives the page only a forwarding handle, so page and test look at the same
 * state. Host and windows write to one log, which keeps the order of operations across several
 * pages. Printing goes to recording objects unless a test sets an override pointer. Context and
 * dialogs belong to the test and must outlive the host.
 */
#pragma once

#include "data/DataContext.h"
#include "drawing/FakeScrollBar.h"
#include "drawing/RecordingCanvas.h"
#include "drawing/RecordingPrintTarget.h"
#include "layout/PageDefinition.h"
#include "layout/PageHost.h"
#include "platform/Clock.h"
#include "platform/ProgressSink.h"
#include "platform/ScriptedDialogs.h"

#include <array>
#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A surface as the page shows it: clearing it drops what was drawn before (a persistent image).
class ImageCanvas : public drawing::RecordingCanvas {
public:
    using RecordingCanvas::RecordingCanvas;

protected:
    void drawClear() override {
        // The reset comes first, so that whatever the base class does for the clear itself is not
        // dropped with the old drawing.
        reset();
        RecordingCanvas::drawClear();
    }
};

// The window of one page in the page-core tests: a recording canvas for the page (297 × 210 mm) and one per
// picture at its size, bars that keep what they are told, and the window operations in order.
class RecordingPageWindow : public layout::PageWindow {
public:
    // The log is held by reference and must outlive the window.
    explicit RecordingPageWindow(const layout::PageDefinition& page, std::vector<std::string>& log)
        : m_name(page.name), m_log(log) {
        m_surface.setBackColor(layout::kButtonFace);
        for (const auto& p : page.pictures) {
            m_pictures.push_back(std::make_unique<ImageCanvas>(p.width, p.height));
            m_pictures.back()->setBackColor(layout::kButtonFace);
            for (const auto& bar : p.bars) {
                // Bars are keyed by name alone, without the picture's index, so a name must be
                // unique on the whole page: a second bar of the same name would replace the first.
                m_bars[bar] = std::make_unique<FakeScrollBar>();
            }
        }
    }
    drawing::Canvas& surface() override { return m_surface; }
    drawing::Canvas& pictureSurface(std::size_t index) override { return *m_pictures.at(index); }
    // An unknown name gives null, whereas an index out of range in pictureSurface throws.
    drawing::ScrollBar* bar(std::size_t, const std::string& name) override {
        const auto it = m_bars.find(name);
        return it == m_bars.end() ? nullptr : it->second.get();
    }
    void placePicture(std::size_t index, double left, double top, double width, double height) override {
        // Pictures may be placed in any order: placing index 2 first makes three entries, with 0
        // and 1 left empty. An empty entry therefore means that the picture was not placed.
        placed.resize(std::max(placed.size(), index + 1));
        placed[index] = {left, top, width, height};
    }
    void setBarChangeHandler(std::size_t, const std::string& name, std::function<void()> handler) override {
        // A handler for a name the page does not define is dropped silently.
        if (auto it = m_bars.find(name); it != m_bars.end()) {
            it->second->onChange = std::move(handler);
        }
    }
    drawing::Color backColor() const override { return m_surface.backColor(); }
    void setBackColor(drawing::Color color) override {
        m_surface.setBackColor(color);
        // A new colour also clears the surface, so earlier drawing is gone and the page has to
        // draw again. The constructor sets its colours without this clear.
        m_surface.clear();
    }
    drawing::Color pictureBackColor(std::size_t index) const override {
        return m_pictures.at(index)->backColor();
    }
    void setPictureBackColor(std::size_t index, drawing::Color color) override {
        m_pictures.at(index)->setBackColor(color);
        m_pictures.at(index)->clear();
    }
    // The page name leads each entry because all windows of a host share the log.
    void maximise() override { m_log.push_back(m_name + " maximise"); }
    void show() override { m_log.push_back(m_name + " show"); }
    void hide() override { m_log.push_back(m_name + " hide"); }

    drawing::RecordingCanvas& page() { return m_surface; }
    drawing::RecordingCanvas& picture(std::size_t index) { return *m_pictures.at(index); }
    FakeScrollBar& fakeBar(const std::string& name) { return *m_bars.at(name); }

    std::vector<std::vector<double>> placed;

private:
    std::string m_name;
    std::vector<std::string>& m_log;
    ImageCanvas m_surface{297, 210};
    std::vector<std::unique_ptr<ImageCanvas>> m_pictures;
    std::map<std::string, std::unique_ptr<FakeScrollBar>> m_bars;
};

// Progress values in the order they were set.
class RecordingProgress : public platform::ProgressSink {
public:
    void setValue(float value) override { values.push_back(value); }
    std::vector<float> values;
};

// The host of the page-core tests: the run's context and dialogs of the test, a paper recording canvas as
// the printer (A4 landscape), an MDI frame of 280 × 180 mm, a fake clock, recorded progress, panel state
// and window operations. The windows it made stay readable after their pages were unloaded.
class RecordingPageHost : public layout::PageHost {
public:
    RecordingPageHost(data::DataContext& context, platform::ScriptedDialogs& dialogs)
        : m_context(context), m_dialogs(dialogs) {
        printerCanvas.setPaper(true);
        // All panels start visible, so a panel that reads false was hidden by a call.
        panels.fill(true);
    }

    data::DataContext& context() override { return m_context; }
    platform::Dialogs& dialogs() override { return m_dialogs; }
    platform::Clock& clock() override { return fakeClock; }
    platform::ProgressSink& progress() override { return progressSink; }
    // The override is looked up on each call, so a test can switch it between two prints. It is
    // not owned: set it back to null before its surface goes away.
    drawing::Canvas& printer() override {
        return printerOverride != nullptr ? *printerOverride : printerCanvas;
    }
    drawing::PrintTarget& printTarget() override {
        return printTargetOverride != nullptr ? *printTargetOverride : printJobs;
    }
    void showSettingsDialog(const std::string& dialog) override { log.push_back("dialog " + dialog); }
    double frameWidth() const override { return 280; }
    double frameHeight() const override { return 180; }
    vb::Expected<std::string> BEARBEITER() override {
        // Lets a test take the error path of a caller; the flag stays in force until the test
        // resets it.
        if (failBEARBEITER) {
            return vb::runtimeError(vb::kObjectNotSet);
        }
        return std::string("Müller");
    }
    std::string PROJEKT() const override { return "TE2024.01"; }
    // Read from the context each time, so a change of the decimal sign there takes effect at once.
    std::string DEZIMALPUNKT() const override { return m_context.DEZIMALPUNKT; }
    std::string shortDatePicture() const override { return "dd.mm.yyyy"; }
    void stbMAIN_PanelClick(int panel) override { log.push_back("click " + std::to_string(panel)); }
    // Panel numbers run from 0 to 15; any other, a negative one included, throws.
    void setPanelVisible(int panel, bool visible) override { panels.at(panel) = visible; }
    void mnuBEENDEN_Click() override { log.push_back("quit"); }
    // Only counts the calls; no events are processed.
    void doEvents() override { ++events; }
    std::unique_ptr<layout::PageWindow> createWindow(const layout::PageDefinition& page) override {
        auto w = std::make_shared<RecordingPageWindow>(page, log);
        // Loading a page again replaces its entry here, and the earlier window then lives only as
        // long as its page's handle. The list of loads keeps both, so a reload shows as the same
        // name twice.
        windows[page.name] = w;
        loads.push_back(page.name);
        return std::make_unique<SharedWindow>(w);
    }

    // Throws when no window was made for the page. After a reload, fetch the reference again,
    // since it may name the replaced window.
    RecordingPageWindow& window(const std::string& page) { return *windows.at(page); }

    drawing::RecordingCanvas printerCanvas{297, 210};
    // Another printer surface (a PDF sheet) in place of the recording one.
    drawing::Canvas* printerOverride = nullptr;
    // The print jobs of DRUCKEN, or another target in their place.
    drawing::RecordingPrintTarget printJobs;
    drawing::PrintTarget* printTargetOverride = nullptr;
    // 5 March 2024, 09:05 local time.
    platform::FakeClock fakeClock{std::chrono::system_clock::from_time_t(localTime(2024, 3, 5, 9, 5))};
    RecordingProgress progressSink;
    std::array<bool, 16> panels{};
    // The windows refer to this log, so no page may use its window handle after the host is gone.
    std::vector<std::string> log;
    std::vector<std::string> loads;
    // The last window made for each page.
    std::map<std::string, std::shared_ptr<RecordingPageWindow>> windows;
    int events = 0;
    bool failBEARBEITER = false;

private:
    // What the page owns: a handle on a window the host keeps.
    struct SharedWindow : layout::PageWindow {
        // The handle holds one share and the host's map another, so destroying the handle when the
        // page unloads leaves the recordings readable.
        explicit SharedWindow(std::shared_ptr<RecordingPageWindow> w) : window(std::move(w)) {}
        drawing::Canvas& surface() override { return window->surface(); }
        drawing::Canvas& pictureSurface(std::size_t i) override { return window->pictureSurface(i); }
        drawing::ScrollBar* bar(std::size_t i, const std::string& n) override { return window->bar(i, n); }
        void placePicture(std::size_t i, double l, double t, double w, double h) override {
            window->placePicture(i, l, t, w, h);
        }
        // The handler stays in the kept window after the handle is destroyed. If it refers to the
        // page, the bar must not be moved once that page is gone.
        void setBarChangeHandler(std::size_t i, const std::string& n, std::function<void()> h) override {
            window->setBarChangeHandler(i, n, std::move(h));
        }
        drawing::Color backColor() const override { return window->backColor(); }
        void setBackColor(drawing::Color c) override { window->setBackColor(c); }
        drawing::Color pictureBackColor(std::size_t i) const override { return window->pictureBackColor(i); }
        void setPictureBackColor(std::size_t i, drawing::Color c) override {
            window->setPictureBackColor(i, c);
        }
        void maximise() override { window->maximise(); }
        void show() override { window->show(); }
        void hide() override { window->hide(); }
        std::shared_ptr<RecordingPageWindow> window;
    };

    static std::time_t localTime(int year, int month, int day, int hour, int minute) {
        std::tm t{};
        // std::tm counts years from 1900 and months from 0, so March 2024 is stored as 124 and 2.
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = hour;
        t.tm_min = minute;
        // A negative value lets mktime work out whether summer time applies, so the clock shows
        // the given hour in the time zone of the machine running the test.
        t.tm_isdst = -1;
        return std::mktime(&t);
    }

    data::DataContext& m_context;
    platform::ScriptedDialogs& m_dialogs;
};

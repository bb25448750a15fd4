#pragma once

#include "vb/Status.h"

#include <string>
#include <vector>

class QMdiSubWindow;
class QWidget;

namespace runctx {
class WindowHost;
}

namespace shell {

// The loaded pages of the data set's report as the page chooser and the print panel number them: by the
// sheet number their headers print ("Seite n/m": the input drawing page 1, result page 1 sheet 2, and so
// on), in the page order SEITENFOLGE. A page the page registry does not hold is numbered by its place in
// that order. The count is the highest number.
class ReportPages {
public:
    struct Page {
        QMdiSubWindow* window = nullptr;
        std::string name;
        int number = 0;
    };

    explicit ReportPages(runctx::WindowHost& host);

    // The report starts with the input drawing page (sheet 1): when result pages are loaded without it, it
    // is loaded too, without being shown (the progress bar it moves is set back to 0). A failing load is
    // returned; the pages loaded stay as they are.
    static vb::Status completeInputDrawing(runctx::WindowHost& host);

    const std::vector<Page>& pages() const { return m_pages; }
    int count() const { return m_count; }
    // The number of the page that is `activeChild`; 0 when no listed page is.
    int numberOf(const QWidget* activeChild) const;

private:
    std::vector<Page> m_pages;
    int m_count = 0;
};

} // namespace shell

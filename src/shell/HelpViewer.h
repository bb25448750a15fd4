#pragma once

#include <QWidget>

#include <string>

class QTextBrowser;

namespace shell {

// The program's own window for its help pages and documents, for a desktop that has no application to open
// them with: one window beside the main window (owned by it, closed with it), showing an HTML page with its
// links followed inside the window (Alt+Left and Alt+Right go back and forward, Esc closes it). Its caption
// is the page's title.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* owner);

    // Shows the page at `path` in the owner's viewer, made when it has none yet, and brings it to the front.
    static HelpViewer* showPage(QWidget* owner, const std::string& path);

    QTextBrowser* browser() const { return m_browser; }

private:
    void showSource(const std::string& path);

    QTextBrowser* m_browser;
};

} // namespace shell

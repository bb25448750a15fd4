#include "shell/HelpViewer.h"

#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace shell {

namespace {

constexpr const char* kObjectName = "HelpViewer";
// A size that holds the documents' text column without a horizontal bar.
constexpr int kWidth = 820;
constexpr int kHeight = 700;

} // namespace

HelpViewer::HelpViewer(QWidget* owner) : QWidget(owner, Qt::Window), m_browser(new QTextBrowser(this)) {
    setObjectName(QString::fromLatin1(kObjectName));
    setAttribute(Qt::WA_DeleteOnClose);
    m_browser->setObjectName(QStringLiteral("txtHILFE"));
    // Links to other pages of the help stay in this window; nothing leaves the program.
    m_browser->setOpenLinks(true);
    m_browser->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(kWidth, kHeight);
    // Esc closes the window, wherever its focus is.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = m_browser->documentTitle();
        setWindowTitle(title.isEmpty() ? m_browser->source().fileName() : title);
    });
}

HelpViewer* HelpViewer::showPage(QWidget* owner, const std::string& path) {
    auto* viewer = owner != nullptr ? owner->findChild<HelpViewer*>(QString::fromLatin1(kObjectName),
                                                                    Qt::FindDirectChildrenOnly)
                                    : nullptr;
    if (viewer == nullptr) {
        viewer = new HelpViewer(owner);
    }
    viewer->showSource(path);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return viewer;
}

void HelpViewer::showSource(const std::string& path) {
    const QString file = QFileInfo(QString::fromStdString(path)).absoluteFilePath();
    m_browser->setSource(QUrl::fromLocalFile(file));
}

} // namespace shell

#include "shell/SEITENFOLGE.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QString>

namespace shell {

QString childWindowName(const QMdiSubWindow& window) {
    return window.widget() != nullptr ? window.widget()->objectName() : window.objectName();
}

std::vector<QMdiSubWindow*> SEITENFOLGE(const QMdiArea& area) {
    const QList<QMdiSubWindow*> loaded = area.subWindowList(QMdiArea::CreationOrder);
    std::vector<QMdiSubWindow*> pages;
    for (const char* group : {"mdiESEITE", "mdiSEITE"}) {
        for (QMdiSubWindow* window : loaded) {
            if (childWindowName(*window).contains(QLatin1String(group), Qt::CaseInsensitive)) {
                pages.push_back(window);
            }
        }
    }
    return pages;
}

int activePageNumber(const std::vector<QMdiSubWindow*>& pages, const QWidget* activeChild) {
    if (activeChild == nullptr) {
        return 0;
    }
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (childWindowName(*pages[i]) == activeChild->objectName()) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

} // namespace shell

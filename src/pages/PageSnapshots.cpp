#include "pages/PageSnapshots.h"

#include "layout/PageRegistry.h"
#include "platform/ErrorBox.h"
#include "run/ProgramRun.h"
#include "runctx/WindowHost.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace pages {

bool savePageSnapshots(runctx::WindowHost& host, const std::string& folder) {
    layout::PageRegistry* registry = host.pages();
    if (registry == nullptr) {
        return false;
    }
    bool ok = true;
    for (const auto& load :
         {&layout::PageRegistry::loadInputDrawingPage, &layout::PageRegistry::loadResultChain}) {
        if (auto s = (registry->*load)(); !s) {
            platform::errorBox(host.run().dialogs(), s.error(), "VELK_SHOW_PAGES");
            ok = false;
        }
    }
    const QDir dir(QString::fromStdString(folder));
    if (!dir.mkpath(QStringLiteral("."))) {
        return false;
    }
    QWidget* mainWindow = host.dialogOwner();
    const auto loaded = registry->loaded();
    for (layout::PageForm* page : loaded) {
        for (layout::PageForm* other : loaded) {
            if (other != page) {
                other->window().hide();
            }
        }
        page->window().maximise();
        page->window().show();
        QApplication::processEvents();
        const QString file = dir.filePath(QString::fromStdString(page->Name()) + QStringLiteral(".png"));
        ok = mainWindow->grab().save(file) && ok;
    }
    return ok;
}

} // namespace pages

#include "qtplatform/QtDesktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace qtplatform {

bool QtDesktop::open(const std::string& fileOrUrl) {
    const QString text = QString::fromStdString(fileOrUrl);
    const QUrl url = QDir::isAbsolutePath(text) ? QUrl::fromLocalFile(text) : QUrl(text);
    return QDesktopServices::openUrl(url);
}

} // namespace qtplatform

#include "qtplatform/QtDesktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace qtplatform {

namespace {

// The opener's answer for a local file: true once an application has it (or is still starting), false when
// the opener ended without one. An opener still running keeps going on its own.
bool openWithOpener(const QString& opener, const QString& file) {
    auto* process = new QProcess(QCoreApplication::instance());
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->start(opener, {file});
    if (!process->waitForStarted()) {
        process->deleteLater();
        return false;
    }
    if (!process->waitForFinished(QtDesktop::kOpenerAnswerMs)) {
        return true;
    }
    return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
}

} // namespace

bool QtDesktop::open(const std::string& fileOrUrl) {
    const QString text = QString::fromStdString(fileOrUrl);
    if (QDir::isAbsolutePath(text)) {
        const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (!opener.isEmpty()) {
            return openWithOpener(opener, text);
        }
        return QDesktopServices::openUrl(QUrl::fromLocalFile(text));
    }
    return QDesktopServices::openUrl(QUrl(text));
}

} // namespace qtplatform

#include "runctx/DetachedFrameLauncher.h"

#include <QFileInfo>
#include <QProcess>

namespace runctx {

bool DetachedFrameLauncher::start(const std::string& program) {
    const QString path = QString::fromStdString(program);
    return QProcess::startDetached(path, {}, QFileInfo(path).absolutePath());
}

} // namespace runctx

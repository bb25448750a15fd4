#include "support/qt/Screenshot.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

#include <cstdlib>

std::string saveScreenshot(QWidget& widget, const std::string& name) {
    const char* folder = std::getenv("VELK_SCREENSHOT_DIR");
    if (folder == nullptr || *folder == '\0') {
        return {};
    }
    QDir().mkpath(QString::fromLocal8Bit(folder));
    QApplication::processEvents();
    const QString path = QDir(QString::fromLocal8Bit(folder)).filePath(QString::fromStdString(name) + ".png");
    if (!widget.grab().save(path, "PNG")) {
        return {};
    }
    return path.toStdString();
}

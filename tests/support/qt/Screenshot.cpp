#include "support/qt/Screenshot.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <cstdlib>

namespace {

// The picture's path in the folder VELK_SCREENSHOT_DIR names, or an empty text without the variable.
QString picturePath(const std::string& name) {
    const char* folder = std::getenv("VELK_SCREENSHOT_DIR");
    if (folder == nullptr || *folder == '\0') {
        return {};
    }
    QDir().mkpath(QString::fromLocal8Bit(folder));
    QApplication::processEvents();
    return QDir(QString::fromLocal8Bit(folder)).filePath(QString::fromStdString(name) + ".png");
}

} // namespace

std::string saveScreenshot(QWidget& widget, const std::string& name) {
    const QString path = picturePath(name);
    if (path.isEmpty() || !widget.grab().save(path, "PNG")) {
        return {};
    }
    return path.toStdString();
}

std::string saveScreenScreenshot(const std::string& name) {
    const QString path = picturePath(name);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (path.isEmpty() || screen == nullptr || !screen->grabWindow(0).save(path, "PNG")) {
        return {};
    }
    return path.toStdString();
}

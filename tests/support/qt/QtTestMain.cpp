// Test main for binaries that need a Qt application: headless, 96 dpi, a private runtime folder.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QTemporaryDir runtimeDir;
    setenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit().constData(), 1);
    // Pin the logical dpi so that measured text and pixel sizes do not depend on the machine.
    setenv("QT_FONT_DPI", "96", 1);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

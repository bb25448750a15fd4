#include "input/KeyboardFocus.h"

#include <QApplication>
#include <QWidget>

namespace input {

QWidget* keyboardFocus(const QWidget& inside) {
    if (QWidget* focus = QApplication::focusWidget()) {
        return focus;
    }
    return inside.window()->focusWidget();
}

} // namespace input

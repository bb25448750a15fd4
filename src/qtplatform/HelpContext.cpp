#include "qtplatform/HelpContext.h"

#include <QVariant>
#include <QWidget>

namespace qtplatform {

namespace {
constexpr const char* kProperty = "HelpContextID";
}

void setHelpContextID(QWidget& widget, int topic) {
    widget.setProperty(kProperty, topic);
}

int helpContextID(const QWidget& widget) {
    return widget.property(kProperty).toInt();
}

} // namespace qtplatform

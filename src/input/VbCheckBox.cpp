#include "input/VbCheckBox.h"

#include "qtplatform/QtCheckControl.h"

#include <cstdint>

namespace input {

VbCheckBox::VbCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
    setTristate(true);
}

int VbCheckBox::Value() const {
    return qtplatform::QtCheckControl::valueOf(checkState());
}

void VbCheckBox::Value(int value) {
    setCheckState(qtplatform::QtCheckControl::stateOf(static_cast<std::int16_t>(value)));
}

void VbCheckBox::nextCheckState() {
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

} // namespace input

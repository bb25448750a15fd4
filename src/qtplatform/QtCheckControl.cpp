/*
 * Passes the check state and caption between the table access class and a QCheckBox that it refers
 * to but does not own.
 */
#include "qtplatform/QtCheckControl.h"

#include <QCheckBox>

namespace qtplatform {

std::int16_t QtCheckControl::valueOf(Qt::CheckState state) {
    switch (state) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

Qt::CheckState QtCheckControl::stateOf(std::int16_t value) {
    return value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
}

std::int16_t QtCheckControl::Value() const {
    return valueOf(m_box.checkState());
}

void QtCheckControl::Value(std::int16_t value) {
    // Grey switches the box's third state on, and a later 0 or 1 leaves it on.
    if (value == 2) {
        m_box.setTristate(true);
    }
    m_box.setCheckState(stateOf(value));
}

std::string QtCheckControl::Caption() const {
    return m_box.text().toStdString();
}

void QtCheckControl::Caption(const std::string& caption) {
    m_box.setText(QString::fromStdString(caption));
}

} // namespace qtplatform

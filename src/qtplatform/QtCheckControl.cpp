#include "qtplatform/QtCheckControl.h"

#include <QCheckBox>

namespace qtplatform {

std::int16_t QtCheckControl::Value() const {
    switch (m_box.checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

void QtCheckControl::Value(std::int16_t value) {
    if (value == 2) {
        m_box.setTristate(true);
        m_box.setCheckState(Qt::PartiallyChecked);
    } else {
        m_box.setCheckState(value == 1 ? Qt::Checked : Qt::Unchecked);
    }
}

std::string QtCheckControl::Caption() const {
    return m_box.text().toStdString();
}

void QtCheckControl::Caption(const std::string& caption) {
    m_box.setText(QString::fromStdString(caption));
}

} // namespace qtplatform

#include "qtplatform/QtOptionControl.h"

#include <QRadioButton>

namespace qtplatform {

bool QtOptionControl::Value() const {
    return m_button.isChecked();
}

void QtOptionControl::Value(bool value) {
    if (!value && m_button.autoExclusive()) {
        // An exclusive button cannot be unchecked directly, as an option button set False by the program can.
        m_button.setAutoExclusive(false);
        m_button.setChecked(false);
        m_button.setAutoExclusive(true);
    } else {
        m_button.setChecked(value);
    }
}

std::string QtOptionControl::Caption() const {
    return m_button.text().toStdString();
}

void QtOptionControl::Caption(const std::string& caption) {
    m_button.setText(QString::fromStdString(caption));
}

} // namespace qtplatform

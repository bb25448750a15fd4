#include "qtplatform/QtTextControl.h"

#include <QLineEdit>

namespace qtplatform {

std::string QtTextControl::Text() const {
    return m_edit.text().toStdString();
}

void QtTextControl::Text(const std::string& text) {
    m_edit.setText(QString::fromStdString(text));
}

} // namespace qtplatform

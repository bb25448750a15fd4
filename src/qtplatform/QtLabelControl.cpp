#include "qtplatform/QtLabelControl.h"

#include <QLabel>

namespace qtplatform {

std::string QtLabelControl::Caption() const {
    return m_label.text().toStdString();
}

void QtLabelControl::Caption(const std::string& caption) {
    m_label.setText(QString::fromStdString(caption));
}

} // namespace qtplatform

#include "qtplatform/QtComboControl.h"

#include <QComboBox>

namespace qtplatform {

std::int16_t QtComboControl::ListIndex() const {
    return static_cast<std::int16_t>(m_combo.currentIndex());
}

void QtComboControl::ListIndex(std::int16_t index) {
    m_combo.setCurrentIndex(index);
}

std::string QtComboControl::List(std::int16_t index) const {
    return index >= 0 && index < m_combo.count() ? m_combo.itemText(index).toStdString() : std::string();
}

std::int16_t QtComboControl::ListCount() const {
    return static_cast<std::int16_t>(m_combo.count());
}

void QtComboControl::AddItem(const std::string& text) {
    // Adding an entry selects nothing: a drop-down list filled from empty keeps no selection (Qt would
    // select its first entry), so a value that is no entry shows an empty list.
    const int selected = m_combo.currentIndex();
    m_combo.addItem(QString::fromStdString(text));
    if (m_combo.currentIndex() != selected) {
        m_combo.setCurrentIndex(selected);
    }
}

std::string QtComboControl::Text() const {
    return m_combo.currentText().toStdString();
}

void QtComboControl::Text(const std::string& text) {
    if (m_combo.isEditable()) {
        m_combo.setEditText(QString::fromStdString(text));
    } else {
        m_combo.setCurrentText(QString::fromStdString(text));
    }
}

std::int16_t QtComboControl::Style() const {
    return m_combo.isEditable() ? 0 : kDropDownList;
}

} // namespace qtplatform

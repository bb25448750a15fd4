#include "qtplatform/QtListControl.h"

#include <QListWidget>

namespace qtplatform {

std::int16_t QtListControl::ListIndex() const {
    return static_cast<std::int16_t>(m_list.currentRow());
}

void QtListControl::ListIndex(std::int16_t index) {
    m_list.setCurrentRow(index);
}

std::string QtListControl::List(std::int16_t index) const {
    const QListWidgetItem* item = index >= 0 ? m_list.item(index) : nullptr;
    return item ? item->text().toStdString() : std::string();
}

std::int16_t QtListControl::ListCount() const {
    return static_cast<std::int16_t>(m_list.count());
}

void QtListControl::AddItem(const std::string& text) {
    m_list.addItem(QString::fromStdString(text));
}

} // namespace qtplatform

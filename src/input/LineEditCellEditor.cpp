#include "input/LineEditCellEditor.h"

#include "input/GridLook.h"

#include <QLineEdit>

namespace input {

LineEditCellEditor::LineEditCellEditor(QLineEdit& edit) : m_edit(edit) {
    m_edit.setFrame(true);
}

std::string LineEditCellEditor::Text() const {
    return m_edit.text().toStdString();
}

void LineEditCellEditor::Text(const std::string& text) {
    m_edit.setText(QString::fromStdString(text));
}

bool LineEditCellEditor::Visible() const {
    return !m_edit.isHidden();
}

void LineEditCellEditor::Visible(bool visible) {
    m_edit.setVisible(visible);
}

void LineEditCellEditor::Font(const drawing::Font& font) {
    m_edit.setFont(gridFont(font));
}

void LineEditCellEditor::ForeColor(std::uint32_t colour) {
    QPalette p = m_edit.palette();
    p.setColor(QPalette::Text, gridColor(colour));
    m_edit.setPalette(p);
}

} // namespace input

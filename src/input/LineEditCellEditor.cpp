#include "input/LineEditCellEditor.h"

#include "input/GridLook.h"

#include <QLineEdit>

namespace input {

LineEditCellEditor::LineEditCellEditor(QLineEdit& edit, bool framed) : m_edit(edit) {
    m_edit.setFrame(framed);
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

void LineEditCellEditor::Move(double left, double top, double width, std::optional<double> height) {
    moveEditor(m_edit, left, top, width, height);
}

void LineEditCellEditor::SetFocus() {
    m_edit.setFocus(Qt::OtherFocusReason);
}

int LineEditCellEditor::Alignment() const {
    return m_edit.alignment().testFlag(Qt::AlignRight) ? kAlignRight : kAlignLeft;
}

void LineEditCellEditor::Alignment(int alignment) {
    m_edit.setAlignment((alignment == kAlignRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

std::int32_t LineEditCellEditor::SelStart() const {
    return m_edit.hasSelectedText() ? m_edit.selectionStart() : m_edit.cursorPosition();
}

void LineEditCellEditor::SelStart(std::int32_t start) {
    m_edit.setCursorPosition(start);
}

std::int32_t LineEditCellEditor::SelLength() const {
    return static_cast<std::int32_t>(m_edit.selectedText().size());
}

void LineEditCellEditor::SelLength(std::int32_t length) {
    m_edit.setSelection(SelStart(), length);
}

} // namespace input

/*
 * Lets a Qt combo box serve as the grid's cell editor by forwarding visibility, font, position,
 * focus and choices to the box and handing its line edit to m_text.
 */
#include "input/ComboBoxCellEditor.h"

#include "input/GridLook.h"

#include <QComboBox>
#include <QLineEdit>

namespace input {

namespace {

// The box has to be made editable first, since lineEdit() returns null otherwise.
QLineEdit& editablePart(QComboBox& box) {
    box.setEditable(true);
    // Typed texts stay texts of the cell; they do not become choices.
    box.setInsertPolicy(QComboBox::NoInsert);
    return *box.lineEdit();
}

} // namespace

ComboBoxCellEditor::ComboBoxCellEditor(QComboBox& box) : m_box(box), m_text(editablePart(box), false) {}

bool ComboBoxCellEditor::Visible() const {
    // isHidden() reflects the box's own state, so it doesn't depend on whether the parent window
    // is showing yet.
    return !m_box.isHidden();
}

void ComboBoxCellEditor::Visible(bool visible) {
    m_box.setVisible(visible);
}

void ComboBoxCellEditor::Font(const drawing::Font& font) {
    m_box.setFont(gridFont(font));
}

void ComboBoxCellEditor::Move(double left, double top, double width, std::optional<double> height) {
    moveEditor(m_box, left, top, width, height);
}

void ComboBoxCellEditor::SetFocus() {
    m_box.setFocus(Qt::OtherFocusReason);
}

void ComboBoxCellEditor::Clear() {
    m_box.clear();
}

void ComboBoxCellEditor::AddItem(const std::string& item) {
    m_box.addItem(QString::fromStdString(item));
}

} // namespace input

#pragma once

#include "input/CellEditor.h"

class QLineEdit;

namespace input {

// A line edit as the grid's floating text-box editor: single-bordered and hidden until an edit opens it.
// The widget must outlive the adapter.
class LineEditCellEditor : public CellEditor {
public:
    explicit LineEditCellEditor(QLineEdit& edit);

    std::string Text() const override;
    void Text(const std::string& text) override;
    bool Visible() const override;
    void Visible(bool visible) override;
    void Font(const drawing::Font& font) override;
    void ForeColor(std::uint32_t colour) override;

private:
    QLineEdit& m_edit;
};

} // namespace input

#pragma once

#include "inputcore/CellEditor.h"

class QLineEdit;

namespace input {

// A line edit as the grid's floating text-box editor: single-bordered (unless it is the text part of a
// combo box) and hidden until an edit opens it. The widget must outlive the adapter.
class LineEditCellEditor : public inputcore::CellEditor {
public:
    explicit LineEditCellEditor(QLineEdit& edit, bool framed = true);

    std::string Text() const override;
    void Text(const std::string& text) override;
    bool Visible() const override;
    void Visible(bool visible) override;
    void Font(const drawing::Font& font) override;
    void ForeColor(std::uint32_t colour) override;
    void Move(double left, double top, double width, std::optional<double> height) override;
    void SetFocus() override;
    int Alignment() const override;
    void Alignment(int alignment) override;
    std::int32_t SelStart() const override;
    void SelStart(std::int32_t start) override;
    std::int32_t SelLength() const override;
    void SelLength(std::int32_t length) override;

private:
    QLineEdit& m_edit;
};

} // namespace input

#pragma once

#include "input/LineEditCellEditor.h"
#include "inputcore/CellEditor.h"

class QComboBox;

namespace input {

// An editable combo box as the grid's floating list editor: its choices drop down, and any text may be
// typed into its text part; hidden until an edit opens it. The widget must outlive the adapter.
class ComboBoxCellEditor : public inputcore::ListCellEditor {
public:
    explicit ComboBoxCellEditor(QComboBox& box);

    std::string Text() const override { return m_text.Text(); }
    void Text(const std::string& text) override { m_text.Text(text); }
    bool Visible() const override;
    void Visible(bool visible) override;
    void Font(const drawing::Font& font) override;
    void ForeColor(std::uint32_t colour) override { m_text.ForeColor(colour); }
    void Move(double left, double top, double width, std::optional<double> height) override;
    void SetFocus() override;
    int Alignment() const override { return m_text.Alignment(); }
    void Alignment(int alignment) override { m_text.Alignment(alignment); }
    std::int32_t SelStart() const override { return m_text.SelStart(); }
    void SelStart(std::int32_t start) override { m_text.SelStart(start); }
    std::int32_t SelLength() const override { return m_text.SelLength(); }
    void SelLength(std::int32_t length) override { m_text.SelLength(length); }
    void Clear() override;
    void AddItem(const std::string& item) override;

private:
    QComboBox& m_box;
    LineEditCellEditor m_text;
};

} // namespace input

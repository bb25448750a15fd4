#pragma once

#include "data/ComboControl.h"

class QComboBox;

namespace qtplatform {

// A QComboBox as the table access class's combo box: an editable box is a drop-down combo (Style 0), a
// non-editable one a drop-down list (Style 2).
class QtComboControl : public data::ComboControl {
public:
    explicit QtComboControl(QComboBox& combo) : m_combo(combo) {}
    std::int16_t ListIndex() const override;
    void ListIndex(std::int16_t index) override;
    std::string List(std::int16_t index) const override;
    std::int16_t ListCount() const override;
    void AddItem(const std::string& text) override;
    std::string Text() const override;
    void Text(const std::string& text) override;
    std::int16_t Style() const override;

private:
    QComboBox& m_combo;
};

} // namespace qtplatform

#pragma once

#include "data/CheckControl.h"

class QCheckBox;

namespace qtplatform {

// A QCheckBox as the table access class's check box: 0 unchecked, 1 checked, 2 partially checked (grey).
class QtCheckControl : public data::CheckControl {
public:
    explicit QtCheckControl(QCheckBox& box) : m_box(box) {}
    std::int16_t Value() const override;
    void Value(std::int16_t value) override;
    std::string Caption() const override;
    void Caption(const std::string& caption) override;

private:
    QCheckBox& m_box;
};

} // namespace qtplatform

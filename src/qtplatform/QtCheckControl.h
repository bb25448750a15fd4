#pragma once

#include "data/CheckControl.h"

#include <Qt>

class QCheckBox;

namespace qtplatform {

// A QCheckBox as the table access class's check box: 0 unchecked, 1 checked, 2 partially checked (grey).
class QtCheckControl : public data::CheckControl {
public:
    explicit QtCheckControl(QCheckBox& box) : m_box(box) {}
    // The value of a check state, and the check state of a value (any other value unchecks).
    static std::int16_t valueOf(Qt::CheckState state);
    static Qt::CheckState stateOf(std::int16_t value);
    std::int16_t Value() const override;
    void Value(std::int16_t value) override;
    std::string Caption() const override;
    void Caption(const std::string& caption) override;

private:
    QCheckBox& m_box;
};

} // namespace qtplatform

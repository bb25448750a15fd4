#pragma once

#include "data/OptionControl.h"

class QRadioButton;

namespace qtplatform {

// A QRadioButton as the table access class's option button; its siblings (auto-exclusive) form the group.
class QtOptionControl : public data::OptionControl {
public:
    explicit QtOptionControl(QRadioButton& button) : m_button(button) {}
    bool Value() const override;
    void Value(bool value) override;
    std::string Caption() const override;
    void Caption(const std::string& caption) override;

private:
    QRadioButton& m_button;
};

} // namespace qtplatform

#pragma once

#include "data/LabelControl.h"

class QLabel;

namespace qtplatform {

// A QLabel as the table access class's label, with its index within its group of labels.
class QtLabelControl : public data::LabelControl {
public:
    QtLabelControl(QLabel& label, std::int16_t index) : m_label(label), m_index(index) {}
    std::string Caption() const override;
    void Caption(const std::string& caption) override;
    std::int16_t Index() const override { return m_index; }

private:
    QLabel& m_label;
    std::int16_t m_index;
};

} // namespace qtplatform

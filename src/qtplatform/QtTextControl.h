#pragma once

#include "data/TextControl.h"

class QLineEdit;

namespace qtplatform {

// A QLineEdit as the table access class's text box. The widget must outlive the adapter.
class QtTextControl : public data::TextControl {
public:
    explicit QtTextControl(QLineEdit& edit) : m_edit(edit) {}
    std::string Text() const override;
    void Text(const std::string& text) override;

private:
    QLineEdit& m_edit;
};

} // namespace qtplatform

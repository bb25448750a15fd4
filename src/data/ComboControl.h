#pragma once

#include "data/ListControl.h"

#include <cstdint>
#include <string>

namespace data {

// A combo box: a list with an editable text, or a drop-down list (Style 2) whose text is its selected entry.
class ComboControl : public ListControl {
public:
    static constexpr std::int16_t kDropDownList = 2;

    virtual std::string Text() const = 0;
    virtual void Text(const std::string& text) = 0;
    virtual std::int16_t Style() const = 0;
};

} // namespace data

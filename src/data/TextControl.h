#pragma once

#include <string>

namespace data {

// A text box as the table access class sees it.
class TextControl {
public:
    virtual ~TextControl() = default;
    virtual std::string Text() const = 0;
    virtual void Text(const std::string& text) = 0;
};

} // namespace data

#pragma once

#include "drawing/Font.h"

#include <cstdint>
#include <string>

namespace input {

// The floating text box or combo box the grid edits a cell in.
class CellEditor {
public:
    virtual ~CellEditor() = default;
    virtual std::string Text() const = 0;
    virtual void Text(const std::string& text) = 0;
    virtual bool Visible() const = 0;
    virtual void Visible(bool visible) = 0;
    virtual void Font(const drawing::Font& font) = 0;
    virtual void ForeColor(std::uint32_t colour) = 0;
};

} // namespace input

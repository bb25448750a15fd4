#pragma once

#include "drawing/Font.h"

#include <cstdint>
#include <optional>
#include <string>

namespace inputcore {

// The floating text box or combo box the grid edits a cell in. Positions and sizes are in twips in the
// container that holds the grid and the editor; text positions count characters.
class CellEditor {
public:
    static constexpr int kAlignLeft = 0;
    static constexpr int kAlignRight = 1;

    virtual ~CellEditor() = default;
    virtual std::string Text() const = 0;
    virtual void Text(const std::string& text) = 0;
    virtual bool Visible() const = 0;
    virtual void Visible(bool visible) = 0;
    virtual void Font(const drawing::Font& font) = 0;
    virtual void ForeColor(std::uint32_t colour) = 0;
    // Places the editor; without a height it keeps its own.
    virtual void Move(double left, double top, double width, std::optional<double> height) = 0;
    virtual void SetFocus() = 0;
    // kAlignLeft or kAlignRight.
    virtual int Alignment() const = 0;
    virtual void Alignment(int alignment) = 0;
    // The caret (setting it drops the selection), and the selection's length from there.
    virtual std::int32_t SelStart() const = 0;
    virtual void SelStart(std::int32_t start) = 0;
    virtual std::int32_t SelLength() const = 0;
    virtual void SelLength(std::int32_t length) = 0;
};

// The drop-down list editor: a cell editor with a list of choices, whose text may also be typed.
class ListCellEditor : public CellEditor {
public:
    virtual void Clear() = 0;
    virtual void AddItem(const std::string& item) = 0;
};

} // namespace inputcore

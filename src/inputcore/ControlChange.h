#pragma once

#include <string>

namespace inputcore {

// One change the input window makes to one of its controls, named as the window names them: a text box's
// text, a grid cell's text, a container's or button's visibility, a text box's lock (read-only with the
// button-face colour, or editable with the window colour), the grid's row count, or the grid object's
// Enter-appends switch (EBOH).
struct ControlChange {
    enum class Kind { Text, Cell, Visible, Locked, Rows, Append };

    Kind kind = Kind::Text;
    std::string control; // Text, Visible, Locked
    int row = 0;         // Cell: grid row (1 is the first data row); Rows: the new row count
    int column = 0;      // Cell
    std::string text;    // Text, Cell
    bool on = false;     // Visible: shown; Locked: locked; Append: EBOH

    static ControlChange setText(std::string control, std::string text) {
        return {Kind::Text, std::move(control), 0, 0, std::move(text), false};
    }
    static ControlChange cell(int row, int column, std::string text) {
        return {Kind::Cell, {}, row, column, std::move(text), false};
    }
    static ControlChange visible(std::string control, bool shown) {
        return {Kind::Visible, std::move(control), 0, 0, {}, shown};
    }
    static ControlChange locked(std::string control, bool isLocked) {
        return {Kind::Locked, std::move(control), 0, 0, {}, isLocked};
    }
    static ControlChange rows(int count) { return {Kind::Rows, {}, count, 0, {}, false}; }
    static ControlChange append(bool enabled) { return {Kind::Append, {}, 0, 0, {}, enabled}; }

    bool operator==(const ControlChange&) const = default;
};

} // namespace inputcore

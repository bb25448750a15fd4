#pragma once

#include <span>
#include <string>
#include <string_view>

namespace calc {

// The inputs of a data set as the input window labels them, for the calculation's messages: a user finds a
// field by its caption and the tab (and frame) it sits on, never by its table column. The window's tab
// captions have an English version; its field captions and frame captions are German in both languages, and
// so they are here. The window's own design holds the same texts: a test compares them.
struct InputFieldLabel {
    // The input's table and column.
    std::string_view table;
    std::string_view column;
    // The window's text box (or option group, or grid column) that holds it.
    std::string_view control;
    // The tab (0 to 3) and the caption of the frame around the field, empty for a field on the tab itself.
    int tab;
    std::string_view frame;
    // The field's caption: its label with the symbol's index, without the unit.
    std::string_view caption;
};

class InputFieldNames {
public:
    // Every labelled input of E2 to E5.
    static std::span<const InputFieldLabel> labels();
    // The caption of tab 0 to 3 in the language SPRACHE (platform/Language.h).
    static std::string_view tabCaption(int tab, int SPRACHE);
    // The label of `column` of `table`; nullptr for a column the window does not show.
    static const InputFieldLabel* find(std::string_view table, std::string_view column);
    // "„φ“ (Allgemeine Daten › Bodenkennwerte)": the field's quoted caption with its tab and frame. A column
    // the window does not show keeps its name. For a grid column (E5), `row` is the grid's row number (Lfd.
    // Nr.).
    static std::string name(std::string_view table, std::string_view column, int SPRACHE, int row = -1);
};

} // namespace calc

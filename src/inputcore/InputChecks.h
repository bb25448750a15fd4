#pragma once

#include "inputcore/PRUEFEN.h"

#include <optional>
#include <string>
#include <vector>

namespace inputcore {

// What the input window's checks read and write of the window: text boxes by control name and the cells of
// the substructure grid (row 0 the header, columns 0 KZ, 1 ANI, 2 DEL, 3 I9, 4 I7).
class CheckedWindow {
public:
    virtual ~CheckedWindow() = default;
    virtual std::string text(const std::string& control) const = 0;
    virtual void setText(const std::string& control, const std::string& text) = 0;
    virtual int gridRows() const = 0;
    virtual std::string cell(int row, int column) const = 0;
};

// A field with a bound check: its control, the title of its messages, its inclusive bounds and whether the
// value must be whole.
struct FieldCheck {
    const char* control;
    const char* title;
    float minimum;
    float maximum;
    bool whole;
};

// The text boxes the window checks when the focus leaves them, the name field first (it has no bounds).
const std::vector<FieldCheck>& checkedFields();
bool isCheckedField(const std::string& control);

// The checked text boxes a store writes, in the order of the window's tabs: the name, the friction angle,
// alpha, beta, the fan subdivisions and the wall friction angle, and with a coefficient method (BVERF 1 or
// 2) the friction-angle series and the series of the varied angle (`varied` 0 alpha, 1 beta, 2 delta; -1
// none).
std::vector<std::string> storedCheckedFields(bool coefficients, int varied);

// When a check runs: as the focus leaves the field (a passed check then writes the derived fields), or
// once more before a store (nothing is written).
enum class CheckMoment { Leaving, Storing };

// The validate handler of a checked text box: true to cancel the focus change (the value is refused, after
// its message). Derived fields are written after a passed check on leaving: txtDE1R from beta, txtDE2R and
// txtAD from a friction angle "0", txtAD from a wall friction angle "0". A relational rule whose partner is
// empty, not a whole number or zero is skipped.
bool validateField(const std::string& control, CheckedWindow& window, const CheckServices& services,
                   CheckMoment moment = CheckMoment::Leaving);

// The validate handler of the grid's cell editor holding `editorText` for the cell (row, column): columns 1
// (ANI), 3 (I9) and 4 (I7) are checked, others pass.
bool validateCell(const std::string& editorText, int row, int column, CheckedWindow& window,
                  const CheckServices& services);

// A grid cell by row and column.
struct GridCell {
    int row = 0;
    int column = 0;
};

// The cell checks once more before a store, over every data row (columns ANI, I9 and I7 in this order, row
// by row): the first cell refused, after its message, or nothing.
std::optional<GridCell> refusedCell(CheckedWindow& window, const CheckServices& services);

// A text read as a whole number other than zero; nothing for an empty text, another text or zero.
std::optional<long long> wholePartner(const std::string& text, char decimalSign);

} // namespace inputcore

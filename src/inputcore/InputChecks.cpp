/*
 * Checks the input window's text boxes and grid cells and reports what it refuses in message
 * boxes. Throughout, true means refused. validateField and validateCell first test a single entry
 * with PRUEFEN and then the divisibility rules that tie it to other entries. These rules can be
 * broken from either side, so they are checked from both: NFZ against I7, and ANI - 1 against I9.
 * refusedCell applies the cell check to the whole grid.
 */
#include "inputcore/InputChecks.h"

#include "calc/LoadAngles.h"
#include "vb/VbConvert.h"
#include "vb/VbString.h"

#include <cmath>

namespace inputcore {

namespace {

constexpr const char* kNfzTitle = "Anzahl der Fächerunterteilungen";
constexpr const char* kAniTitle = "Anzahl der Berechnungspunkte am 1.Rand";
constexpr const char* kI9Title = "Koppelpunkte 1. und 3. Bereich";
constexpr const char* kI7Title = "Koppelpunkte am zentralen Fächer";
constexpr const char* kNfzMessage = "NFZ/I7 muß ein ganze Zahl ergeben!";
constexpr const char* kAniMessage = "(ANI-1)/i9 muß ein ganze Zahl ergeben!";
constexpr int kColumnANI = 1;
constexpr int kColumnI9 = 3;
constexpr int kColumnI7 = 4;

// The bounds of txtKEN are not used, because validateField handles that field before it gets to
// the number check.
const std::vector<FieldCheck> kFields = {
    {"txtKEN", "Datenfehler", 0, 0, false},
    {"txtAL", "Alpha", -180, 180, false},
    {"txtDEAL", "Delta Alpha", -25, 25, false},
    {"txtNAL", "Anzahl Schritte Delta Alpha", 0, 10, true},
    {"txtBE", "Beta", -180, 180, false},
    {"txtDEBE", "Delta Beta", -25, 25, false},
    {"txtNBE", "Anzahl der Schritte Delta Beta", 0, 10, true},
    {"txtDE2R", "Delta am 2. Rand", -90, 90, false},
    {"txtDEDE", "Delta Delta", -25, 25, false},
    {"txtNDE", "Anzahl der Schritte Delta Delta", 0, 10, true},
    {"txtPH", "Phi", 0, 90, false},
    {"txtDEPH", "Delta Phi", -25, 25, false},
    {"txtNPH", "Anzahl der Schritte Delta Phi", 0, 25, true},
    {"txtNFZ", kNfzTitle, 0, 200, true},
};

// Returns true even without dialogs, so that callers can pass the result on as their refusal; a
// missing message box does not make an entry acceptable.
bool warn(const CheckServices& services, const std::string& message, const std::string& title) {
    if (services.dialogs != nullptr) {
        services.dialogs->messageBox(message, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation,
                                     title);
    }
    return true;
}

// Whether `dividend` is refused as not a multiple of `divisor`; a rule with a partner that is no usable
// number is skipped.
bool notMultiple(const std::optional<long long>& dividend, const std::optional<long long>& divisor) {
    // NFZ 30 with I7 4 leaves 2 and is refused, while I7 5 passes. The division cannot meet a
    // zero, because wholePartner gives no value for 0.
    return dividend && divisor && *dividend % *divisor != 0;
}

// The NFZ rule from the fan subdivisions' side: one box per grid row whose I7 does not divide NFZ.
bool checkNfzRows(const std::string& nfzText, const CheckedWindow& window, const CheckServices& services) {
    const char sign = services.decimalSign;
    bool cancel = false;
    const std::optional<long long> nfz = wholePartner(nfzText, sign);
    // Row 0 is the header. The loop does not stop at the first conflict, so the user learns of
    // each row that clashes.
    for (int row = 1; row < window.gridRows(); ++row) {
        if (notMultiple(nfz, wholePartner(window.cell(row, kColumnI7), sign))) {
            cancel = warn(services, kNfzMessage, kNfzTitle);
        }
    }
    return cancel;
}

// ANI - 1 as the dividend of the I9 rule; nothing when ANI is empty, not a whole number or zero.
std::optional<long long> aniLessOne(const std::string& text, char sign) {
    const std::optional<long long> ani = wholePartner(text, sign);
    // The 1 is taken off only after the zero test, so ANI 1 gives a dividend of 0, which is a
    // multiple of any I9.
    return ani ? std::optional<long long>{*ani - 1} : std::nullopt;
}

} // namespace

const std::vector<FieldCheck>& checkedFields() {
    return kFields;
}

bool isCheckedField(const std::string& control) {
    for (const FieldCheck& field : kFields) {
        if (control == field.control) {
            return true;
        }
    }
    return false;
}

// Reads a number for the divisibility rules. Empty, non-numeric, fractional and zero texts give
// nothing, which makes the rule skip instead of refusing; reporting a bad entry is left to that
// entry's own range check.
std::optional<long long> wholePartner(const std::string& text, char decimalSign) {
    const std::string trimmed = vb::Trim(text);
    if (trimmed.empty() || !vb::IsNumeric(trimmed, decimalSign)) {
        return std::nullopt;
    }
    const vb::Expected<double> value = vb::CDbl(trimmed, decimalSign);
    // The limit of 1e15 keeps the cast within long long and within the range where a double still
    // holds whole numbers exactly.
    if (!value || *value != std::trunc(*value) || *value == 0 || std::fabs(*value) > 1e15) {
        return std::nullopt;
    }
    return static_cast<long long>(*value);
}

// Lists the fields to check for a given method and varied angle. With coefficients and varied 1
// these are txtKEN, txtPH, txtDEPH, txtNPH, txtAL, txtBE, txtDEBE, txtNBE, txtNFZ and txtDE2R;
// without coefficients no step or count field is included.
std::vector<std::string> storedCheckedFields(bool coefficients, int varied) {
    const auto series = [&](int angle, const char* step, const char* count) {
        // Only the varied angle contributes its step and count; the others add an empty list, so
        // the fixed order of the fields is kept.
        return coefficients && varied == angle ? std::vector<std::string>{step, count}
                                               : std::vector<std::string>{};
    };
    std::vector<std::string> fields = {"txtKEN", "txtPH"};
    const auto add = [&fields](const std::vector<std::string>& more) {
        fields.insert(fields.end(), more.begin(), more.end());
    };
    if (coefficients) {
        add({"txtDEPH", "txtNPH"});
    }
    add({"txtAL"});
    add(series(0, "txtDEAL", "txtNAL"));
    add({"txtBE"});
    add(series(1, "txtDEBE", "txtNBE"));
    add({"txtNFZ", "txtDE2R"});
    add(series(2, "txtDEDE", "txtNDE"));
    return fields;
}

// Returns true when the entry is refused. A control that is not in kFields is accepted unchecked.
// Once accepted, some fields also set others that depend on them, but not while storing.
bool validateField(const std::string& control, CheckedWindow& window, const CheckServices& services,
                   CheckMoment moment) {
    const FieldCheck* found = nullptr;
    for (const FieldCheck& field : kFields) {
        if (control == field.control) {
            found = &field;
        }
    }
    if (found == nullptr) {
        return false;
    }
    std::string text = window.text(control);
    if (control == "txtKEN") {
        // A name of nothing but blanks counts as missing.
        if (!vb::Trim(text).empty()) {
            return false;
        }
        const bool english = platform::isEnglish(services.SPRACHE);
        return warn(services, english ? "File name is missing!" : "Datensatzkennzeichnung fehlt!",
                    english ? "Data error" : "Datenfehler");
    }
    if (!PRUEFEN(text, found->minimum, found->maximum, found->whole, false, found->title, services)) {
        return true;
    }
    const char sign = services.decimalSign;
    if (control == "txtNFZ") {
        return checkNfzRows(text, window, services);
    }
    // The NFZ rule above applies at both moments. The updates below are skipped when storing, so
    // that a check at that point does not overwrite what the window holds.
    if (moment == CheckMoment::Storing) {
        return false;
    }
    if (control == "txtBE") {
        // An emptied beta leaves the angle of boundary 1 as it is.
        const vb::Expected<double> beta = vb::CDbl(text, sign);
        if (beta) {
            window.setText("txtDE1R", vb::CStr(calc::verticalSurchargeDE1R(*beta), sign));
        }
    } else if (control == "txtPH" && text == "0") {
        // Sets both dependents itself, because the branch for txtDE2R runs only when that field is
        // the one being checked.
        window.setText("txtDE2R", "0");
        window.setText("txtAD", "0");
    } else if (control == "txtDE2R" && text == "0") {
        window.setText("txtAD", "0");
    }
    return false;
}

// Takes the entry from the editor and its partner from the window, so a new value is judged before
// it has to be in the grid. Columns without a rule are accepted.
bool validateCell(const std::string& editorText, int row, int column, CheckedWindow& window,
                  const CheckServices& services) {
    const char sign = services.decimalSign;
    std::string text = editorText;
    switch (column) {
    case kColumnANI:
        if (!PRUEFEN(text, 2, 60, true, false, kAniTitle, services)) {
            return true;
        }
        // With I9 5, ANI 21 passes because 20 is a multiple of 5; ANI 20 leaves 19 and is refused.
        // The && shows the message only when the rule is broken.
        return notMultiple(aniLessOne(text, sign), wholePartner(window.cell(row, kColumnI9), sign)) &&
               warn(services, kAniMessage, kAniTitle);
    case kColumnI9:
        if (!PRUEFEN(text, 1, 60, true, false, kI9Title, services)) {
            return true;
        }
        // The same rule from the I9 side: the edited text is now the divisor, and the title names
        // this column instead.
        return notMultiple(aniLessOne(window.cell(row, kColumnANI), sign), wholePartner(text, sign)) &&
               warn(services, kAniMessage, kI9Title);
    case kColumnI7:
        if (!PRUEFEN(text, 1, 60, true, false, kI7Title, services)) {
            return true;
        }
        return notMultiple(wholePartner(window.text("txtNFZ"), sign), wholePartner(text, sign)) &&
               warn(services, kNfzMessage, kI7Title);
    default:
        return false;
    }
}

// Goes through the data rows from the top and stops at the first refused cell, so at most one cell
// is reported. validateCell has already shown the message by then; the returned position tells the
// caller where it is.
std::optional<GridCell> refusedCell(CheckedWindow& window, const CheckServices& services) {
    for (int row = 1; row < window.gridRows(); ++row) {
        for (const int column : {kColumnANI, kColumnI9, kColumnI7}) {
            if (validateCell(window.cell(row, column), row, column, window, services)) {
                return GridCell{row, column};
            }
        }
    }
    return std::nullopt;
}

} // namespace inputcore

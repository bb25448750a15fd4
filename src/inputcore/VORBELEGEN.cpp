/*
 * Works out default and proposed entries for an input window from a snapshot of its state, without
 * touching the window. The functions return lists of control changes, empty when nothing is to be
 * done, which the caller applies. VORBELEGEN fills fields that hold no number on the shown tab,
 * while the proposal functions follow other fields as long as the user has not typed a value of
 * his own. That is recognised by comparing the present text with the text last proposed.
 */
#include "inputcore/VORBELEGEN.h"

#include "calc/LoadAngles.h"
#include "vb/VbConvert.h"
#include "vb/VbMath.h"

#include <cstddef>
#include <string>

namespace inputcore {

namespace {

// Column 0 has no constant here because no default is written to it.
constexpr int kANI = 1;
constexpr int kDEL = 2;
constexpr int kI9 = 3;
constexpr int kI7 = 4;
// The optPTYP index of the bearing capacity.
constexpr int kBearingCapacity = 2;

// A row with too few cells reads as empty text and so gets its defaults. The static string keeps
// the returned reference valid after the call.
const std::string& cellText(const std::vector<std::string>& row, int column) {
    static const std::string empty;
    return static_cast<std::size_t>(column) < row.size() ? row[static_cast<std::size_t>(column)] : empty;
}

} // namespace

std::vector<ControlChange> ALProposal(int PTYPIndex, const std::string& txtAL, char decimalSign) {
    const vb::Expected<double> alpha = vb::CDbl(txtAL, decimalSign);
    // Both the numeric test and the conversion must succeed; alpha is read only behind this flag.
    const bool number = vb::IsNumeric(txtAL, decimalSign) && alpha.ok();
    // A text without a number counts like 0 here: an empty field and "0" both become -90, while
    // "15" stays.
    if (PTYPIndex == 2 && (!number || *alpha == 0)) {
        return {ControlChange::setText("txtAL", "-90")};
    }
    if ((PTYPIndex == 0 || PTYPIndex == 1) && number && *alpha == -90) {
        return {ControlChange::setText("txtAL", "0")};
    }
    return {};
}

std::vector<ControlChange> DE1RDefault(const InputViewState& state, char decimalSign) {
    // Any number already entered for δ1 wins, whatever β is.
    if (vb::IsNumeric(state.txtDE1R, decimalSign)) {
        return {};
    }
    const vb::Expected<double> beta = vb::CDbl(state.txtBE, decimalSign);
    if (!vb::IsNumeric(state.txtBE, decimalSign) || !beta) {
        return {};
    }
    // With β = 10 the field receives -80.
    return {ControlChange::setText("txtDE1R", vb::CStr(calc::verticalSurchargeDE1R(*beta), decimalSign))};
}

std::string DE2RProposal(const InputViewState& state, char decimalSign) {
    // Without a selected type the index counts as 0; the calculation numbers the types from 1,
    // hence the added one.
    const int index = state.PTYP.value_or(0);
    return vb::CStr(calc::usualDE2R(static_cast<std::int16_t>(index + 1)), decimalSign);
}

std::vector<ControlChange> DE2RDefault(const InputViewState& state, const std::string& proposed,
                                       char decimalSign) {
    // An empty field is filled even if the last proposal was another text; any other text
    // differing from the proposal is the user's and stays.
    if (!state.PTYP || (state.txtDE2R != proposed && !state.txtDE2R.empty())) {
        return {};
    }
    const std::string proposal = DE2RProposal(state, decimalSign);
    // Returning no change for an equal text avoids writing the field again.
    if (proposal == state.txtDE2R) {
        return {};
    }
    return {ControlChange::setText("txtDE2R", proposal)};
}

std::optional<std::string> ADProposal(const InputViewState& state, char decimalSign) {
    // A footing's δ2 is its load's inclination, no wall friction: an adhesion would lean the limit load
    // further than the load entered.
    if (state.PTYP == kBearingCapacity) {
        return "0";
    }
    const auto number = [decimalSign](const std::string& text) -> std::optional<double> {
        const vb::Expected<double> value = vb::CDbl(text, decimalSign);
        if (!vb::IsNumeric(text, decimalSign) || !value) {
            return std::nullopt;
        }
        return *value;
    };
    const auto c = number(state.txtC);
    const auto DE2R = number(state.txtDE2R);
    const auto PH = number(state.txtPH);
    // φ = 0 would make the divisor tan φ zero, so there is no proposal. Otherwise c = 10, δ2 = 20
    // and φ = 30 give 6.304.
    if (!c || !DE2R || !PH || *PH == 0) {
        return std::nullopt;
    }
    // Written without a sign of its own where it rounds to 0.
    const double AD = vb::Round(calc::correspondingAD(*c, *DE2R, *PH), 3) + 0.0;
    return vb::CStr(AD, decimalSign);
}

std::vector<ControlChange> ADDefault(const InputViewState& state, const std::string& proposed,
                                     char decimalSign) {
    // Compared as text, not as a number: "6.30" no longer counts as the proposal "6.3" and is
    // kept.
    if (state.txtAD != proposed && !state.txtAD.empty()) {
        return {};
    }
    const auto proposal = ADProposal(state, decimalSign);
    if (!proposal || *proposal == state.txtAD) {
        return {};
    }
    return {ControlChange::setText("txtAD", *proposal)};
}

std::vector<ControlChange> VORBELEGEN(const InputViewState& state, char decimalSign) {
    // δ1 comes first and on whatever tab is shown; the changes below depend on the tab.
    std::vector<ControlChange> changes = DE1RDefault(state, decimalSign);
    const auto isNumber = [decimalSign](const std::string& text) { return vb::IsNumeric(text, decimalSign); };
    if (state.tab == 0) {
        // Without a selected method there is no telling which default applies, so the field stays
        // as it is.
        if (!isNumber(state.txtC) && state.BVERF.has_value()) {
            changes.push_back(ControlChange::setText("txtC", *state.BVERF == 0 ? "0" : "1"));
        }
        // With method 0 or none selected the frame's visibility is left alone.
        if (state.BVERF == 1) {
            changes.push_back(ControlChange::visible("fraREITER3(2)", false));
        } else if (state.BVERF == 2) {
            changes.push_back(ControlChange::visible("fraREITER3(2)", true));
        }
    } else if (state.tab == 1) {
        if (!isNumber(state.txtNFZ)) {
            changes.push_back(ControlChange::setText("txtNFZ", "0"));
        }
        const bool oneRow = state.rows.size() == 1;
        // With a decimal comma this is "0,1".
        const std::string stepDefault = std::string("0") + decimalSign + "1";
        for (std::size_t i = 0; i < state.rows.size(); ++i) {
            const auto& cells = state.rows[i];
            // Grid row 0 is the header, so the first data row is grid row 1.
            const int row = static_cast<int>(i) + 1;
            if (!isNumber(cellText(cells, kANI))) {
                changes.push_back(ControlChange::cell(row, kANI, "31"));
            }
            if (!isNumber(cellText(cells, kDEL))) {
                changes.push_back(ControlChange::cell(row, kDEL, stepDefault));
            }
            for (const int column : {kI9, kI7}) {
                // A single row has its coupling values overwritten even where they hold numbers;
                // with several rows only cells without a number are filled.
                if (oneRow) {
                    changes.push_back(ControlChange::cell(row, column, "1"));
                } else if (!isNumber(cellText(cells, column))) {
                    changes.push_back(ControlChange::cell(row, column, "3"));
                }
            }
        }
    }
    return changes;
}

} // namespace inputcore

/*
 * Carries single values between form controls and one table column. The DFT methods wrap one
 * control property in a Variant and hand it to scalarWrite; the DTF methods go through toControl,
 * which reads with scalarRead, converts with a JetConvert function and runs a small lambda that
 * sets the property. Writes answer with a bool, while reads answer with an Outcome that can also
 * carry an error. Several methods only forward to another one, so a change in the target changes
 * both names.
 */
#include "data/clsDATEN.h"

#include "data/CheckControl.h"
#include "data/ComboControl.h"
#include "data/JetConvert.h"
#include "data/LabelControl.h"
#include "data/ListControl.h"
#include "data/OptionControl.h"
#include "data/TextControl.h"

namespace data {

namespace {

// The runtime's answer to a property value a control does not accept.
vb::Error invalidPropertyValue() {
    // The error is returned as a value, not thrown, so it travels through toControl to the caller
    // as an Outcome. It serves the range checks for check boxes and for list positions.
    return vb::Error{380, "Unzulässiger Eigenschaftswert"};
}

} // namespace

// Control to table: the property's value, with its type, through the write engine.
bool clsDATEN::DFTC(const std::string& SPV, const CheckControl& chkX, const Keys& keys) {
    return scalarWrite(SPV, Variant(chkX.Value()), keys);
}
bool clsDATEN::DFTCV(const std::string& SPV, const CheckControl& chkX, const Keys& keys) {
    return DFTC(SPV, chkX, keys);
}
bool clsDATEN::DFTCC(const std::string& SPV, const CheckControl& chkX, const Keys& keys) {
    return scalarWrite(SPV, Variant(chkX.Caption()), keys);
}
bool clsDATEN::DFTI(const std::string& SPV, const ListControl& lstX, const Keys& keys) {
    // Read without testing for a selection: no selected entry gives the empty text.
    return scalarWrite(SPV, Variant(lstX.List(lstX.ListIndex())), keys);
}
bool clsDATEN::DFTIS(const std::string& SPV, const ListControl& lstX, const Keys& keys) {
    return DFTI(SPV, lstX, keys);
}
bool clsDATEN::DFTIL(const std::string& SPV, const ListControl& lstX, const Keys& keys) {
    // Stores the position, not the entry's text, so the number only makes sense while the list
    // keeps the same entries in the same order. DTFIL reads it back.
    return scalarWrite(SPV, Variant(lstX.ListIndex()), keys);
}
bool clsDATEN::DFTL(const std::string& SPV, const LabelControl& lblX, const Keys& keys) {
    return scalarWrite(SPV, Variant(lblX.Caption()), keys);
}
bool clsDATEN::DFTLC(const std::string& SPV, const LabelControl& lblX, const Keys& keys) {
    return DFTL(SPV, lblX, keys);
}
bool clsDATEN::DFTLI(const std::string& SPV, const LabelControl& lblX, const Keys& keys) {
    return scalarWrite(SPV, Variant(lblX.Index()), keys);
}
bool clsDATEN::DFTM(const std::string& SPV, const ComboControl& cboX, const Keys& keys) {
    // Takes whatever stands in the text part, even when it matches no entry of the list. DFTMS is
    // the variant that stores the selected entry instead.
    return scalarWrite(SPV, Variant(cboX.Text()), keys);
}
bool clsDATEN::DFTMT(const std::string& SPV, const ComboControl& cboX, const Keys& keys) {
    return DFTM(SPV, cboX, keys);
}
bool clsDATEN::DFTML(const std::string& SPV, const ComboControl& cboX, const Keys& keys) {
    return scalarWrite(SPV, Variant(cboX.ListIndex()), keys);
}
bool clsDATEN::DFTMS(const std::string& SPV, const ComboControl& cboX, const Keys& keys) {
    // The position is read once and tested before List is asked. With position 0 the first entry's
    // text is written; with -1, no selection, an empty Variant goes to scalarWrite instead of a
    // text. DFTI makes no such distinction.
    const std::int16_t index = cboX.ListIndex();
    return scalarWrite(SPV, index >= 0 ? Variant(cboX.List(index)) : Variant(), keys);
}
bool clsDATEN::DFTO(const std::string& SPV, const OptionControl& optX, const Keys& keys) {
    return scalarWrite(SPV, Variant(optX.Value()), keys);
}
bool clsDATEN::DFTOV(const std::string& SPV, const OptionControl& optX, const Keys& keys) {
    return DFTO(SPV, optX, keys);
}
bool clsDATEN::DFTOC(const std::string& SPV, const OptionControl& optX, const Keys& keys) {
    return scalarWrite(SPV, Variant(optX.Caption()), keys);
}
bool clsDATEN::DFTT(const std::string& SPV, const TextControl& txtX, const Keys& keys) {
    return scalarWrite(SPV, Variant(txtX.Text()), keys);
}
bool clsDATEN::DFTTT(const std::string& SPV, const TextControl& txtX, const Keys& keys) {
    return DFTT(SPV, txtX, keys);
}

// Table to control: read the first row, convert, hand the value to the control. A conversion or a property
// value the control refuses goes to the caller; the control is then unchanged.
template <class Convert, class Apply>
Outcome clsDATEN::toControl(const std::string& SPV, const Keys& keys, Convert convert, Apply apply) {
    // No element means there is nothing to show: the answer is false, and neither convert nor
    // apply runs, so the control keeps its present value.
    const auto element = scalarRead(SPV, keys);
    if (!element) {
        return false;
    }
    // The conversion comes before any access to the control. Its error is passed on as it is,
    // which lets a caller tell a value of the wrong kind (an error) from no value at all (false).
    auto converted = convert(*element, m_run.DEZIMALPUNKT);
    if (!converted) {
        return converted.error();
    }
    // Lambdas that merely set a property return nothing, and for them reaching this point counts
    // as success. Lambdas that may refuse a value return an Outcome of their own, which is passed
    // on unchanged. The decltype only inspects the type, so apply still runs just once.
    if constexpr (std::is_void_v<decltype(apply(*converted))>) {
        apply(*converted);
        return true;
    } else {
        return apply(*converted);
    }
}

Outcome clsDATEN::DTFC(const std::string& SPV, CheckControl& chkX, const Keys& keys) {
    return toControl(SPV, keys, JetConvert::toInteger, [&](std::int16_t value) -> Outcome {
        // A check box knows three states, 0, 1 and 2. A stored 3 or -1 gives error 380, and the
        // test stands before the setter so that the box keeps its state.
        if (value < 0 || value > 2) {
            return invalidPropertyValue();
        }
        chkX.Value(value);
        return true;
    });
}
Outcome clsDATEN::DTFCV(const std::string& SPV, CheckControl& chkX, const Keys& keys) {
    return DTFC(SPV, chkX, keys);
}
Outcome clsDATEN::DTFCC(const std::string& SPV, CheckControl& chkX, const Keys& keys) {
    return toControl(SPV, keys, JetConvert::toText, [&](const std::string& text) { chkX.Caption(text); });
}
Outcome clsDATEN::DTFI(const std::string& SPV, ListControl& lstX, const Keys& keys) {
    // Adds the value as a further entry and leaves the existing ones in place, so calling this
    // twice puts the same text in the list twice.
    return toControl(SPV, keys, JetConvert::toText, [&](const std::string& text) { lstX.AddItem(text); });
}
Outcome clsDATEN::DTFIS(const std::string& SPV, ListControl& lstX, const Keys& keys) {
    return DTFI(SPV, lstX, keys);
}

namespace {

// Sets a list's selected entry from a stored position; an empty list is left alone.
Outcome selectEntry(ListControl& list, std::int16_t index) {
    // This test must come before the range check: a stored position 3 on a list not yet filled
    // counts as success, not as error 380. Fill the list first if the position is to take effect.
    if (list.ListCount() <= 0) {
        return true;
    }
    // With three entries, -1 to 2 are accepted, where -1 stands for no selection; 3 or -2 is
    // refused and the current selection stays.
    if (index < -1 || index >= list.ListCount()) {
        return invalidPropertyValue();
    }
    list.ListIndex(index);
    return true;
}

} // namespace

Outcome clsDATEN::DTFIL(const std::string& SPV, ListControl& lstX, const Keys& keys) {
    return toControl(SPV, keys, JetConvert::toInteger,
                     [&](std::int16_t index) { return selectEntry(lstX, index); });
}
Outcome clsDATEN::DTFL(const std::string& SPV, LabelControl& lblX, const Keys& keys) {
    return toControl(SPV, keys, JetConvert::toText, [&](const std::string& text) { lblX.Caption(text); });
}
Outcome clsDATEN::DTFLC(const std::string& SPV, LabelControl& lblX, const Keys& keys) {
    return DTFL(SPV, lblX, keys);
}
Outcome clsDATEN::DTFM(const std::string& SPV, ComboControl& cboX, const Keys& keys) {
    return toControl(SPV, keys, JetConvert::toText, [&](const std::string& text) { cboX.Text(text); });
}
Outcome clsDATEN::DTFML(const std::string& SPV, ComboControl& cboX, const Keys& keys) {
    // The combo box is passed as a ListControl, so the same rules for empty lists and positions
    // out of range hold as in DTFIL.
    return toControl(SPV, keys, JetConvert::toInteger,
                     [&](std::int16_t index) { return selectEntry(cboX, index); });
}
Outcome clsDATEN::DTFMS(const std::string& SPV, ComboControl& cboX, const Keys& keys) {
    // Adds one entry from the single value read, without changing the text part here. DTFMM fills
    // the list from all selected rows.
    return toControl(SPV, keys, JetConvert::toText, [&](const std::string& text) { cboX.AddItem(text); });
}
Outcome clsDATEN::DTFMT(const std::string& SPV, ComboControl& cboX, const Keys& keys) {
    return toControl(SPV, keys, JetConvert::toText, [&](const std::string& text) -> Outcome {
        // Other styles take the text directly, whether or not the list holds it. DTFM does this
        // without looking at the style.
        if (cboX.Style() != ComboControl::kDropDownList) {
            cboX.Text(text);
            return true;
        }
        // A drop-down list selects the first equal entry; without one the selection stays.
        for (std::int16_t i = 0; i < cboX.ListCount(); ++i) {
            if (cboX.List(i) == text) {
                // The break keeps the first match when entries repeat: for the entries A, B, B and
                // the stored text B, position 1 is selected, not 2.
                cboX.ListIndex(i);
                break;
            }
        }
        // True is returned even when no entry matched, so the result alone does not tell the
        // caller that the selection was changed.
        return true;
    });
}
Outcome clsDATEN::DTFO(const std::string& SPV, OptionControl& optX, const Keys& keys) {
    // No range check is needed as in DTFC, because toBoolean already reduces the value to true or
    // false.
    return toControl(SPV, keys, JetConvert::toBoolean, [&](bool value) { optX.Value(value); });
}
Outcome clsDATEN::DTFOV(const std::string& SPV, OptionControl& optX, const Keys& keys) {
    return DTFO(SPV, optX, keys);
}
Outcome clsDATEN::DTFOC(const std::string& SPV, OptionControl& optX, const Keys& keys) {
    return toControl(SPV, keys, JetConvert::toText, [&](const std::string& text) { optX.Caption(text); });
}
Outcome clsDATEN::DTFT(const std::string& SPV, TextControl& txtX, const Keys& keys) {
    return toControl(SPV, keys, JetConvert::toText, [&](const std::string& text) { txtX.Text(text); });
}
Outcome clsDATEN::DTFTT(const std::string& SPV, TextControl& txtX, const Keys& keys) {
    return DTFT(SPV, txtX, keys);
}

} // namespace data

/*
 * Gives the settings dialogs their common load and OK handling and their conversions between
 * numbers and text. Each showing and each OK makes a new StepRunner and hands it to the derived
 * dialog's load or store, so a Cancel does not carry over to the next try. One decimal sign, fixed
 * at construction, serves both writing and reading, which lets list entries written by fillList be
 * read back and matched by value.
 */
#include "layout/PictureSettingsDialog.h"

#include "data/ComboControl.h"
#include "data/TextControl.h"
#include "vb/DecimalSign.h"
#include "vb/VbConvert.h"
#include "vb/VbError.h"

namespace layout {

namespace {

// The runtime's "invalid property value".
constexpr int kInvalidPropertyValue = 380;

} // namespace

const std::vector<std::string>& PictureSettingsDialog::marginToolTips() {
    static const std::vector<std::string> tips = {"Rand links", "Rand rechts", "Rand oben", "Rand unten"};
    return tips;
}

PictureSettingsDialog::PictureSettingsDialog(platform::Dialogs& dialogs, std::string title,
                                             std::string DEZIMALPUNKT)
    : m_dialogs(dialogs), m_title(std::move(title)), m_decimalSign(vb::decimalSignOf(DEZIMALPUNKT)) {}

void PictureSettingsDialog::Form_Load() {
    StepRunner steps(m_dialogs, m_title);
    load(steps);
}

bool PictureSettingsDialog::cmdOK_Click() {
    StepRunner steps(m_dialogs, m_title);
    store(steps);
    return !steps.left();
}

std::string PictureSettingsDialog::numberText(double value) const {
    return vb::CStr(value, m_decimalSign);
}

vb::Expected<double> PictureSettingsDialog::number(const data::TextControl& box) const {
    return vb::CDbl(box.Text(), m_decimalSign);
}

void PictureSettingsDialog::fillList(data::ComboControl& list, const std::vector<double>& values) const {
    for (const double v : values) {
        list.AddItem(numberText(v));
    }
}

// Compares numbers, not texts: with a decimal comma, the entry "0,50" matches 0.5. An entry that
// is not a number is skipped and raises no error.
vb::Status PictureSettingsDialog::selectValue(data::ComboControl& list, double value) const {
    for (std::int16_t i = 0; i < list.ListCount(); ++i) {
        const auto entry = vb::CDbl(list.List(i), m_decimalSign);
        if (entry && *entry == value) {
            list.ListIndex(i);
            return {};
        }
    }
    return vb::Error{kInvalidPropertyValue, "Unzulässiger Eigenschaftswert"};
}

vb::Expected<float> PictureSettingsDialog::single(const std::string& text) const {
    return vb::CSng(text, m_decimalSign);
}

// Both sides are compared as Single because the ranges are stored that way; a Double comparison
// could miss a value such as 0.1. The length is worked out from the stored ends: XMIN -5 and XMAX
// 15 select 20. Unlike selectValue, a missing match is no error.
void PictureSettingsDialog::selectRanges(const RangeLists& lists, const AxisRanges& ranges) const {
    const auto select = [&](data::ComboControl& list, float value) {
        for (std::int16_t i = 0; i < list.ListCount(); ++i) {
            const auto entry = single(list.List(i));
            if (entry && *entry == value) {
                list.ListIndex(i);
                return;
            }
        }
    };
    select(lists.cboXDIFF, ranges.XMAX - ranges.XMIN);
    select(lists.cboXMIN, ranges.XMIN);
    select(lists.cboYDIFF, ranges.YMAX - ranges.YMIN);
    select(lists.cboYMIN, ranges.YMIN);
}

void PictureSettingsDialog::readRanges(StepRunner& steps, const RangeLists& lists, AxisRanges& ranges) const {
    const auto read = [&](const data::ComboControl& list, const float* start, float& target) {
        steps([&]() -> vb::Status {
            const auto v = single(list.Text());
            if (!v) {
                return v.error();
            }
            target = *v + (start != nullptr ? *start : 0.0F);
            return {};
        });
    };
    // The starts come first because the lengths are added to them through the pointers: a start of
    // -5 and a length of 20 give an XMAX of 15. If the step for XMIN fails and the run goes on,
    // XMAX is built on the XMIN held before.
    read(lists.cboXMIN, nullptr, ranges.XMIN);
    read(lists.cboYMIN, nullptr, ranges.YMIN);
    read(lists.cboXDIFF, &ranges.XMIN, ranges.XMAX);
    read(lists.cboYDIFF, &ranges.YMIN, ranges.YMAX);
}

} // namespace layout

#pragma once

#include "layout/StepRunner.h"
#include "vb/Expected.h"
#include "vb/Status.h"

#include <string>
#include <vector>

namespace data {
class ComboControl;
class TextControl;
} // namespace data
namespace platform {
class Dialogs;
}

namespace layout {

// The Qt-free frame shared by the picture settings dialogs (slip-line field, force polygon, influence
// chart): a fresh load at every showing, OK's steps under the dialog's error box (OK goes on with the next
// step, Cancel leaves OK with the dialog open), numbers shown and read with the run's decimal sign, and
// drop-down lists filled from value tables and selected by value. Each dialog derives its load and its OK
// from it, against the control interfaces; its Qt form only shows the controls.
class PictureSettingsDialog {
public:
    // The tool tips of the labels of the four margin rows, in the order left, right, top, bottom.
    static const std::vector<std::string>& marginToolTips();

    PictureSettingsDialog(platform::Dialogs& dialogs, std::string title, std::string DEZIMALPUNKT);
    virtual ~PictureSettingsDialog() = default;
    PictureSettingsDialog(const PictureSettingsDialog&) = delete;
    PictureSettingsDialog& operator=(const PictureSettingsDialog&) = delete;

    const std::string& title() const { return m_title; }
    platform::Dialogs& dialogs() const { return m_dialogs; }

    // Load, at every showing: the dialog's own steps under its box.
    void Form_Load();
    // OK: the dialog's own steps under its box; true when they ran to the end (the dialog then closes).
    bool cmdOK_Click();

    // A number as the dialog shows it: the general number form with the run's decimal sign.
    std::string numberText(double value) const;
    // The number in a text box, read with the run's decimal sign; another text is a type mismatch (13).
    vb::Expected<double> number(const data::TextControl& box) const;
    // Replaces nothing: adds one entry per value, in order, as numberText shows it.
    void fillList(data::ComboControl& list, const std::vector<double>& values) const;
    // Selects the first entry whose number equals `value`; invalid property value (380) when none does, the
    // selection unchanged.
    vb::Status selectValue(data::ComboControl& list, double value) const;
    // A text as a Single, read with the run's decimal sign; an empty or other text is a type mismatch (13).
    vb::Expected<float> single(const std::string& text) const;

    // The four drop-down lists of the axis ranges: start and length of x, then of y.
    struct RangeLists {
        data::ComboControl& cboXMIN;
        data::ComboControl& cboXDIFF;
        data::ComboControl& cboYMIN;
        data::ComboControl& cboYDIFF;
    };
    // Axis ranges as stored in a drawing-object row.
    struct AxisRanges {
        float XMIN = 0;
        float XMAX = 0;
        float YMIN = 0;
        float YMAX = 0;
    };
    // Selects in each list the first entry equal (as a Single, exactly) to the stored value, in the order
    // x length (XMAX - XMIN), x start, y length, y start; a list without an equal entry keeps no selection.
    void selectRanges(const RangeLists& lists, const AxisRanges& ranges) const;
    // OK's conversions of the lists' texts, each a step of its own: XMIN, YMIN, then XMAX and YMAX as length
    // plus the start just read. The step of an empty list fails and leaves its value as loaded.
    void readRanges(StepRunner& steps, const RangeLists& lists, AxisRanges& ranges) const;

protected:
    virtual void load(StepRunner& steps) = 0;
    virtual void store(StepRunner& steps) = 0;

private:
    platform::Dialogs& m_dialogs;
    std::string m_title;
    char m_decimalSign;
};

} // namespace layout

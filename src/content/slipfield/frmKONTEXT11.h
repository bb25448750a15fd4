#pragma once

#include "layout/PictureSettingsDialog.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace data {
class CheckControl;
struct DataContext;
class clsDATEN;
} // namespace data

namespace content::slipfield {

// The settings dialog of the slip-line field picture (page 1): scales per 10 mm, margins, axis ranges from
// the four drop-down lists, and the eleven element switches. Each showing loads row 11 of G0, the A1 row and
// DK of A5 afresh; OK stores them back and redraws the picture and its legend on the screen. With DK the
// switches BOA3, BOA4, BOA7, BOA8 and BOA11 are neither loaded nor stored (their boxes are hidden); BOA10 is
// hidden but loaded and stored.
class frmKONTEXT11 : public layout::PictureSettingsDialog {
public:
    // The controls the form shows, by their names.
    struct Controls {
        data::TextControl& txtMX;
        data::TextControl& txtMSP;
        data::TextControl& txtMK;
        data::TextControl& txtRL;
        data::TextControl& txtRR;
        data::TextControl& txtRO;
        data::TextControl& txtRU;
        data::ComboControl& cboXMIN;
        data::ComboControl& cboXDIFF;
        data::ComboControl& cboYMIN;
        data::ComboControl& cboYDIFF;
        std::array<data::CheckControl*, 11> chkBOA; // chkBOA1 .. chkBOA11
    };

    static constexpr const char* kTitle = "Auswerten";
    static constexpr const char* kCaption = "Kontextmenü Grafik";
    // The entries of the start lists (57) and of the length lists (28).
    static const std::vector<double>& startEntries();
    static const std::vector<double>& lengthEntries();
    // Whether switch `n` (1..11) is left out (neither loaded nor stored) while DK is True.
    static bool leftOutWithDK(int n);
    // Whether the box of switch `n` is hidden while DK is True.
    static bool hiddenWithDK(int n) { return leftOutWithDK(n) || n == 10; }

    // `redraw` draws the picture and then its legend on the screen (BILD11 and BILD12 with 0, 0, 0).
    frmKONTEXT11(data::DataContext& run, platform::Dialogs& dialogs, std::string DEZIMALPUNKT,
                 Controls controls, std::function<void()> redraw);
    ~frmKONTEXT11() override;

    bool DK() const { return m_DK; }

protected:
    void load(layout::StepRunner& steps) override;
    void store(layout::StepRunner& steps) override;

private:
    RangeLists lists() const { return {m_c.cboXMIN, m_c.cboXDIFF, m_c.cboYMIN, m_c.cboYDIFF}; }
    vb::Status divide(float numerator, float& target) const;

    data::DataContext& m_run;
    Controls m_c;
    std::function<void()> m_redraw;
    std::unique_ptr<data::clsDATEN> m_G0, m_A1, m_A5;
    char m_decimalSign;
    bool m_DK = false;
    AxisRanges m_ranges;
    float m_MX = 0, m_MSP = 0, m_MK = 0;
};

} // namespace content::slipfield

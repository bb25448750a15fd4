#pragma once

#include "layout/PictureSettingsDialog.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace data {
class OptionControl;
class TextControl;
class clsDATEN;
struct DataContext;
} // namespace data

namespace content::studies {

// The Qt-free core of the influence chart's settings dialog "Kontextmenü Grafik" (page 9): while it lives
// it owns its table objects on G0 (row IDOBJEKT 93) and A1 of the current data set. Load fills the four axis
// lists with the chart's candidate ends and lengths, shows the margins as stored, selects the stored ranges
// and switches on the option of the stored factor A1.BOA12 (none for a factor outside 0 to 2). OK stores the
// margins as typed, zero scales, the ranges from the lists and the factor of the option that is on (nothing
// when none is), then redraws the chart.
class frmKONTEXT93 : public layout::PictureSettingsDialog {
public:
    static constexpr const char* kTitle = "Einflußbeiwerte";
    static constexpr const char* kCaption = "Kontextmenü Grafik";

    // The controls of the dialog; they must outlive the core.
    struct Controls {
        // Left, right, top, bottom margin.
        std::array<data::TextControl*, 4> margins;
        RangeLists lists;
        // optBOA12(0) to optBOA12(2).
        std::array<data::OptionControl*, 3> optBOA12;
    };

    // `redraw` draws the chart on the screen (BILD93 with 0, 0, 0).
    frmKONTEXT93(data::DataContext& context, platform::Dialogs& dialogs, std::string DEZIMALPUNKT,
                 Controls controls, std::function<void()> redraw);
    ~frmKONTEXT93() override;

protected:
    void load(layout::StepRunner& steps) override;
    void store(layout::StepRunner& steps) override;

private:
    data::DataContext& m_context;
    Controls m_c;
    std::function<void()> m_redraw;
    std::unique_ptr<data::clsDATEN> m_G0;
    std::unique_ptr<data::clsDATEN> m_A1;
    AxisRanges m_ranges;
};

} // namespace content::studies

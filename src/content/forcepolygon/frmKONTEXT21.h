#pragma once

#include "layout/PictureSettingsDialog.h"

#include <array>
#include <memory>
#include <string>

namespace data {
class clsDATEN;
class TextControl;
struct DataContext;
} // namespace data

namespace layout {
class PageRegistry;
}

namespace content::forcepolygon {

// The Qt-free core of the force polygon settings dialog "Kontextmenü Krafteck": while it lives it owns its
// table object on G0 (current data set, row IDOBJEKT 21). Load shows the four margins as stored and the force
// drawn on 10 mm; OK stores the margins as typed, the force scale (entry / 10) into MX and MY, and redraws
// the force polygon and its legend on page 2 when that page is loaded.
class frmKONTEXT21 : public layout::PictureSettingsDialog {
public:
    static constexpr const char* kTitle = "Kontextmenü Krafteck";

    // The text boxes of the dialog; they must outlive the core.
    struct Controls {
        data::TextControl& txtKM;
        // Left, right, top, bottom margin.
        std::array<data::TextControl*, 4> margins;
    };

    frmKONTEXT21(data::DataContext& context, platform::Dialogs& dialogs, std::string DEZIMALPUNKT,
                 layout::PageRegistry& pages, Controls controls);
    ~frmKONTEXT21() override;

    // The force on 10 mm as the dialog shows it: rounded to two decimals (halves to even), no trailing zeros.
    std::string forceText(float scale) const;

protected:
    void load(layout::StepRunner& steps) override;
    void store(layout::StepRunner& steps) override;

private:
    layout::PageRegistry& m_pages;
    Controls m_controls;
    std::unique_ptr<data::clsDATEN> m_G0;
    float m_scale = 0;
};

} // namespace content::forcepolygon

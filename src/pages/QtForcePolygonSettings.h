#pragma once

#include "pages/PictureSettingsForm.h"

#include <array>
#include <memory>

namespace content::forcepolygon {
class frmKONTEXT21;
}
namespace qtplatform {
class QtTextControl;
}
namespace runctx {
class WindowHost;
}

namespace pages {

// The force polygon settings dialog "Kontextmenü Krafteck" (frmKONTEXT21) on the settings-dialog frame: the
// force on 10 mm on "Maßstäbe", the four margins on "Bild", an empty "Elemente"; its load and OK are
// content::forcepolygon::frmKONTEXT21's. Activated on "Maßstäbe" it selects the whole force entry and gives
// it the focus.
class QtForcePolygonSettings : public PictureSettingsForm {
    Q_OBJECT
public:
    explicit QtForcePolygonSettings(runctx::WindowHost& host);
    ~QtForcePolygonSettings() override;

    QLineEdit* txtKM() const { return m_txtKM; }
    QLineEdit* margin(int which) const { return m_rows.at(static_cast<std::size_t>(which)).box; }

    // The right press on the force polygon picture: opens the dialog modally and waits.
    static void open(runctx::WindowHost& host);

protected:
    void changeEvent(QEvent* event) override;

private:
    QLineEdit* m_txtKM = nullptr;
    std::array<MarginRow, 4> m_rows{};
    std::unique_ptr<qtplatform::QtTextControl> m_km;
    std::array<std::unique_ptr<qtplatform::QtTextControl>, 4> m_margins;
    std::unique_ptr<content::forcepolygon::frmKONTEXT21> m_core;
};

} // namespace pages

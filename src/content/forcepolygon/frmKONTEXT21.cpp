/*
 * Moves the force polygon's settings between the dialog's text boxes and row 21 of G0. Loading
 * fills the margins and turns the stored scale into a force on 10 mm; storing reverses this and
 * then redraws the two pictures of page 2. Both directions run as separate steps, and m_scale
 * carries the scale from one step to the next.
 */
#include "content/forcepolygon/frmKONTEXT21.h"

#include "data/TextControl.h"
#include "data/clsDATEN.h"
#include "layout/PageForm.h"
#include "layout/PageRegistry.h"
#include "vb/VbMath.h"

namespace content::forcepolygon {

namespace {

constexpr std::int16_t kObject = 21;
const char* const kMarginColumns[] = {"RL", "RR", "RO", "RU"};

data::Keys row21() {
    return {"IDOBJEKT", kObject};
}

// A read's untrapped failure for the step's box; a refused read has shown its own message.
vb::Status failureOf(const data::Outcome& outcome) {
    if (outcome.failure()) {
        return *outcome.failure();
    }
    return {};
}

} // namespace

frmKONTEXT21::frmKONTEXT21(data::DataContext& context, platform::Dialogs& dialogs, std::string DEZIMALPUNKT,
                           layout::PageRegistry& pages, Controls controls)
    : layout::PictureSettingsDialog(dialogs, kTitle, std::move(DEZIMALPUNKT)), m_pages(pages),
      m_controls(controls), m_G0(std::make_unique<data::clsDATEN>(context)) {
    m_G0->ETABELLE("G0");
}

// Defined here because the header only declares clsDATEN, and the unique_ptr needs the full type
// to delete it.
frmKONTEXT21::~frmKONTEXT21() = default;

std::string frmKONTEXT21::forceText(float scale) const {
    // The box shows the force on 10 mm, the row holds it per mm: a scale of 5 shows as 50, and
    // store divides it by 10 again.
    const float shown = scale * 10.0F;
    return numberText(vb::Round(static_cast<double>(shown), 2));
}

void frmKONTEXT21::load(layout::StepRunner& steps) {
    for (std::size_t i = 0; i < m_controls.margins.size(); ++i) {
        steps([&] { return failureOf(m_G0->DTFT(kMarginColumns[i], *m_controls.margins[i], row21())); });
    }
    steps([&] {
        float scale = 0;
        const auto outcome = m_G0->DTVS("MX", scale, row21());
        // Without a value m_scale keeps what it had, 0 in a new dialog, and the next step shows
        // that.
        if (outcome.value()) {
            m_scale = scale;
        }
        return failureOf(outcome);
    });
    steps([&]() -> vb::Status {
        m_controls.txtKM.Text(forceText(m_scale));
        return {};
    });
}

void frmKONTEXT21::store(layout::StepRunner& steps) {
    // The entry is read first because the MX and MY steps below write m_scale; an entry that is no
    // number leaves m_scale as it was.
    steps([&]() -> vb::Status {
        const auto entry = number(m_controls.txtKM);
        if (!entry) {
            return entry.error();
        }
        m_scale = static_cast<float>(*entry) / 10.0F;
        return {};
    });
    for (std::size_t i = 0; i < m_controls.margins.size(); ++i) {
        steps([&]() -> vb::Status {
            m_G0->DFTT(kMarginColumns[i], *m_controls.margins[i], row21());
            return {};
        });
    }
    // Both axes take the same scale, so the forces keep their true directions in the picture.
    for (const char* column : {"MX", "MY"}) {
        steps([&]() -> vb::Status {
            m_G0->DVTS(column, m_scale, row21());
            return {};
        });
    }
    // BILD21 and BILD22 on the screen; they draw under their own boxes.
    if (layout::PageForm* page = m_pages.find("mdiSEITE2"); page != nullptr) {
        // The polygon goes before its legend, after the new values have been written.
        for (std::size_t picture : {std::size_t{0}, std::size_t{1}}) {
            steps.always([&] { page->BILD(picture, 0, 0, 0); });
        }
    }
}

} // namespace content::forcepolygon

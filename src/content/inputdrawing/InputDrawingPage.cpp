/*
 * Routes the page's two pictures to their drawing classes and keeps the values they share. The
 * geometry picture fills m_geometry, and the scale box then reads it together with PTYP and VAR.
 */
#include "content/inputdrawing/InputDrawingPage.h"

#include "content/inputdrawing/InputGeometryPicture.h"
#include "content/inputdrawing/InputScaleBox.h"
#include "data/clsDATEN.h"
#include "layout/PageForm.h"

namespace content::inputdrawing {

std::string InputDrawingPage::title(const layout::PageForm&, std::size_t index) const {
    return index == 0 ? "Bemessungssituation" : "Seite 1 - Maßstabsverhältnisse";
}

void InputDrawingPage::draw(layout::PageForm& page, std::size_t index, layout::PictureObject& object,
                            layout::StepRunner& steps) {
    // A picture without a drawing engine is skipped without an error.
    if (!object.GRAFIK) {
        return;
    }
    if (index == 0) {
        InputGeometryPicture(page, *object.GRAFIK, steps).draw(m_geometry);
    } else {
        InputScaleBox(page, *object.GRAFIK, steps).draw(m_geometry, m_PTYP, m_VAR);
    }
}

vb::Status InputDrawingPage::readRows(layout::PageForm& page) {
    data::clsDATEN* E2 = page.table("E2");
    // Without the table both values keep their last state, 0 at first, and the load still counts
    // as successful.
    if (E2 == nullptr) {
        return {};
    }
    for (auto [column, target] : {std::pair{"PTYP", &m_PTYP}, std::pair{"VAR", &m_VAR}}) {
        const data::Outcome read = E2->DTVI(column, *target);
        // The first failure ends the loop, so a failed PTYP leaves VAR unread.
        if (read.failure()) {
            return *read.failure();
        }
    }
    return {};
}

} // namespace content::inputdrawing

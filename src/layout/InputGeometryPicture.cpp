#include "layout/InputGeometryPicture.h"

#include "data/clsDATEN.h"
#include "drawing/clsGRAFIK.h"
#include "layout/DrawingObjectRow.h"
#include "layout/MetreAxes.h"
#include "layout/PageForm.h"
#include "layout/StepRunner.h"
#include "vb/VbConvert.h"

#include <cmath>
#include <functional>

namespace layout {

namespace {

constexpr std::int16_t kRow = 110;

std::vector<double> wide(const std::vector<float>& v) {
    return {v.begin(), v.end()};
}

std::vector<double> wide(const InputGeometry::Line& v) {
    return {v[0], v[1]};
}

vb::Status statusOf(const data::Outcome& read) {
    if (read.failure()) {
        return *read.failure();
    }
    return {};
}

} // namespace

InputGeometryPicture::InputGeometryPicture(PageForm& page, drawing::clsGRAFIK& grafik, StepRunner& steps)
    : m_page(page), m_grafik(grafik), m_steps(steps) {}

void InputGeometryPicture::draw(InputGeometry& geometry) {
    data::clsDATEN* G0 = m_page.table("G0");
    if (G0 == nullptr) {
        return;
    }
    // The row is derived anew at every draw: margins, orientation and scales to be fitted.
    m_steps([&]() -> vb::Status {
        writeDrawingObjectRow(*G0, kRow,
                              {{"OX", 1},
                               {"OY", -1},
                               {"RL", 20},
                               {"RR", 5},
                               {"RO", 20},
                               {"RU", 5},
                               {"MYMX", 1},
                               {"MX", 0},
                               {"MY", 0}});
        return {};
    });
    setUp();
    InputGeometry::Input input;
    readInput(input);
    m_steps([&]() -> vb::Status {
        InputGeometry g = InputGeometry::compute(input);
        if (auto s = StepRunner::finite({g.L, g.k, g.D}); !s) {
            return s;
        }
        geometry = std::move(g);
        return {};
    });
    fit(geometry);
    drawItems(geometry);
}

void InputGeometryPicture::setUp() {
    drawing::clsGRAFIK& g = m_grafik;
    m_steps([&]() -> vb::Status {
        g.EID(m_page.ID());
        g.EIDOBJEKT(kRow);
        MetreAxes::apply(g, true, "x [m]", "z [m]");
        return {};
    });
    m_steps([&]() -> vb::Status {
        g.LINIENEINSTELLUNGEN(0, 0, 0);
        g.SCHRIFTEINSTELLUNGEN("", 0, false, false, false, 0);
        g.SCHRIFTEINSTELLUNGEN("Arial", 8, true, false, false, 0);
        return {};
    });
    m_steps([&]() -> vb::Status {
        g.TEXT(11, 0.5, "Eingabegrafik", 2, 0, 0, 0);
        return {};
    });
    m_steps([&]() -> vb::Status {
        g.SCHRIFTEINSTELLUNGEN("Arial", 8, false, false, false, 0);
        return {};
    });
}

void InputGeometryPicture::readInput(InputGeometry::Input& input) {
    data::clsDATEN* E5 = m_page.table("E5");
    data::clsDATEN* E2 = m_page.table("E2");
    if (E5 == nullptr || E2 == nullptr) {
        return;
    }
    std::int16_t count = 0;
    m_steps([&]() -> vb::Status {
        std::int16_t mini = 0, maxi = 0;
        E5->INDEX(mini, maxi, count, data::Keys("KZ"));
        return {};
    });
    m_steps([&]() -> vb::Status {
        for (auto [column, target] :
             {std::pair{"AL", &input.AL}, std::pair{"BE", &input.BE}, std::pair{"A1R", &input.A1R},
              std::pair{"B1R", &input.B1R}, std::pair{"DE1R", &input.DE1R}, std::pair{"DE2R", &input.DE2R}}) {
            if (auto s = statusOf(E2->DTVS(column, *target)); !s) {
                return s;
            }
        }
        return {};
    });
    for (std::int16_t i = 0; i < count; ++i) {
        InputGeometry::Substructure s;
        const data::Keys key("KZ", data::Variant(i));
        if (!m_steps([&] { return statusOf(E5->DTVI("ANI", s.ANI, key)); }) ||
            !m_steps([&] { return statusOf(E5->DTVS("DEL", s.DEL, key)); })) {
            return;
        }
        input.substructures.push_back(s);
    }
}

void InputGeometryPicture::fit(const InputGeometry& g) {
    // The range starts from boundary 1, widens by the other items and is snapped with the load diagram;
    // the boundary-1 normal enters only the range.
    m_steps([&]() -> vb::Status {
        m_grafik.SKALEN(1, wide(g.x), wide(g.z));
        m_grafik.SKALEN(2, wide(g.b2X), wide(g.b2Z));
        const double axes = 1.1 * g.L;
        m_grafik.SKALEN(2, {0, axes}, {0, axes});
        m_grafik.SKALEN(2, wide(g.delta2X), wide(g.delta2Z));
        m_grafik.SKALEN(2, wide(g.normal1X), wide(g.normal1Z));
        m_grafik.SKALEN(2, wide(g.normal2X), wide(g.normal2Z));
        m_grafik.SKALEN(3, wide(g.loadX), wide(g.loadZ));
        return {};
    });
}

void InputGeometryPicture::drawItems(const InputGeometry& g) {
    drawing::clsGRAFIK& grafik = m_grafik;
    const auto line = [&grafik](const std::vector<double>& x, const std::vector<double>& z, int PSTYP = 0,
                                const std::string& text = "", int LAGETEXT = 0, int LAGEPFEIL = 0) {
        grafik.POLYGON(x, z, 0, PSTYP, 0, text, LAGETEXT, LAGEPFEIL, false);
    };
    const auto step = [this](const std::function<void()>& action) {
        m_steps([&]() -> vb::Status {
            action();
            return {};
        });
    };
    step([&] { line(wide(g.x), wide(g.z)); });
    step([&] { line(wide(g.b2X), wide(g.b2Z)); });
    step([&] {
        for (std::size_t i = 0; i < g.labelX.size(); ++i) {
            const std::string label = vb::Str(static_cast<double>(i + 1)) + ".Str.";
            grafik.TEXT(g.labelX[i], g.labelZ[i], label, 1, 0, 0, 2);
        }
    });
    if (g.loaded()) {
        step([&] {
            for (std::size_t i = 0; i < g.x.size(); ++i) {
                line({g.loadX[i], g.x[i]}, {g.loadZ[i], g.z[i]}, 0, "", 0, 1);
            }
        });
        step([&] { line(wide(g.loadX), wide(g.loadZ)); });
    }
    step([&] {
        grafik.LINIENEINSTELLUNGEN(0, 0.6, 0);
        line(wide(g.delta2X), wide(g.delta2Z), 0, "", 0, 1);
    });
    step([&] {
        grafik.LINIENEINSTELLUNGEN(0, 0.2, 0);
        line(wide(g.normal2X), wide(g.normal2Z));
    });
    const double L = g.L;
    const double sinB = std::sin(static_cast<double>(g.BE));
    const double cosB = std::cos(static_cast<double>(g.BE));
    // Boundary 1 turns by 3.1416, boundary 2 by the single-precision degree.
    step([&] {
        grafik.GELAENDESCHRAFFUR(7.0 / 8 * L * sinB, 7.0 / 8 * L * cosB, L / 60, 3,
                                 static_cast<double>(g.BE) * 180 / 3.1416 - 90, 1);
    });
    step([&] {
        grafik.GELAENDESCHRAFFUR(L / 2 * std::sin(static_cast<double>(g.AL)),
                                 L / 2 * std::cos(static_cast<double>(g.AL)), L / 60, 3,
                                 g.AL / 0.0174532924 + 90, 1);
    });
    step([&] { line({0, 1.1 * L}, {0, 0}, 7, "x [m]", 14, 1); });
    step([&] { line({0, 0}, {0, 1.1 * L}, 7, "z [m]", 13, 1); });
}

} // namespace layout

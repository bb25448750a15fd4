/*
 * Draws the input sketch in a fixed sequence: reset the picture's row in G0, set up the engine,
 * read E2 and E5, compute the geometry, fit it to the plot area and draw the items. The row links
 * the fit to the engine: ranges and scale are written there before SKALEN runs. Work goes through
 * the shared StepRunner, and the computed geometry returns to the caller through draw's reference,
 * where the scale and data box finds it. Any change to what is drawn must also be made in the fit,
 * which reserves the room.
 */
#include "content/inputdrawing/InputGeometryPicture.h"

#include "content/inputdrawing/InputSketchFit.h"
#include "data/clsDATEN.h"
#include "drawing/Canvas.h"
#include "drawing/clsGRAFIK.h"
#include "layout/DrawingObjectRow.h"
#include "layout/LengthenedSpacing.h"
#include "layout/MetreAxes.h"
#include "layout/PageForm.h"
#include "layout/StepRunner.h"
#include "layout/StoredValue.h"
#include "vb/VbConvert.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace content::inputdrawing {

namespace {

constexpr std::int16_t kRow = 110;
// The plot area's margins in the picture, mm: room for the title above; the picture draws no axis labels.
constexpr double kMarginLeft = 10;
constexpr double kMarginRight = 5;
constexpr double kMarginTop = 8;
constexpr double kMarginBottom = 5;
// The axis titles' distance from the axes' ends, the sketch's distance from the scale and data box, and the
// rim kept free all round, mm.
constexpr double kAxisTitleGap = 2;
constexpr double kBoxClearance = 3;
constexpr double kRim = 1.5;

std::string substructureLabel(std::size_t i) {
    // Numbers shown start at 1, the index at 0. The fit measures this same text, so its box
    // matches what is drawn.
    return vb::Str(static_cast<double>(i + 1)) + ".Str.";
}

std::vector<double> wide(const std::vector<float>& v) {
    return {v.begin(), v.end()};
}

std::vector<double> wide(const InputGeometry::Line& v) {
    return {v[0], v[1]};
}

} // namespace

InputGeometryPicture::InputGeometryPicture(layout::PageForm& page, drawing::clsGRAFIK& grafik,
                                           layout::StepRunner& steps)
    : m_page(page), m_grafik(grafik), m_steps(steps) {}

void InputGeometryPicture::draw(InputGeometry& geometry) {
    data::clsDATEN* G0 = m_page.table("G0");
    if (G0 == nullptr) {
        return;
    }
    // The row is derived anew at every draw: margins, orientation and scales to be fitted.
    m_steps([&]() -> vb::Status {
        // MX and MY are 0 only until the fit writes the real scale; the margins must equal those
        // the fit subtracts from the picture's size.
        layout::writeDrawingObjectRow(*G0, kRow,
                                      {{"OX", 1},
                                       {"OY", -1},
                                       {"RL", kMarginLeft},
                                       {"RR", kMarginRight},
                                       {"RO", kMarginTop},
                                       {"RU", kMarginBottom},
                                       {"MYMX", 1},
                                       {"MX", 0},
                                       {"MY", 0}});
        return {};
    });
    setUp();
    InputGeometry::Input input;
    readInput(input);
    m_steps([&]() -> vb::Status {
        // The result is built in a local and moved out only after the check, so a length, load
        // scale or indicator length that is not finite leaves the caller's geometry as it was.
        InputGeometry g = InputGeometry::compute(input);
        if (auto s = layout::StepRunner::finite({g.L, g.k, g.D}); !s) {
            return s;
        }
        geometry = std::move(g);
        return {};
    });
    // The fit must come first: drawItems passes world coordinates in metres, which need the ranges
    // and scale set there.
    fit(geometry);
    drawItems(geometry);
}

void InputGeometryPicture::setUp() {
    drawing::clsGRAFIK& g = m_grafik;
    m_steps([&]() -> vb::Status {
        // The engine is pointed at the page's ID and the picture's row before anything else is set
        // or drawn.
        g.EID(m_page.ID());
        g.EIDOBJEKT(kRow);
        // The ranges and scale are the fit's (see fit), written to the row; the engine fits nothing.
        layout::MetreAxes::apply(g, false, "x [m]", "z [m]");
        g.ELXMIN({});
        g.ELYMIN({});
        return {};
    });
    m_steps([&]() -> vb::Status {
        g.LINIENEINSTELLUNGEN(0, 0, 0);
        g.SCHRIFTEINSTELLUNGEN("", 0, false, false, false, 0);
        g.SCHRIFTEINSTELLUNGEN("Arial", 8, true, false, false, 0);
        return {};
    });
    m_steps([&]() -> vb::Status {
        // The title stands between two font settings: it is drawn with the first flag on, and the
        // next step turns that off before the fit measures the labels and drawItems sets them.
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
    // Without either table the input keeps its zeros, and boundary 1 shrinks to the origin alone.
    if (E5 == nullptr || E2 == nullptr) {
        return;
    }
    // Starts at 0, so an INDEX call that fails before setting it leaves the loop below without a
    // pass.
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
            // The first column that cannot be read ends the step; the columns after it keep 0.
            if (auto s = layout::statusOf(E2->DTVS(column, *target)); !s) {
                return s;
            }
        }
        return {};
    });
    for (std::int16_t i = 0; i < count; ++i) {
        InputGeometry::Substructure s;
        const data::Keys key("KZ", data::Variant(i));
        // A failed read ends the list here. Each substructure starts where the one before ended,
        // so going on without one would shift all that follow; those already read stay in the
        // input.
        if (!m_steps([&] { return layout::statusOf(E5->DTVI("ANI", s.ANI, key)); }) ||
            !m_steps([&] { return layout::statusOf(E5->DTVS("DEL", s.DEL, key)); })) {
            return;
        }
        // Boundary 1 as the net was computed: with the Δl and the points the calculation lengthened it to.
        if (const auto spacing = layout::LengthenedSpacing::of(m_page, i + 1)) {
            s.DEL = static_cast<float>(spacing->used);
            // The point count replaces ANI only when it is positive; otherwise the stored ANI goes
            // with the new section length.
            if (spacing->usedPoints > 0) {
                s.ANI = static_cast<std::int16_t>(spacing->usedPoints);
            }
        }
        input.substructures.push_back(s);
    }
}

void InputGeometryPicture::fit(const InputGeometry& g) {
    // The sketch as large as its plot area lets it stand (at a round scale), clear of the scale and data
    // box in the area's lower right corner. The boundary-1 normal is not drawn and takes no room.
    m_steps([&]() -> vb::Status {
        using Point = InputSketchFit::Point;
        // Collects the lines that drawItems will draw, in metres, as the shapes the fit has to
        // find room for.
        std::vector<std::vector<Point>> lines;
        const auto add = [&lines](const auto& x, const auto& z) {
            std::vector<Point>& line = lines.emplace_back();
            for (std::size_t i = 0; i < x.size() && i < z.size(); ++i) {
                line.push_back({x[i], z[i]});
            }
        };
        add(g.x, g.z);
        add(g.b2X, g.b2Z);
        add(g.delta2X, g.delta2Z);
        add(g.normal2X, g.normal2Z);
        // Load lines take room only when they are drawn, under the same condition as in drawItems.
        if (g.loaded()) {
            add(g.loadX, g.loadZ);
        }
        // The axes are a tenth longer than boundary 1, as at the end of drawItems; both places
        // must use the same factor.
        const double axes = 1.1 * g.L;
        add(std::vector<double>{0, axes}, std::vector<double>{0, 0});
        add(std::vector<double>{0, 0}, std::vector<double>{0, axes});
        // The texts as drawItems sets them: the axis titles 2 mm beyond the axes' ends, the substructure
        // labels on their points.
        std::vector<InputSketchFit::Label> labels;
        // Text sizes come from the drawing surface; without one the sketch is fitted with no room
        // kept for labels.
        if (const drawing::Canvas* surface = m_grafik.EOBJEKT()) {
            const auto box = [surface](const std::string& text) {
                return std::pair{surface->textWidth(text), surface->textHeight(text)};
            };
            const auto [wx, hx] = box("x [m]");
            // A label is a point in metres with a box around it in mm. This one begins 2 mm right
            // of the axis end and reaches up by the text height, since negative offsets go
            // upwards.
            labels.push_back({{axes, 0}, kAxisTitleGap, -hx, kAxisTitleGap + wx, 0});
            const auto [wz, hz] = box("z [m]");
            labels.push_back({{0, axes}, kAxisTitleGap, 0, kAxisTitleGap + wz, hz});
            for (std::size_t i = 0; i < g.labelX.size(); ++i) {
                const auto [w, h] = box(substructureLabel(i));
                labels.push_back({{g.labelX[i], g.labelZ[i]}, 0, -h, w, 0});
            }
        }
        // The margins take 15 mm off the width: a picture 200 mm wide leaves 185, and the rim on
        // both sides reduces that to 182 for the fit.
        const double width = m_grafik.ELX() - kMarginLeft - kMarginRight;
        const double height = m_grafik.ELY() - kMarginTop - kMarginBottom;
        // The box's place in the plot area, from the two pictures' places on the page.
        const auto& pictures = m_page.definition().pictures;
        InputSketchFit::Rect keepOut{};
        if (pictures.size() > 1) {
            const layout::PictureGeometry& outer = pictures[0];
            const layout::PictureGeometry& inner = pictures[1];
            // Page positions become positions in the plot area: with the box at 120, the picture
            // at 20 and the left margin 10, the box starts at 90. The fit's own area begins one
            // rim further in, so it is handed 88.5.
            keepOut = {inner.left - outer.left - kMarginLeft, inner.top - outer.top - kMarginTop,
                       inner.left - outer.left - kMarginLeft + inner.width,
                       inner.top - outer.top - kMarginTop + inner.height};
        }
        // Hatching stands a little beside its boundary: a rim of kRim mm all round.
        const auto fitted = InputSketchFit::fit(
            lines, labels, width - 2 * kRim, height - 2 * kRim,
            {keepOut.left - kRim, keepOut.top - kRim, keepOut.right - kRim, keepOut.bottom - kRim},
            kBoxClearance);
        data::clsDATEN* G0 = m_page.table("G0");
        // No possible scale is reported as a division by zero, a missing G0 as an object not set;
        // in both cases the row keeps the scale 0 written at the start.
        if (!fitted || G0 == nullptr) {
            return vb::runtimeError(fitted ? vb::kObjectNotSet : vb::kDivisionByZero);
        }
        const double s = fitted->scale;
        // s is metres per mm, so the rim is turned into metres and put back on. With s = 0.1, a
        // fitted xmin of -2 becomes -2.15, and a width of 185 mm ends at -2.15 + 18.5 = 16.35. The
        // range thus fills the whole plot area exactly at scale s.
        const double xmin = fitted->xmin - kRim * s;
        const double zmin = fitted->zmin - kRim * s;
        layout::writeDrawingObjectRow(*G0, kRow,
                                      {{"XMIN", xmin},
                                       {"XMAX", xmin + width * s},
                                       {"YMIN", zmin},
                                       {"YMAX", zmin + height * s},
                                       {"MX", s},
                                       {"MY", s}});
        // Must follow the write, because the ranges and the scale reach the engine through the
        // row.
        m_grafik.SKALEN(0);
        return {};
    });
}

void InputGeometryPicture::drawItems(const InputGeometry& g) {
    drawing::clsGRAFIK& grafik = m_grafik;
    const auto line = [&grafik](const std::vector<double>& x, const std::vector<double>& z, int PSTYP = 0,
                                const std::string& text = "", int LAGETEXT = 0, int LAGEPFEIL = 0) {
        grafik.POLYGON(x, z, 0, PSTYP, 0, text, LAGETEXT, LAGEPFEIL, false);
    };
    // Wraps drawing calls that return nothing, so that each item is a step of its own in the
    // runner.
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
            grafik.TEXT(g.labelX[i], g.labelZ[i], substructureLabel(i), 1, 0, 0, 2);
        }
    });
    if (g.loaded()) {
        step([&] {
            for (std::size_t i = 0; i < g.x.size(); ++i) {
                // One ordinate per boundary point, from the load line to the boundary. The order
                // matters for the last argument: as with the delta-2 line, the second point is the
                // one on the boundary.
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
        // This setting is not changed again, so it is also the last one made before the hatching
        // and the axes.
        grafik.LINIENEINSTELLUNGEN(0, 0.2, 0);
        line(wide(g.normal2X), wide(g.normal2Z));
    });
    const double L = g.L;
    const double sinB = std::sin(static_cast<double>(g.BE));
    const double cosB = std::cos(static_cast<double>(g.BE));
    // Boundary 1 turns by 3.1416, boundary 2 by the single-precision degree.
    step([&] {
        // The hatching sits at 7/8 of boundary 1. For L = 10 and BE = 90° that is x = 8.75, z = 0,
        // with a turn of about 89.9998 - 90, practically 0.
        grafik.GELAENDESCHRAFFUR(7.0 / 8 * L * sinB, 7.0 / 8 * L * cosB, L / 60, 3,
                                 static_cast<double>(g.BE) * 180 / 3.1416 - 90, 1);
    });
    step([&] {
        // L / 2 along AL is the far end of boundary 2, which is half as long as boundary 1.
        grafik.GELAENDESCHRAFFUR(L / 2 * std::sin(static_cast<double>(g.AL)),
                                 L / 2 * std::cos(static_cast<double>(g.AL)), L / 60, 3,
                                 g.AL / 0.0174532924 + 90, 1);
    });
    // Each axis starts at the origin, so its second point is the end beside which the fit reserved
    // room for the title.
    step([&] { line({0, 1.1 * L}, {0, 0}, 7, "x [m]", 14, 1); });
    step([&] { line({0, 0}, {0, 1.1 * L}, 7, "z [m]", 13, 1); });
}

} // namespace content::inputdrawing

#include "content/forcepolygon/ForcePolygonPicture.h"

#include "content/forcepolygon/PolygonCentroid.h"
#include "data/clsDATEN.h"
#include "drawing/Canvas.h"
#include "layout/DrawingObjectRow.h"
#include "layout/PageForm.h"
#include "layout/StoredValue.h"
#include "vb/VbMath.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace content::forcepolygon {

namespace {

// The drawing area on the portrait sheet beside the legend, mm; the gap kept below the legend by the area
// across the sheet under it.
constexpr double kPrintWidth = 100;
constexpr double kPrintHeight = 230;
constexpr double kLegendGap = 4;
// The room left around the polygon's extent, as a share of its larger extent.
constexpr float kSpare = 0.01F;
// One degree in radians, as the drawing object turns a polygon's labels.
constexpr double kDegree = 0.017453292;

vb::Status noTable() {
    return vb::runtimeError(vb::kObjectNotSet);
}

} // namespace

ForcePolygonPicture::ForcePolygonPicture(layout::PageForm& page, layout::PictureObject& object,
                                         layout::StepRunner& steps)
    : m_page(page), m_object(object), m_steps(steps) {}

void ForcePolygonPicture::draw() {
    // A parameter study has no forces: the (cleared) picture stays empty.
    if (m_page.BVERF() != 0 || !m_object.GRAFIK) {
        return;
    }
    m_first = layout::setUpDrawingObjectRow(m_page, m_steps, kObject,
                                            {{"OX", 1},
                                             {"OY", -1},
                                             {"RL", 11},
                                             {"RR", 5},
                                             {"RO", 11},
                                             {"RU", 5},
                                             {"MYMX", 1},
                                             {"MX", 0},
                                             {"MY", 0}});
    m_steps([&] { return readForces(); });
    m_steps.always([&] { prepareObject(); });
    // Without any force (a data set not calculated) there is no extent to fit a scale to: only the title.
    if (m_x[0] != m_x[1] || m_z[0] != m_z[1]) {
        if (m_first) {
            m_steps([&] { return fitScale(); });
        }
        m_steps.always([&] { frame(); });
        m_steps.always([&] { edges(); });
        m_steps.always([&] { zoneNumbers(); });
    }
    m_steps.always([&] { title(); });
}

vb::Status ForcePolygonPicture::readForces() {
    data::clsDATEN* a7 = m_page.table("A7");
    data::clsDATEN* a8 = m_page.table("A8");
    if (a7 == nullptr || a8 == nullptr) {
        return noTable();
    }
    m_forces = {};
    const auto read = [](data::clsDATEN& t, const char* key, int n, const char* cx, const char* cz,
                         Force& f) -> vb::Status {
        const data::Keys keys{key, static_cast<std::int16_t>(n)};
        if (auto s = layout::statusOf(t.DTVS(cx, f.x, keys)); !s) {
            return s;
        }
        return layout::statusOf(t.DTVS(cz, f.z, keys));
    };
    for (int n = 1; n <= 7; ++n) {
        if (auto s = read(*a7, "LINIE", n, "PXRES", "PZRES", m_forces.line.at(static_cast<std::size_t>(n)));
            !s) {
            return s;
        }
    }
    for (int m = 1; m <= 3; ++m) {
        if (auto s =
                read(*a8, "I1", m, "GEWICHTX", "GEWICHTZ", m_forces.weight.at(static_cast<std::size_t>(m)));
            !s) {
            return s;
        }
    }
    m_zones = composeForcePolygons(m_forces);
    m_x = {0, 0};
    m_z = {0, 0};
    for (const auto& zone : m_zones) {
        for (std::size_t k = 0; k < zone.x.size(); ++k) {
            m_x = {std::min(m_x[0], zone.x[k]), std::max(m_x[1], zone.x[k])};
            m_z = {std::min(m_z[0], zone.z[k]), std::max(m_z[1], zone.z[k])};
        }
    }
    // One hundredth of the larger extent to spare on every side: a corner on the extent's edge is not lost
    // to the plot area's clipping of its rounded place.
    const float spare = kSpare * std::max(m_x[1] - m_x[0], m_z[1] - m_z[0]);
    m_x = {m_x[0] - spare, m_x[1] + spare};
    m_z = {m_z[0] - spare, m_z[1] + spare};
    return {};
}

void ForcePolygonPicture::prepareObject() {
    drawing::clsGRAFIK& g = *m_object.GRAFIK;
    g.EIDOBJEKT(kObject);
    // The portrait sheet gives the drawing its own area, not the screen picture's: beside the legend or below
    // it across the sheet, whichever the polygon fills at the larger scale.
    if (m_object.onPaper()) {
        m_area = sheetArea();
        g.EYDO(g.EYDO() + m_area.down);
        g.ELX(m_area.width);
        g.ELY(m_area.height);
    }
    // The ranges follow the forces only on the first draw; later draws keep those of the row.
    g.EBOXMIN(m_first);
    g.EBOXMAX(m_first);
    g.EAXEX(0);
    g.ESKTX(0);
    g.ELXMIN({m_x[0], m_x[1]});
    g.ELXDIFF({static_cast<double>(m_x[1] - m_x[0])});
    g.ELXIT({5});
    g.ELXGIT({0});
    g.ELXZL(g.ELXIT());
    g.ETEXTX("Kraft [kN]");
    g.ESKZX("####0");
    g.EBOYMIN(m_first);
    g.EBOYMAX(m_first);
    g.EAXEY(0);
    g.ESKTY(0);
    g.ELYMIN({m_z[0], m_z[1]});
    g.ELYDIFF({static_cast<double>(m_z[1] - m_z[0])});
    g.ELYIT({5});
    g.ELYGIT({0});
    g.ELYZL(g.ELYIT());
    g.ETEXTY("Kraft [kN]");
    g.ESKZY(g.ESKZX());
    g.LINIENEINSTELLUNGEN(0, 0, 0);
    g.SCHRIFTEINSTELLUNGEN("", 0, false, false, false, 0);
}

vb::Status ForcePolygonPicture::rowMargins(std::array<float, 4>& margins) const {
    data::clsDATEN* g0 = m_page.table("G0");
    if (g0 == nullptr) {
        return noTable();
    }
    const data::Keys row21{"IDOBJEKT", std::int16_t{kObject}};
    const char* const columns[] = {"RL", "RR", "RO", "RU"};
    for (std::size_t i = 0; i < margins.size(); ++i) {
        if (auto s = layout::statusOf(g0->DTVS(columns[i], margins[i], row21)); !s) {
            return s;
        }
    }
    return {};
}

ForcePolygonPicture::SheetArea ForcePolygonPicture::sheetArea() const {
    const SheetArea tall{0, kPrintWidth, kPrintHeight};
    const layout::PageDefinition& d = m_page.definition();
    std::array<float, 4> margins{};
    if (d.pictures.size() < 2 || d.printed.size() < 2 || !rowMargins(margins)) {
        return tall;
    }
    // Across the sheet below the legend: from the polygon picture's printed left edge to the right margin
    // (the area's right margin beyond it), down to the lowest line a table reaches.
    const double left = d.pictures[0].left + static_cast<double>(d.printed[0].XDL);
    const double top = d.printedTop(0);
    const double legendBottom = d.printedTop(1) + d.pictures[1].height;
    const SheetArea wide{legendBottom + kLegendGap - top, d.sheet().marginRight() + margins[1] - left,
                         d.printedBottom() - legendBottom - kLegendGap};
    const double tallScale = fittingScale(tall.width, tall.height, margins);
    const double wideScale = fittingScale(wide.width, wide.height, margins);
    return wideScale > 0 && (!(tallScale > 0) || wideScale < tallScale) ? wide : tall;
}

vb::Status ForcePolygonPicture::fitScale() {
    std::array<float, 4> margins{}; // left, right, top, bottom
    if (auto s = rowMargins(margins); !s) {
        return s;
    }
    data::clsDATEN* g0 = m_page.table("G0");
    const data::Keys row21{"IDOBJEKT", std::int16_t{kObject}};
    const drawing::Canvas& screen = m_page.window().pictureSurface(0);
    const double scale = fittingScale(screen.width(), screen.height(), margins);
    // No extent or no room: the frame fits a scale of its own.
    if (!(scale > 0) || !std::isfinite(scale)) {
        return {};
    }
    for (const char* column : {"MX", "MY"}) {
        if (auto s = layout::statusOf(g0->DVTS(column, static_cast<float>(scale), row21)); !s) {
            return s;
        }
    }
    return {};
}

double ForcePolygonPicture::fittingScale(double width, double height,
                                         const std::array<float, 4>& margins) const {
    const double w = width - margins[0] - margins[1];
    const double h = height - margins[2] - margins[3];
    if (w <= 0 || h <= 0) {
        return 0;
    }
    return std::max((static_cast<double>(m_x[1]) - m_x[0]) / w, (static_cast<double>(m_z[1]) - m_z[0]) / h);
}

void ForcePolygonPicture::frame() {
    if (m_first) {
        m_object.GRAFIK->SKALEN(-1, {m_x[0], m_x[1]}, {m_z[0], m_z[1]});
    } else {
        m_object.GRAFIK->SKALEN(0);
    }
    if (onSheet()) {
        fitSheet();
    }
    m_drawnScale = static_cast<float>(m_object.GRAFIK->frame().MX);
}

bool ForcePolygonPicture::onSheet() const {
    return m_object.onPaper();
}

void ForcePolygonPicture::fitSheet() {
    drawing::clsGRAFIK& g = *m_object.GRAFIK;
    drawing::clsGRAFIK::Frame f = g.frame();
    const std::array<float, 4> margins{static_cast<float>(f.RL), static_cast<float>(f.RR),
                                       static_cast<float>(f.RO), static_cast<float>(f.RU)};
    const drawing::Canvas& screen = m_page.window().pictureSurface(0);
    const auto screenScale = static_cast<float>(fittingScale(screen.width(), screen.height(), margins));
    // A scale the user set (anything but the screen's fit) is drawn as it is.
    if (static_cast<float>(f.MX) != screenScale || f.MY != f.MX) {
        return;
    }
    const double scale = fittingScale(m_area.width, m_area.height, margins);
    if (!(scale > 0) || !std::isfinite(scale)) {
        return;
    }
    const double width = m_area.width - f.RL - f.RR;
    const double height = m_area.height - f.RO - f.RU;
    const double spareAcross = width * scale - (static_cast<double>(m_x[1]) - m_x[0]);
    f.MX = scale;
    f.MY = scale;
    f.XMIN = m_x[0] - spareAcross / 2;
    f.XMAX = f.XMIN + width * scale;
    f.YMIN = m_z[0];
    f.YMAX = f.YMIN + height * scale;
    g.setFrame(f);
}

void ForcePolygonPicture::edges() {
    drawing::clsGRAFIK& g = *m_object.GRAFIK;
    m_rooms.clear();
    // Every edge in device mm, for the labels to keep clear of, and each zone's middle.
    std::array<layout::DevicePoint, 3> middles{};
    for (std::size_t n = 0; n < m_zones.size(); ++n) {
        const auto& zone = m_zones[n];
        for (std::size_t k = 0; k < 4; ++k) {
            double xa = 0, ya = 0, xb = 0, yb = 0;
            if (g.KOORDTRANS(zone.x[k], zone.z[k], xa, ya) &&
                g.KOORDTRANS(zone.x[k + 1], zone.z[k + 1], xb, yb)) {
                m_rooms.addEdge({xa, ya}, {xb, yb});
                middles[n].x += xa / 4;
                middles[n].y += ya / 4;
            }
        }
    }
    for (std::size_t k = 0; k < 4; ++k) {
        for (std::size_t n = 0; n < m_zones.size(); ++n) {
            const auto& zone = m_zones[n];
            g.LINIENEINSTELLUNGEN(0, 0, forceColour(zone.colour[k]));
            g.POLYGON({zone.x[k], zone.x[k + 1]}, {zone.z[k], zone.z[k + 1]}, 4, 7, 0, "", 10, 1, false);
            if (zone.label[k].empty()) {
                continue;
            }
            double xa = 0, ya = 0, xb = 0, yb = 0;
            if (!g.KOORDTRANS(zone.x[k], zone.z[k], xa, ya) ||
                !g.KOORDTRANS(zone.x[k + 1], zone.z[k + 1], xb, yb)) {
                continue;
            }
            // Along the edge, turned with it, at its middle or, where another text, another edge or an arrow
            // head is in the way, the nearest place towards its ends, outside the zone first, further off
            // the edge where it must.
            int angle = 90;
            if (xb != xa) {
                angle = static_cast<int>(vb::roundHalfEven(std::atan((ya - yb) / (xb - xa)) / kDegree));
            }
            const LabelPlace place = labelPlace(zone.label[k], angle, {xa, ya}, {xb, yb}, middles[n]);
            g.TEXT(place.x, place.y, zone.label[k], 0, angle, 1, place.above ? 2 : 0);
        }
    }
}

ForcePolygonPicture::LabelPlace ForcePolygonPicture::labelPlace(const std::string& label, int angle,
                                                                layout::DevicePoint a, layout::DevicePoint b,
                                                                layout::DevicePoint inner) {
    const drawing::Canvas* surface = m_object.GRAFIK->EOBJEKT();
    const double height = surface != nullptr ? surface->textHeight(label) : 3.0;
    const double width = surface != nullptr ? surface->textWidth(label) : 2.0;
    // The text runs along the turned baseline; its up direction is the baseline's turned by 90° (y downward).
    const double ux = std::cos(angle * kDegree);
    const double uy = -std::sin(angle * kDegree);
    const double up[2] = {uy, -ux};
    const PictureRooms::Segment own{a, b};
    // The side away from the zone first: its inside stays free for the number.
    const double mx = (a.x + b.x) / 2;
    const double my = (a.y + b.y) / 2;
    const bool outsideAbove = (inner.x - mx) * up[0] + (inner.y - my) * up[1] < 0;
    std::optional<LabelPlace> chosen;
    for (const double gap : {0.0, 0.8, 2.0, 3.5, 5.0, 7.0, 9.0}) {
        for (const double t : {0.5, 0.35, 0.65, 0.2, 0.8, 0.0, 1.0}) {
            const layout::DevicePoint anchor{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
            for (const bool above : {outsideAbove, !outsideAbove}) {
                const double side = above ? 1 : -1;
                const double off = height / 2 + gap;
                const PictureRooms::Room room{{anchor.x + side * up[0] * off, anchor.y + side * up[1] * off},
                                              ux,
                                              uy,
                                              width / 2,
                                              height / 2};
                if (m_rooms.isFree(room, &own)) {
                    chosen = LabelPlace{anchor.x + side * up[0] * gap, anchor.y + side * up[1] * gap, above};
                    m_rooms.addText(room);
                    break;
                }
            }
            if (chosen) {
                break;
            }
        }
        if (chosen) {
            break;
        }
    }
    // Where every place meets something, the middle, outside.
    if (!chosen) {
        chosen = LabelPlace{mx, my, outsideAbove};
        const double side = outsideAbove ? 1 : -1;
        m_rooms.addText({{mx + side * up[0] * height / 2, my + side * up[1] * height / 2},
                         ux,
                         uy,
                         width / 2,
                         height / 2});
    }
    return *chosen;
}

void ForcePolygonPicture::title() {
    drawing::clsGRAFIK& g = *m_object.GRAFIK;
    g.SCHRIFTEINSTELLUNGEN("Arial", 8, true, false, false, 0);
    g.TEXT(11, 3, "Krafteck (Resultierende der drei Teilbereiche)", 2, 0, 0, 0);
}

} // namespace content::forcepolygon

#include "content/forcepolygon/ForcePolygonPicture.h"

#include "content/forcepolygon/PolygonCentroid.h"
#include "content/forcepolygon/ZoneNumberPlace.h"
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

namespace layout {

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

ForcePolygonPicture::ForcePolygonPicture(PageForm& page, PictureObject& object, StepRunner& steps)
    : m_page(page), m_object(object), m_steps(steps) {}

void ForcePolygonPicture::draw() {
    // A parameter study has no forces: the (cleared) picture stays empty.
    if (m_page.BVERF() != 0 || !m_object.GRAFIK) {
        return;
    }
    m_first = setUpDrawingObjectRow(m_page, m_steps, kObject,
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
        if (auto s = statusOf(t.DTVS(cx, f.x, keys)); !s) {
            return s;
        }
        return statusOf(t.DTVS(cz, f.z, keys));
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
        if (auto s = statusOf(g0->DTVS(columns[i], margins[i], row21)); !s) {
            return s;
        }
    }
    return {};
}

ForcePolygonPicture::SheetArea ForcePolygonPicture::sheetArea() const {
    const SheetArea tall{0, kPrintWidth, kPrintHeight};
    const PageDefinition& d = m_page.definition();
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
        if (auto s = statusOf(g0->DVTS(column, static_cast<float>(scale), row21)); !s) {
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
    m_placed.clear();
    const double clearance = labelClearance();
    // Every edge in device mm, for the labels to keep clear of.
    std::vector<std::array<DevicePoint, 2>> segments;
    for (const auto& zone : m_zones) {
        for (std::size_t k = 0; k < 4; ++k) {
            double xa = 0, ya = 0, xb = 0, yb = 0;
            if (g.KOORDTRANS(zone.x[k], zone.z[k], xa, ya) &&
                g.KOORDTRANS(zone.x[k + 1], zone.z[k + 1], xb, yb)) {
                segments.push_back({DevicePoint{xa, ya}, DevicePoint{xb, yb}});
            }
        }
    }
    for (std::size_t k = 0; k < 4; ++k) {
        for (const auto& zone : m_zones) {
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
            // Along the edge, turned with it, at its middle or, where another text or another edge is too
            // near, the nearest place towards its ends, on either side of the edge.
            int angle = 90;
            if (xb != xa) {
                angle = static_cast<int>(vb::roundHalfEven(std::atan((ya - yb) / (xb - xa)) / kDegree));
            }
            const LabelPlace place =
                labelPlace(zone.label[k], angle, {xa, ya}, {xb, yb}, segments, clearance);
            g.TEXT(place.x, place.y, zone.label[k], 0, angle, 1, place.above ? 2 : 0);
        }
    }
}

namespace {

double distanceToSegment(DevicePoint p, DevicePoint a, DevicePoint b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = dx * dx + dy * dy;
    const double t = length > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool sameSegment(const std::array<DevicePoint, 2>& s, DevicePoint a, DevicePoint b) {
    const auto near = [](DevicePoint p, DevicePoint q) { return std::hypot(p.x - q.x, p.y - q.y) < 0.01; };
    return (near(s[0], a) && near(s[1], b)) || (near(s[0], b) && near(s[1], a));
}

} // namespace

ForcePolygonPicture::LabelPlace
ForcePolygonPicture::labelPlace(const std::string& label, int angle, DevicePoint a, DevicePoint b,
                                const std::vector<std::array<DevicePoint, 2>>& segments, double clearance) {
    const drawing::Canvas* surface = m_object.GRAFIK->EOBJEKT();
    const double height = surface != nullptr ? surface->textHeight(label) : 3.0;
    const double width = surface != nullptr ? surface->textWidth(label) : 2.0;
    // The label's middle lies half its height off the edge, on the side it stands: its up direction turned
    // with the edge (y downward).
    const double up[2] = {-std::sin(angle * kDegree), -std::cos(angle * kDegree)};
    const double radius = std::max(width, height) / 2;
    const auto clearOfLines = [&](DevicePoint anchor, bool above) {
        const double side = above ? 1 : -1;
        const DevicePoint middle{anchor.x + side * up[0] * height / 2, anchor.y + side * up[1] * height / 2};
        return std::none_of(segments.begin(), segments.end(), [&](const auto& s) {
            return !sameSegment(s, a, b) && distanceToSegment(middle, s[0], s[1]) < radius;
        });
    };
    const auto clearOfTexts = [&](DevicePoint p) {
        return std::none_of(m_placed.begin(), m_placed.end(), [&](const std::pair<double, double>& q) {
            return std::hypot(p.x - q.first, p.y - q.second) < clearance;
        });
    };
    std::optional<LabelPlace> place;
    std::optional<LabelPlace> clearOfText;
    for (const double t : {0.5, 0.35, 0.65, 0.2, 0.8}) {
        const DevicePoint anchor{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
        if (!clearOfTexts(anchor)) {
            continue;
        }
        for (const bool above : {true, false}) {
            if (!clearOfText) {
                clearOfText = LabelPlace{anchor.x, anchor.y, true};
            }
            if (clearOfLines(anchor, above)) {
                place = LabelPlace{anchor.x, anchor.y, above};
                break;
            }
        }
        if (place) {
            break;
        }
    }
    // Where every place meets a line, the first clear of the texts; where every one meets a text, the middle.
    const LabelPlace chosen = place         ? *place
                              : clearOfText ? *clearOfText
                                            : LabelPlace{(a.x + b.x) / 2, (a.y + b.y) / 2, true};
    m_placed.emplace_back(chosen.x, chosen.y);
    return chosen;
}

std::pair<double, double>
ForcePolygonPicture::freePlace(const std::vector<std::pair<double, double>>& candidates, double clearance) {
    const auto free = [&](const std::pair<double, double>& p) {
        return std::none_of(m_placed.begin(), m_placed.end(), [&](const std::pair<double, double>& q) {
            return std::hypot(p.first - q.first, p.second - q.second) < clearance;
        });
    };
    const auto found = std::find_if(candidates.begin(), candidates.end(), free);
    const std::pair<double, double> place = found != candidates.end() ? *found : candidates.front();
    m_placed.push_back(place);
    return place;
}

double ForcePolygonPicture::labelClearance() const {
    // Two texts whose anchors lie a text height and a half apart do not meet: a label is one letter, a
    // zone number one digit.
    const drawing::Canvas* surface = m_object.GRAFIK->EOBJEKT();
    return surface != nullptr ? 1.5 * surface->textHeight("X") : 5.0;
}

void ForcePolygonPicture::zoneNumbers() {
    drawing::clsGRAFIK& g = *m_object.GRAFIK;
    // The edge labels' height (their font) and half the numbers' (Arial 11).
    const drawing::Canvas* surface = g.EOBJEKT();
    const double labelHeight = surface != nullptr ? surface->textHeight("X") : 3.0;
    g.SCHRIFTEINSTELLUNGEN("Arial", 11, false, false, false, 0);
    const double clearance = labelClearance();
    const double halfNumber = surface != nullptr ? surface->textHeight("1") / 2 : 2.0;
    for (std::size_t n = 0; n < m_zones.size(); ++n) {
        const ForcePolygon& zone = m_zones[n];
        std::vector<float> x(zone.x.begin(), zone.x.end());
        std::vector<float> z(zone.z.begin(), zone.z.end());
        x.push_back(zone.x[0]);
        z.push_back(zone.z[0]);
        float area = 0;
        float xs = 0;
        float zs = 0;
        // A zone without area has no centroid and shows no number.
        if (!SCHWERPUNKT(x, z, area, 5, xs, zs)) {
            continue;
        }
        // At the centroid or, where a label or an edge is too near, at the clearest place inside the zone; a
        // zone too thin to hold it clear of its edges and labels gets it just beside them.
        std::vector<std::pair<double, double>> candidates;
        double xc = 0;
        double yc = 0;
        if (!g.KOORDTRANS(xs, zs, xc, yc)) {
            continue;
        }
        // Inside the zone, clear of its edges and the labels.
        std::vector<DevicePoint> corners;
        for (std::size_t k = 0; k < 4; ++k) {
            double xv = 0;
            double yv = 0;
            if (g.KOORDTRANS(zone.x[k], zone.z[k], xv, yv)) {
                corners.push_back({xv, yv});
            }
        }
        std::vector<DevicePoint> texts;
        for (const auto& [xt, yt] : m_placed) {
            texts.push_back({xt, yt});
        }
        if (const auto place = ZoneNumberPlace::inside(corners, texts, labelHeight, halfNumber, {xc, yc})) {
            m_placed.emplace_back(place->x, place->y);
            g.TEXT(place->x, place->y, std::to_string(n + 1), 0, 0, 1, 1);
            continue;
        }
        candidates.emplace_back(xc, yc);
        for (const double t : {0.35, 0.6}) {
            for (std::size_t k = 0; k < 4; ++k) {
                double xv = 0;
                double yv = 0;
                if (g.KOORDTRANS(zone.x[k], zone.z[k], xv, yv)) {
                    candidates.emplace_back(xc + t * (xv - xc), yc + t * (yv - yc));
                }
            }
        }
        for (const double r : {1.0, 1.5, 2.0, 3.0}) {
            for (int direction = 0; direction < 8; ++direction) {
                const double a = direction * 45 * kDegree;
                candidates.emplace_back(xc + r * clearance * std::cos(a), yc + r * clearance * std::sin(a));
            }
        }
        const auto [xp, yp] = freePlace(candidates, clearance);
        g.TEXT(xp, yp, std::to_string(n + 1), 0, 0, 1, 1);
    }
}

void ForcePolygonPicture::title() {
    drawing::clsGRAFIK& g = *m_object.GRAFIK;
    g.SCHRIFTEINSTELLUNGEN("Arial", 8, true, false, false, 0);
    g.TEXT(11, 3, "Krafteck (Resultierende der drei Teilbereiche)", 2, 0, 0, 0);
}

} // namespace layout

// The force polygon picture's texts on a polygon whose zones 1 and 2 are small beside zone 3: the labels
// keep clear of one another, of the other edges and of the arrow heads, and each zone's number stands inside
// its zone or beside it with a thin line into it, on the screen and on the sheet.
#include "ForcePolygonFixture.h"

#include "content/forcepolygon/ForcePolygons.h"
#include "drawing/FixedTextMetrics.h"
#include "drawing/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using forcepolygon::ForcePolygonFixture;
using Op = drawing::RecordingCanvas::Op;

struct Point {
    double x = 0, y = 0;
};

// A rectangle from its top left corner along the unit direction (ux, uy), `along` long and `across` deep
// (across runs (-uy, ux): downward for upright text).
struct Box {
    Point corner;
    double ux = 1, uy = 0;
    double along = 0, across = 0;
    std::array<Point, 4> corners() const {
        const Point a = corner;
        const Point b{a.x + ux * along, a.y + uy * along};
        const Point d{a.x - uy * across, a.y + ux * across};
        return {a, b, Point{b.x - uy * across, b.y + ux * across}, d};
    }
};

// Whether two convex outlines overlap (separating axes).
bool overlap(const std::vector<Point>& p, const std::vector<Point>& q) {
    for (const auto* shape : {&p, &q}) {
        for (std::size_t i = 0; i < shape->size(); ++i) {
            const Point a = (*shape)[i];
            const Point b = (*shape)[(i + 1) % shape->size()];
            const double nx = a.y - b.y;
            const double ny = b.x - a.x;
            if (nx == 0 && ny == 0) {
                continue;
            }
            const auto range = [&](const std::vector<Point>& s) {
                double lo = 1e300, hi = -1e300;
                for (const Point& c : s) {
                    lo = std::min(lo, c.x * nx + c.y * ny);
                    hi = std::max(hi, c.x * nx + c.y * ny);
                }
                return std::pair{lo, hi};
            };
            const auto [plo, phi] = range(p);
            const auto [qlo, qhi] = range(q);
            if (phi <= qlo || qhi <= plo) {
                return false;
            }
        }
    }
    return true;
}

std::vector<Point> outline(const Box& b) {
    const auto c = b.corners();
    return {c.begin(), c.end()};
}

bool inside(const std::vector<Point>& polygon, Point p) {
    bool in = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point a = polygon[i];
        const Point b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            in = !in;
        }
    }
    return in;
}

double fontSize(const Op& op) {
    const auto at = op.style.find("Arial ");
    return at == std::string::npos ? 8 : std::stod(op.style.substr(at + 6));
}

// A drawn text's box: upright texts from their top left corner, turned ones from their turned top left
// corner along their angle. A zone number's box is its digit's ink (Arial's cap height, centred in its
// cell).
Box boxOf(const Op& op) {
    drawing::Font font;
    font.size = fontSize(op);
    const double w = drawing::FixedTextMetrics::width(font, op.text);
    const double h = drawing::FixedTextMetrics::height(font);
    if (op.kind == "text") {
        const double ink = h * 1467 / 2288;
        return {{op.values[0], op.values[1] + (h - ink) / 2}, 1, 0, w, ink};
    }
    const double a = op.values[2] * 0.017453292;
    return {{op.values[0], op.values[1]}, std::cos(a), -std::sin(a), w, h};
}

bool isZoneNumber(const Op& op) {
    return op.kind == "text" && (op.text == "1" || op.text == "2" || op.text == "3");
}

bool isLabel(const Op& op) {
    return op.kind == "rtext" && op.text.size() == 1;
}

// The weight-only footing of the window's net (phi 30, gamma 20, B 1), as calculated: zone 3's polygon some
// two hundred kN/m tall, zones 1 and 2 a few dozen kN/m across.
content::forcepolygon::ZoneForces weightOnlyFooting() {
    content::forcepolygon::ZoneForces f;
    f.line[1] = {-22.4999962F, 12.990385F};
    f.line[2] = {-22.5F, -12.9903803F};
    f.line[4] = {-5.53982353F, -3.31804299F};
    f.line[5] = {-28.0282364F, 13.8578119F};
    f.line[6] = {29.6404743F, -450.149841F};
    f.line[7] = {4.70402892e-06F, -394.471802F};
    f.weight[1] = {0, 25.9807587F};
    f.weight[2] = {0, 4.18406099F};
    f.weight[3] = {0, 43.4243917F};
    return f;
}

struct Drawn {
    std::vector<Op> texts;
    std::vector<Op> lines;
    std::array<std::vector<Point>, 3> zones; // each zone's corners 0 to 3, device mm
};

void checkTexts(const Drawn& d) {
    std::vector<Op> texts;
    for (const Op& op : d.texts) {
        if (isZoneNumber(op) || isLabel(op)) {
            texts.push_back(op);
        }
    }
    ASSERT_EQ(std::count_if(texts.begin(), texts.end(), isZoneNumber), 3);
    // No two texts overlap.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            EXPECT_FALSE(overlap(outline(boxOf(texts[i])), outline(boxOf(texts[j]))))
                << texts[i].str() << " / " << texts[j].str();
        }
    }
    for (const Op& number : texts) {
        if (!isZoneNumber(number)) {
            continue;
        }
        SCOPED_TRACE(number.str());
        const Box box = boxOf(number);
        const Point centre{box.corner.x + box.along / 2, box.corner.y + box.across / 2};
        const auto& zone = d.zones.at(static_cast<std::size_t>(number.text[0] - '1'));
        // Its digit meets no line; beside its zone, a thin black line starts next to it and ends inside it.
        std::optional<std::array<Point, 2>> leader;
        for (const Op& line : d.lines) {
            const Point a{line.values[0], line.values[1]};
            const Point b{line.values[2], line.values[3]};
            EXPECT_FALSE(overlap(outline(box), {a, b})) << line.str();
            for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
                const bool starts = std::hypot(from.x - centre.x, from.y - centre.y) < box.along + box.across;
                if (starts && line.style.starts_with("#000000") && !inside(zone, from) && inside(zone, to)) {
                    leader = std::array<Point, 2>{from, to};
                }
            }
        }
        if (inside(zone, centre)) {
            continue;
        }
        ASSERT_TRUE(leader.has_value()) << "beside its zone, a line into it";
        // The line crosses nothing but its zone's own edges (lines from corner to corner; an arrow head's
        // strokes are not).
        const auto atCorner = [&](Point p) {
            return std::any_of(zone.begin(), zone.end(),
                               [&](const Point& c) { return std::hypot(c.x - p.x, c.y - p.y) < 0.1; });
        };
        for (const Op& line : d.lines) {
            const Point p{line.values[0], line.values[1]};
            const Point q{line.values[2], line.values[3]};
            const bool itself = std::hypot(p.x - (*leader)[0].x, p.y - (*leader)[0].y) +
                                    std::hypot(q.x - (*leader)[1].x, q.y - (*leader)[1].y) <
                                0.01;
            if (!itself && overlap({(*leader)[0], (*leader)[1]}, {p, q})) {
                EXPECT_TRUE(atCorner(p) && atCorner(q)) << line.str();
            }
        }
    }
}

Drawn drawnOn(const drawing::RecordingCanvas& c, drawing::clsGRAFIK& g) {
    Drawn d;
    for (const Op& op : c.ops()) {
        if (op.kind == "text" || op.kind == "rtext") {
            d.texts.push_back(op);
        } else if (op.kind == "line") {
            d.lines.push_back(op);
        }
    }
    const auto polygons = content::forcepolygon::composeForcePolygons(weightOnlyFooting());
    for (std::size_t n = 0; n < 3; ++n) {
        for (std::size_t k = 0; k < 4; ++k) {
            Point p;
            g.KOORDTRANS(polygons[n].x[k], polygons[n].z[k], p.x, p.y);
            d.zones[n].push_back(p);
        }
    }
    return d;
}

TEST(ForcePolygonTexts, LabelsAndZoneNumbersKeepClearAndEachNumberStandsInItsZoneOrPointsIntoIt) {
    ForcePolygonFixture f;
    const auto forces = weightOnlyFooting();
    for (int L = 1; L <= 7; ++L) {
        f.line(L, forces.line.at(static_cast<std::size_t>(L)).x,
               forces.line.at(static_cast<std::size_t>(L)).z);
    }
    for (int m = 1; m <= 3; ++m) {
        const auto& w = forces.weight.at(static_cast<std::size_t>(m));
        f.weight(m, w.x, w.z);
    }
    auto& page = f.load();
    {
        SCOPED_TRACE("screen");
        checkTexts(drawnOn(f.picture(0), *page.picture(0).GRAFIK));
    }
    page.BILD(0, 1, -11, 0);
    {
        SCOPED_TRACE("sheet");
        const Drawn d = drawnOn(f.host.printerCanvas, *page.picture(0).GRAFIK);
        checkTexts(d);
        // On the sheet zone 1 holds its number in the specified size.
        const auto one =
            std::find_if(d.texts.begin(), d.texts.end(), [](const Op& op) { return op.text == "1"; });
        ASSERT_NE(one, d.texts.end());
        EXPECT_NEAR(fontSize(*one), 11.25, 0.01);
        const Box box = boxOf(*one);
        EXPECT_TRUE(inside(d.zones[0], {box.corner.x + box.along / 2, box.corner.y + box.across / 2}));
    }
}

} // namespace

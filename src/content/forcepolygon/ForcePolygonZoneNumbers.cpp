#include "content/forcepolygon/ForcePolygonPicture.h"

#include "content/forcepolygon/PolygonCentroid.h"
#include "content/forcepolygon/ZoneNumberPlace.h"
#include "drawing/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace content::forcepolygon {

namespace {

using layout::DevicePoint;
using Room = PictureRooms::Room;

// The zone numbers' Arial sizes, the specified 11 first; a zone too small for it takes the largest that
// fits inside it, down to the smallest size still read at a glance on the sheet.
constexpr std::array<int, 6> kNumberSizes = {11, 10, 9, 8, 7, 6};
// A digit's ink stands as tall as Arial's cap height, this share of its text cell (ascent and descent).
constexpr double kDigitInk = 1467.0 / 2288.0;
// How far beside its zone a number may stand, and the steps of the search, mm; the directions searched.
constexpr double kBesideNearest = 3;
constexpr double kBesideFurthest = 25;
constexpr double kBesideStep = 1;
constexpr int kDirections = 32;
// How many points inside the zone a line from the number may end at, and how far apart, mm.
constexpr std::size_t kLineEnds = 40;
constexpr double kLineEndSpacing = 0.5;
constexpr double kDegree = 0.017453292;

// The room of a digit's ink in the current font, centred on p.
Room digitRoom(const drawing::Canvas& surface, const std::string& number, DevicePoint p) {
    return {p, 1, 0, surface.textWidth(number) / 2, kDigitInk * surface.textHeight(number) / 2};
}

} // namespace

void ForcePolygonPicture::zoneNumbers() {
    drawing::clsGRAFIK& g = *m_object.GRAFIK;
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
        DevicePoint centroid;
        if (!g.KOORDTRANS(xs, zs, centroid.x, centroid.y)) {
            continue;
        }
        std::vector<DevicePoint> corners;
        for (std::size_t k = 0; k < 4; ++k) {
            DevicePoint c;
            if (g.KOORDTRANS(zone.x[k], zone.z[k], c.x, c.y)) {
                corners.push_back(c);
            }
        }
        const std::string number = std::to_string(n + 1);
        if (numberInside(number, corners, centroid) || numberBeside(number, corners, centroid)) {
            continue;
        }
        // Nowhere clear: at the zone's clearest point, in the smallest size.
        g.SCHRIFTEINSTELLUNGEN("Arial", kNumberSizes.back(), false, false, false, 0);
        const DevicePoint at = ZoneNumberPlace::clearest(corners, centroid).value_or(centroid);
        g.TEXT(at.x, at.y, number, 0, 0, 1, 1);
        if (const drawing::Canvas* surface = g.EOBJEKT()) {
            m_rooms.addText(digitRoom(*surface, number, at));
        }
    }
}

bool ForcePolygonPicture::numberInside(const std::string& number, const std::vector<DevicePoint>& corners,
                                       DevicePoint centroid) {
    drawing::clsGRAFIK& g = *m_object.GRAFIK;
    const drawing::Canvas* surface = g.EOBJEKT();
    if (surface == nullptr) {
        return false;
    }
    for (const int size : kNumberSizes) {
        g.SCHRIFTEINSTELLUNGEN("Arial", size, false, false, false, 0);
        const Room shape = digitRoom(*surface, number, {0, 0});
        const auto fits = [&](DevicePoint p) {
            Room r = shape;
            r.centre = p;
            return m_rooms.isFree(r);
        };
        const double least = std::min(shape.halfU, shape.halfV) + PictureRooms::kGap;
        if (const auto place = ZoneNumberPlace::inside(corners, centroid, least, fits)) {
            g.TEXT(place->x, place->y, number, 0, 0, 1, 1);
            m_rooms.addText(digitRoom(*surface, number, *place));
            return true;
        }
    }
    return false;
}

bool ForcePolygonPicture::numberBeside(const std::string& number, const std::vector<DevicePoint>& corners,
                                       DevicePoint centroid) {
    drawing::clsGRAFIK& g = *m_object.GRAFIK;
    const drawing::Canvas* surface = g.EOBJEKT();
    if (surface == nullptr) {
        return false;
    }
    g.SCHRIFTEINSTELLUNGEN("Arial", kNumberSizes.front(), false, false, false, 0);
    std::vector<PictureRooms::Segment> own;
    for (std::size_t k = 0; k < corners.size(); ++k) {
        own.push_back({corners[k], corners[(k + 1) % corners.size()]});
    }
    const Room shape = digitRoom(*surface, number, {0, 0});
    const double from = std::hypot(shape.halfU, shape.halfV) + PictureRooms::kGap;
    // The line keeps the gap from arrow heads and texts where the zone leaves room for it, else it only
    // keeps off them.
    for (const double gap : {PictureRooms::kGap, 0.0}) {
        // It ends inside the zone, clear of the arrow heads and texts, as far from the edges as it can: at
        // one of the places kLineEndSpacing apart, the clearest first.
        std::vector<DevicePoint> ends;
        for (const DevicePoint& p : ZoneNumberPlace::clearestFirst(corners, centroid, gap)) {
            if (ends.size() == kLineEnds) {
                break;
            }
            const bool apart = std::all_of(ends.begin(), ends.end(), [&](DevicePoint e) {
                return std::hypot(e.x - p.x, e.y - p.y) >= kLineEndSpacing;
            });
            if (apart && m_rooms.isFree({p, 1, 0, 0, 0}, nullptr, gap)) {
                ends.push_back(p);
            }
        }
        if (ends.empty()) {
            continue;
        }
        // The nearest place around the zone's clearest end from which a line reaches one of the ends.
        for (double r = kBesideNearest; r <= kBesideFurthest; r += kBesideStep) {
            for (int direction = 0; direction < kDirections; ++direction) {
                const double a = direction * (360.0 / kDirections) * kDegree;
                Room room = shape;
                room.centre = {ends.front().x + r * std::cos(a), ends.front().y + r * std::sin(a)};
                const DevicePoint at = room.centre;
                if (ZoneNumberPlace::contains(corners, at) || !m_rooms.isFree(room)) {
                    continue;
                }
                for (const DevicePoint& end : ends) {
                    const double d = std::hypot(end.x - at.x, end.y - at.y);
                    if (d > from && m_rooms.lineIsClear(at, end, own, gap)) {
                        const DevicePoint start{at.x + (end.x - at.x) * from / d,
                                                at.y + (end.y - at.y) * from / d};
                        drawBeside(number, room, start, end);
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

void ForcePolygonPicture::drawBeside(const std::string& number, const PictureRooms::Room& room,
                                     DevicePoint start, DevicePoint end) {
    drawing::clsGRAFIK& g = *m_object.GRAFIK;
    g.TEXT(room.centre.x, room.centre.y, number, 0, 0, 1, 1);
    m_rooms.addText(room);
    m_rooms.addText(PictureRooms::line(start, end));
    double x0 = 0, z0 = 0, x1 = 0, z1 = 0;
    if (g.KOORDTRANSINV(start.x, start.y, x0, z0) && g.KOORDTRANSINV(end.x, end.y, x1, z1)) {
        g.LINIENEINSTELLUNGEN(0, 0, 0);
        g.POLYGON({x0, x1}, {z0, z1}, 0, 0, 0, "", 0, 0, false);
    }
}

} // namespace content::forcepolygon

#include "content/slipfield/SlipLineFieldPicture.h"

#include "content/slipfield/SlipLineAxisArrows.h"
#include "content/slipfield/SlipLineFieldPart.h"

#include "data/JetConvert.h"
#include "data/clsDATEN.h"
#include "drawing/Color.h"
#include "layout/DrawingObjectRow.h"
#include "layout/MetreAxes.h"
#include "layout/PageForm.h"
#include "layout/PageObjectFactory.h"
#include "layout/SpacedPoints.h"
#include "layout/StoredValue.h"
#include "vb/VbFormat.h"
#include "vb/VbMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace content::slipfield {

namespace {

constexpr int kObject = 11;
// The region boundary lines' brown.
constexpr drawing::Color kBoundary = drawing::Color::rgb(119, 62, 36);
constexpr const char* kTitle = "Gleitflächenbild";
// Between the title and the note that the frame shows a part of the net, mm.
constexpr double kNoteGap = 3;

// The key pair of row 11.
data::Keys row11() {
    return {"IDOBJEKT", std::int16_t{kObject}};
}

} // namespace

SlipLineFieldPicture::SlipLineFieldPicture(layout::PageForm& page, drawing::clsGRAFIK& GRAFIK,
                                           layout::StepRunner& steps)
    : m_page(page), m_GRAFIK(GRAFIK), m_steps(steps) {}

DrawnForces SlipLineFieldPicture::draw() {
    // A parameter study shows no picture on this page: the draw leaves the cleared picture as it is.
    if (m_page.BVERF() != 0) {
        return m_drawn;
    }
    m_steps([&] { return readSwitches(); });
    // A missing row 11 (results never shown since their calculation) is set up as on the first draw: a row
    // of zeros would give zero scales.
    m_first = m_page.BONEU();
    m_steps([&]() -> vb::Status {
        std::int16_t rows = 0;
        if (auto s = rowCount("G0", {"IDOBJEKT", std::int16_t{kObject}, "IDOBJEKT"}, rows); !s) {
            return s;
        }
        m_first = m_first || rows == 0;
        return {};
    });
    if (m_first) {
        m_steps([&] { return writeDefaults(); });
    }
    m_steps.always([&] { prepareObject(); });
    m_steps.always([&] { titleAndFont(); });
    m_steps([&] { return m_first ? fitFrame() : storedFrame(); });
    m_steps([&] { return netExtents(); });
    m_steps([&] { return axisArrows(); });
    m_steps([&] { return partNote(); });
    if (switchOn(9)) {
        m_steps([&] { return netLines(); });
    }
    m_steps.always([&] { m_GRAFIK.LINIENEINSTELLUNGEN(0, 0, kBoundary.toLong()); });
    if (!m_page.DK() && switchOn(11)) {
        m_steps([&] { return boundaryLines(); });
    }
    stressDiagrams();
    resultants();
    weights();
    return m_drawn;
}

vb::Status SlipLineFieldPicture::readSwitches() {
    auto a1 = table("A1");
    if (!a1) {
        return a1.error();
    }
    for (int n = 1; n <= 11; ++n) {
        if (auto s = layout::statusOf(
                (*a1)->DTVI("BOA" + std::to_string(n), m_BOA.at(static_cast<std::size_t>(n))));
            !s) {
            return s;
        }
    }
    return {};
}

vb::Status SlipLineFieldPicture::writeDefaults() {
    auto g0 = table("G0");
    if (!g0) {
        return g0.error();
    }
    layout::writeDrawingObjectRow(
        **g0, kObject, {{"OX", 1}, {"OY", -1}, {"RL", 5}, {"RR", 5}, {"RO", 5}, {"RU", 5}, {"MYMX", 1}});
    return {};
}

void SlipLineFieldPicture::prepareObject() {
    drawing::clsGRAFIK& g = m_GRAFIK;
    g.EIDOBJEKT(kObject);
    // The ranges follow the data only on the first draw.
    layout::MetreAxes::apply(g, m_first, "X [m]", "Z [m]");
    g.LINIENEINSTELLUNGEN(0, 0, 0);
    g.SCHRIFTEINSTELLUNGEN("", 0, false, false, false, 0);
    g.SCHRIFTEINSTELLUNGEN("Arial", 8, true, false, false, 0);
}

void SlipLineFieldPicture::titleAndFont() {
    m_GRAFIK.TEXT(11, 3, kTitle, 2, 0, 0, 0);
    if (const drawing::Canvas* surface = m_GRAFIK.EOBJEKT()) {
        m_titleEnd = 11 + surface->textWidth(kTitle);
    }
    m_GRAFIK.SCHRIFTEINSTELLUNGEN("Arial", 8, false, false, false, 0);
}

vb::Status SlipLineFieldPicture::fitFrame() {
    if (auto s = netExtents(); !s) {
        return s;
    }
    std::array<float, 2> x = m_x;
    std::array<float, 2> z = m_z;
    // A wall's discontinuity net: the part the wall within h needs, at a scale that shows it.
    if (const auto part = SlipLineFieldPart::of(m_page)) {
        x = {static_cast<float>(part->x0), static_cast<float>(part->x1)};
        z = {static_cast<float>(part->z0), static_cast<float>(part->z1)};
    }
    const float d = static_cast<float>(vb::toSingle(0.1 * (static_cast<double>(x[1]) - x[0])));
    x[0] -= d;
    z[0] -= d;
    m_GRAFIK.SKALEN(-1, {x[0], x[1]}, {z[0], z[1]});

    auto g0 = table("G0");
    if (!g0) {
        return g0.error();
    }
    // A scale is stored only when the net has an extent and the quotient is a usable number; otherwise the
    // row keeps the value it holds, and that value is drawn with.
    const auto scale = [&](const char* column, float largestValue, float& target) -> vb::Status {
        const double q = vb::toSingle(static_cast<double>(largestValue) / d);
        if (d > 0 && std::isfinite(q) && q != 0) {
            target = static_cast<float>(q);
            (*g0)->DVTS(column, target, row11());
            return {};
        }
        return read("G0", column, target, row11());
    };
    float maxP = 0;
    float maxRes = 0;
    float maxWeight = 0;
    if (auto s = largest("A6", "P", maxP); !s) {
        return s;
    }
    if (auto s = scale("MSP", maxP, m_MSP); !s) {
        return s;
    }
    if (auto s = largest("A7", "PRES", maxRes); !s) {
        return s;
    }
    if (auto s = largest("A8", "GEWICHT", maxWeight); !s) {
        return s;
    }
    return scale("MK", std::max(maxRes, maxWeight), m_MK);
}

vb::Status SlipLineFieldPicture::storedFrame() {
    m_GRAFIK.SKALEN(0);
    if (auto s = read("G0", "MSP", m_MSP, row11()); !s) {
        return s;
    }
    return read("G0", "MK", m_MK, row11());
}

vb::Status SlipLineFieldPicture::netExtents() {
    auto a2 = table("A2");
    if (!a2) {
        return a2.error();
    }
    for (auto [column, range] : {std::pair{"X", &m_x}, std::pair{"Z", &m_z}}) {
        data::Variant mini;
        data::Variant maxi;
        std::int16_t count = 0;
        (*a2)->INDEXV(mini, maxi, count, {column});
        (*range)[0] = static_cast<float>(vb::toSingle(mini.number()));
        (*range)[1] = static_cast<float>(vb::toSingle(maxi.number()));
    }
    return read("G0", "MX", m_MX, row11());
}

vb::Status SlipLineFieldPicture::partNote() {
    const drawing::clsGRAFIK::Frame& f = m_GRAFIK.frame();
    if (m_GRAFIK.EOBJEKT() == nullptr || !(f.MX > 0) || !(f.MY > 0)) {
        return {};
    }
    // The world coordinates of the plot area's corners.
    double x0 = 0, z0 = 0, x1 = 0, z1 = 0;
    if (!m_GRAFIK.KOORDTRANSINV(m_GRAFIK.EXDL() + f.RL, m_GRAFIK.EYDO() + f.RO, x0, z0) ||
        !m_GRAFIK.KOORDTRANSINV(m_GRAFIK.EXDL() + m_GRAFIK.ELX() - f.RR,
                                m_GRAFIK.EYDO() + m_GRAFIK.ELY() - f.RU, x1, z1)) {
        return {};
    }
    // Half a millimetre of the drawing: a net that ends on the plot area's edge is shown whole.
    const double slackX = 0.5 * f.MX;
    const double slackZ = 0.5 * f.MY;
    const bool whole = m_x[0] >= std::min(x0, x1) - slackX && m_x[1] <= std::max(x0, x1) + slackX &&
                       m_z[0] >= std::min(z0, z1) - slackZ && m_z[1] <= std::max(z0, z1) + slackZ;
    if (whole) {
        return {};
    }
    const char sign = m_page.factory().decimalSign();
    const auto metres = [sign](float v) { return vb::Format(static_cast<double>(v), "0.00", sign); };
    m_GRAFIK.TEXT(m_titleEnd + kNoteGap, 3,
                  "(Ausschnitt; das ganze Netz reicht von x = " + metres(m_x[0]) + " bis " + metres(m_x[1]) +
                      " m, z = " + metres(m_z[0]) + " bis " + metres(m_z[1]) + " m)",
                  2, 0, 0, 0);
    return {};
}

vb::Status SlipLineFieldPicture::axisArrows() {
    SlipLineAxisArrows::draw(m_GRAFIK, m_x[1], m_z[1], m_MX);
    return {};
}

vb::Status SlipLineFieldPicture::netLines() {
    auto a9 = table("A9");
    if (!a9) {
        return a9.error();
    }
    std::int16_t first = 0;
    std::int16_t last = 0;
    std::int16_t count = 0;
    (*a9)->INDEX(first, last, count, {"I1"});
    // Every line's points in one query.
    auto lines = netLineColumns(**a9);
    if (!lines) {
        return lines.error();
    }
    std::vector<std::vector<double>> xs;
    std::vector<std::vector<double>> zs;
    for (int line = first; line <= last; ++line) {
        const auto it = (*lines).find(line);
        if (it == (*lines).end() || it->second.X.empty()) {
            continue;
        }
        const std::vector<data::Variant>& lineX = it->second.X;
        const std::vector<data::Variant>& lineZ = it->second.Z;
        std::vector<double>& x = xs.emplace_back(lineX.size());
        std::vector<double>& z = zs.emplace_back(lineX.size());
        for (std::size_t i = 0; i < lineX.size(); ++i) {
            x[i] = vb::toSingle(lineX[i].number());
            z[i] = i < lineZ.size() ? vb::toSingle(lineZ[i].number()) : 0.0;
        }
    }
    // A fan's rays, hundreds over a quarter circle, would cover its net in black: the picture draws those
    // that keep apart (the point tables keep every ray).
    std::vector<std::vector<layout::DevicePoint>> device(xs.size());
    for (std::size_t k = 0; k < xs.size(); ++k) {
        device[k] = devicePoints(xs[k], zs[k]);
    }
    const std::vector<bool> shown = layout::SpacedPoints::fanRaysShown(device, kLeastSpacing);
    for (std::size_t k = 0; k < xs.size(); ++k) {
        if (shown[k]) {
            m_GRAFIK.POLYGON(xs[k], zs[k], 0, 0, 0, "", 0, 0, false);
        }
    }
    return {};
}

std::vector<layout::DevicePoint> SlipLineFieldPicture::devicePoints(const std::vector<double>& x,
                                                                    const std::vector<double>& z) const {
    // Distances only: the frame's scales, whatever its origin and directions. Without a scale every point
    // is the same one, and nothing is left out.
    const drawing::clsGRAFIK::Frame& f = m_GRAFIK.frame();
    const double mx = f.MX > 0 ? f.MX : std::numeric_limits<double>::infinity();
    const double my = f.MY > 0 ? f.MY : std::numeric_limits<double>::infinity();
    std::vector<layout::DevicePoint> points;
    for (std::size_t i = 0; i < x.size() && i < z.size(); ++i) {
        points.push_back({x[i] / mx, z[i] / my});
    }
    return points;
}

vb::Expected<std::map<double, SlipLineFieldPicture::NetLine>>
SlipLineFieldPicture::netLineColumns(data::clsDATEN& A9) {
    auto rows = A9.readColumns({"X", "Z"}, {"I1", data::missing, "I2"});
    if (!rows) {
        return vb::runtimeError(vb::kInvalidCall);
    }
    const int lineAt = (*rows).columnIndex("I1");
    std::map<double, NetLine> lines;
    for (const auto& row : (*rows).rows) {
        const data::Variant& line = row.at(static_cast<std::size_t>(lineAt));
        if (!line.isNumber()) {
            continue;
        }
        NetLine& l = lines[line.number()];
        if (!row[0].isNull()) {
            l.X.push_back(row[0]);
        }
        if (!row[1].isNull()) {
            l.Z.push_back(row[1]);
        }
    }
    return lines;
}

vb::Status SlipLineFieldPicture::boundaryLines() {
    for (int L = 1; L <= 7; ++L) {
        std::vector<LinePoint> points;
        if (auto s = linePoints(L, points); !s) {
            return s;
        }
        std::vector<double> x;
        std::vector<double> z;
        for (const auto& p : points) {
            x.push_back(p.X);
            z.push_back(p.Z);
        }
        if (!x.empty()) {
            m_GRAFIK.POLYGON(x, z, 4, 7, 0, "", 10, 0, false);
        }
    }
    return {};
}

vb::Status SlipLineFieldPicture::linePoints(int L, std::vector<LinePoint>& points) {
    points.clear();
    std::int16_t mini = 0;
    std::int16_t maxi = 0;
    std::int16_t count = 0;
    auto a6 = table("A6");
    if (!a6) {
        return a6.error();
    }
    (*a6)->INDEX(mini, maxi, count, {"I1", static_cast<std::int16_t>(L), "I2"});
    // A line without rows has nothing to show (not a point at the world origin).
    if (count == 0) {
        return {};
    }
    // The columns in one query, the rows ordered by I2 and then as stored: per I2 the row a read by I2 alone
    // finds. A failed query has shown the read message of each column, which then reads 0, as each single
    // read would.
    if (!m_A6) {
        m_A6.emplace(**a6, std::vector<std::string>{"X", "Z", "PX", "PZ"}, data::Keys("I2"), "I2");
    }
    const std::string& decimalSign = (*a6)->run().DEZIMALPUNKT;
    for (int n = mini; n <= maxi; ++n) {
        LinePoint p;
        float* targets[] = {&p.X, &p.Z, &p.PX, &p.PZ};
        for (std::size_t c = 0; c < std::size(targets); ++c) {
            auto value = data::JetConvert::toSingle(m_A6->value(n, c), decimalSign);
            if (!value) {
                return value.error();
            }
            *targets[c] = *value;
        }
        points.push_back(p);
    }
    return {};
}

vb::Expected<data::clsDATEN*> SlipLineFieldPicture::table(const char* name) {
    data::clsDATEN* t = m_page.table(name);
    if (t == nullptr) {
        return vb::runtimeError(vb::kObjectNotSet);
    }
    return t;
}

vb::Status SlipLineFieldPicture::read(const char* name, const char* column, float& value,
                                      const data::Keys& keys) {
    auto t = table(name);
    if (!t) {
        return t.error();
    }
    return layout::statusOf((*t)->DTVS(column, value, keys));
}

vb::Status SlipLineFieldPicture::largest(const char* name, const char* column, float& value) {
    auto t = table(name);
    if (!t) {
        return t.error();
    }
    data::Variant mini;
    data::Variant maxi;
    std::int16_t count = 0;
    (*t)->INDEXV(mini, maxi, count, {column});
    value = static_cast<float>(vb::toSingle(maxi.number()));
    return {};
}

vb::Status SlipLineFieldPicture::rowCount(const char* name, const data::Keys& keys, std::int16_t& count) {
    auto t = table(name);
    if (!t) {
        return t.error();
    }
    std::int16_t mini = 0;
    std::int16_t maxi = 0;
    (*t)->INDEX(mini, maxi, count, keys);
    return {};
}

} // namespace content::slipfield

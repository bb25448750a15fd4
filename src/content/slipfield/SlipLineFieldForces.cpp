// The force elements of the slip-line field picture: stress diagrams, resultants and zone weights.
#include "content/slipfield/SlipLineFieldPicture.h"
#include "data/clsDATEN.h"
#include "drawing/Color.h"
#include "layout/PageForm.h"
#include "layout/SpacedPoints.h"
#include "layout/StepRunner.h"
#include "vb/VbMath.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>

namespace layout {

namespace {

// Colour indices of the palette: stresses and boundary forces, forces in tangential and radial slip
// surfaces, weights.
constexpr int kRed = 12;
constexpr int kDarkGreen = 2;
constexpr int kBlack = 0;
constexpr int kDarkMagenta = 5;
constexpr double kForcePen = 0.25;

// A scale divides every stress or force: 0 or a value that is no number draws nothing of its kind.
bool usable(float scale) {
    return std::isfinite(scale) && scale != 0;
}

struct SwitchLines {
    int BOA;
    std::initializer_list<int> lines;
    int colourIndex;
};

// The switches of the evaluation lines in drawing order: first boundary (line 3), second boundary (7),
// lower boundary (2, 4, 6), inner boundaries (1, 5); the colour is the resultant's.
constexpr int kStressSwitch = 1;
constexpr int kResultantSwitch = 5;
const SwitchLines kLineGroups[] = {
    {0, {3}, kRed}, {1, {7}, kRed}, {2, {2, 4, 6}, kDarkGreen}, {3, {1, 5}, kBlack}};

} // namespace

int SlipLineFieldPicture::SEITENFAKTOR(int j, int L) {
    static constexpr int kFactors[2][8] = {{0, -1, -1, -1, -1, -1, -1, 1}, {0, 1, 0, 0, 0, 1, 0, 0}};
    if (j < 0 || j > 1 || L < 1 || L > 7) {
        return 0;
    }
    return kFactors[j][L];
}

vb::Status SlipLineFieldPicture::setPen(double width, int colourIndex) {
    auto colour = drawing::Color::fromIndex(colourIndex);
    if (!colour) {
        return colour.error();
    }
    m_GRAFIK.LINIENEINSTELLUNGEN(0, width, (*colour).toLong());
    return {};
}

vb::Status SlipLineFieldPicture::arrow(double xTail, double zTail, double xHead, double zHead) {
    if (auto s = StepRunner::finite({xTail, zTail, xHead, zHead}); !s) {
        return s;
    }
    m_GRAFIK.POLYGON({xTail, xHead}, {zTail, zHead}, 4, 7, 0, "", 10, 1, false);
    return {};
}

void SlipLineFieldPicture::eachSwitchedLine(float scale, int firstSwitch,
                                            const std::function<vb::Status(int, int)>& drawLine) {
    if (!usable(scale)) {
        return;
    }
    for (const auto& group : kLineGroups) {
        if (!switchOn(firstSwitch + group.BOA)) {
            continue;
        }
        for (const int L : group.lines) {
            m_steps([&] { return drawLine(L, group.colourIndex); });
        }
    }
}

void SlipLineFieldPicture::stressDiagrams() {
    eachSwitchedLine(m_MSP, kStressSwitch, [this](int L, int) { return stressDiagram(L); });
}

vb::Status SlipLineFieldPicture::stressDiagram(int L) {
    if (auto s = setPen(0, kRed); !s) {
        return s;
    }
    std::vector<LinePoint> points;
    if (auto s = linePoints(L, points); !s) {
        return s;
    }
    if (points.empty()) {
        return {};
    }
    // Arrows at every point of a densely divided line (the fan's outer arc) would merge into a band: the
    // arrows keep apart, the outline runs through every point's stress.
    std::vector<double> x;
    std::vector<double> z;
    for (const auto& p : points) {
        x.push_back(p.X);
        z.push_back(p.Z);
    }
    const std::vector<std::size_t> arrows = SpacedPoints::spaced(devicePoints(x, z), kLeastSpacing);
    for (int j = 0; j <= 1; ++j) {
        const int f = SEITENFAKTOR(j, L);
        if (f == 0) {
            continue;
        }
        std::vector<double> xTails;
        std::vector<double> zTails;
        for (const auto& p : points) {
            xTails.push_back(vb::toSingle(p.X + f * static_cast<double>(p.PX) / m_MSP));
            zTails.push_back(vb::toSingle(p.Z + f * static_cast<double>(p.PZ) / m_MSP));
            if (auto s = StepRunner::finite({xTails.back(), zTails.back()}); !s) {
                return s;
            }
        }
        for (const std::size_t i : arrows) {
            if (auto s = arrow(xTails[i], zTails[i], points[i].X, points[i].Z); !s) {
                return s;
            }
        }
        m_GRAFIK.POLYGON(xTails, zTails, 4, 7, 0, "", 10, 0, false);
    }
    return {};
}

void SlipLineFieldPicture::resultants() {
    eachSwitchedLine(m_MK, kResultantSwitch,
                     [this](int L, int colourIndex) { return resultant(L, colourIndex); });
}

vb::Status SlipLineFieldPicture::resultant(int L, int colourIndex) {
    if (auto s = setPen(kForcePen, colourIndex); !s) {
        return s;
    }
    float XSRES = 0, ZSRES = 0, PXRES = 0, PZRES = 0;
    bool present = false;
    if (auto s =
            readRow("A7", "LINIE", L,
                    {{"XSRES", &XSRES}, {"ZSRES", &ZSRES}, {"PXRES", &PXRES}, {"PZRES", &PZRES}}, present);
        !s || !present) {
        // A line without a resultant row has nothing to show (not a point at the world origin).
        return s;
    }
    for (int j = 0; j <= 1; ++j) {
        const int f = SEITENFAKTOR(j, L);
        if (f == 0) {
            continue;
        }
        const double xTail = vb::toSingle(XSRES + f * static_cast<double>(PXRES) / m_MK);
        const double zTail = vb::toSingle(ZSRES + f * static_cast<double>(PZRES) / m_MK);
        if (auto s = arrow(xTail, zTail, XSRES, ZSRES); !s) {
            return s;
        }
        // The legend keys the kind of force the line carries: boundary (3, 7), tangential (2, 4, 6) or
        // radial slip surface (1, 5).
        bool& drawn = L == 3 || L == 7 ? m_drawn.A : L == 1 || L == 5 ? m_drawn.R : m_drawn.T;
        drawn = true;
    }
    return {};
}

void SlipLineFieldPicture::weights() {
    if (!switchOn(10) || m_page.DK() || !usable(m_MK)) {
        return;
    }
    if (!m_steps([&] { return setPen(kForcePen, kDarkMagenta); })) {
        return;
    }
    for (int zone = 1; zone <= 3; ++zone) {
        m_steps([&] { return weight(zone); });
    }
}

vb::Status SlipLineFieldPicture::weight(int zone) {
    float XS = 0, ZS = 0, GEWICHTX = 0, GEWICHTZ = 0;
    bool present = false;
    if (auto s =
            readRow("A8", "I1", zone,
                    {{"XS", &XS}, {"ZS", &ZS}, {"GEWICHTX", &GEWICHTX}, {"GEWICHTZ", &GEWICHTZ}}, present);
        !s || !present) {
        // A zone without a row has no weight to show.
        return s;
    }
    if (auto s = arrow(XS, ZS, vb::toSingle(XS + static_cast<double>(GEWICHTX) / m_MK),
                       vb::toSingle(ZS + static_cast<double>(GEWICHTZ) / m_MK));
        !s) {
        return s;
    }
    m_drawn.G = true;
    return {};
}

vb::Status SlipLineFieldPicture::readRow(const char* table, const char* keyColumn, int key,
                                         std::initializer_list<std::pair<const char*, float*>> columns,
                                         bool& present) {
    const auto value = static_cast<std::int16_t>(key);
    std::int16_t rows = 0;
    if (auto s = rowCount(table, {keyColumn, value, keyColumn}, rows); !s) {
        return s;
    }
    present = rows > 0;
    if (!present) {
        return {};
    }
    for (auto [column, target] : columns) {
        if (auto s = read(table, column, *target, {keyColumn, value}); !s) {
            return s;
        }
    }
    return {};
}

} // namespace layout

#include "content/studies/InfluenceChartPicture.h"

#include "content/studies/InfluenceCoefficientPage.h"
#include "content/studies/LabelSpreading.h"
#include "data/clsDATEN.h"
#include "drawing/BraceMarkup.h"
#include "drawing/Canvas.h"
#include "layout/DrawingObjectRow.h"
#include "layout/PageForm.h"
#include "layout/StoredValue.h"
#include "vb/VbConvert.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace layout {

namespace {

// One run of whole numbers: from, from + step, ... up to `to`.
struct Run {
    int from, to, step;
};
std::vector<double> wholeNumbers(std::initializer_list<Run> runs) {
    std::vector<double> v;
    for (const Run& r : runs) {
        for (int i = r.from; i <= r.to; i += r.step) {
            v.push_back(i);
        }
    }
    return v;
}

vb::Status noTable() {
    return vb::runtimeError(vb::kObjectNotSet);
}

const std::array<const char*, 3> kFactorTitles = {"Wichte {g,1}g", "Überlagerungsdruck q", "Kohäsion c"};
const std::array<const char*, 3> kFactorSubscripts = {"{gt,1}g", "{t,1}q", "{t,1}c"};
const std::array<const char*, 3> kAngleTitles = {"{g,1}a [°]", "{g,1}b [°]", "{g,1}d'{t,1}s [°]"};
const std::array<const char*, 3> kAngleLetters = {"t", "g", "i"};

// The gap between a curve's last point and the end of its label, mm.
constexpr double kLabelGap = 2;
// The room kept between the curves and the column of labels beside them.
constexpr double kCurveClearance = 0.5;
// The line style of a label's pointer to its curve: dotted, apart from the solid curves.
constexpr int kDottedLine = 2;
// The ground cleared around a label beyond its text, mm.
constexpr double kGroundRim = 0.5;

bool inRange(std::int16_t v) {
    return v >= 0 && v <= 2;
}

} // namespace

InfluenceChartPicture::InfluenceChartPicture(PageForm& page, const InfluenceCoefficientPage& content,
                                             PictureObject& object, StepRunner& steps)
    : m_page(page), m_content(content), m_object(object), m_steps(steps) {}

const std::vector<double>& InfluenceChartPicture::xStarts() {
    static const std::vector<double> v = wholeNumbers({{-160, -50, 10}, {-45, 50, 5}, {60, 160, 10}});
    return v;
}

const std::vector<double>& InfluenceChartPicture::xLengths() {
    static const std::vector<double> v = wholeNumbers({{5, 100, 5}});
    return v;
}

const std::vector<double>& InfluenceChartPicture::yStarts() {
    static const std::vector<double> v = wholeNumbers({{0, 10, 1}});
    return v;
}

const std::vector<double>& InfluenceChartPicture::yLengths() {
    static const std::vector<double> v = wholeNumbers({{1, 10, 1}});
    return v;
}

std::string InfluenceChartPicture::factorTitle(std::int16_t BOA12) {
    return inRange(BOA12) ? kFactorTitles[static_cast<std::size_t>(BOA12)] : "";
}

std::optional<std::string> InfluenceChartPicture::xTitle(std::int16_t VAR) {
    if (!inRange(VAR)) {
        return std::nullopt;
    }
    return kAngleTitles[static_cast<std::size_t>(VAR)];
}

std::string InfluenceChartPicture::yTitle(std::int16_t VAR, std::int16_t BOA12) {
    std::string t = inRange(VAR) ? kAngleLetters[static_cast<std::size_t>(VAR)] : "";
    if (inRange(BOA12)) {
        t += kFactorSubscripts[static_cast<std::size_t>(BOA12)];
    }
    return t + " [-]";
}

void InfluenceChartPicture::draw() {
    if (!m_object.GRAFIK) {
        return;
    }
    m_steps([&] { return readFactor(); });
    m_first = setUpDrawingObjectRow(m_page, m_steps, kObject,
                                    {{"OX", 1},
                                     {"OY", 1},
                                     {"RL", 11},
                                     {"RR", 5},
                                     {"RO", 10},
                                     {"RU", 11},
                                     {"MX", 0},
                                     {"MY", 0},
                                     {"MYMX", 0}});
    m_steps.always([&] { prepareObject(); });
    m_steps.always([&] { frame(); });
    m_steps.always([&] { title(); });
    if (m_content.referenceNote().empty()) {
        m_steps.always([&] { curves(); });
    } else {
        m_steps.always([&] { referenceNote(); });
    }
}

vb::Status InfluenceChartPicture::readFactor() {
    data::clsDATEN* a1 = m_page.table("A1");
    if (a1 == nullptr) {
        return noTable();
    }
    m_BOA12 = 0;
    return statusOf(a1->DTVI("BOA12", m_BOA12));
}

void InfluenceChartPicture::prepareObject() {
    drawing::clsGRAFIK& g = *m_object.GRAFIK;
    const std::int16_t VAR = m_content.VAR();
    g.EIDOBJEKT(kObject);
    g.EBOXMIN(m_first);
    g.EBOXMAX(m_first);
    g.EAXEX(1);
    g.ESKTX(0);
    g.ELXMIN(xStarts());
    g.ELXDIFF(xLengths());
    drawing::clsGRAFIK::Table it;
    drawing::clsGRAFIK::Table git;
    for (const double length : xLengths()) {
        it.push_back(length == 30 ? 12 : length == 40 ? 8 : 10);
        git.push_back(length == 30 ? 6 : length == 40 ? 4 : 5);
    }
    g.ELXIT(it);
    g.ELXGIT(git);
    g.ELXZL(drawing::clsGRAFIK::Table(xLengths().size(), 2));
    if (auto t = xTitle(VAR)) {
        g.ETEXTX(*t);
    }
    g.ESKZX("#0.0");
    g.EBOYMIN(m_first);
    g.EBOYMAX(m_first);
    g.EAXEY(1);
    g.ESKTY(0);
    g.ELYMIN(yStarts());
    g.ELYDIFF(yLengths());
    g.ELYIT({40, 40, 30, 40, 50, 48, 49, 40, 36, 50});
    g.ELYGIT({10, 10, 18, 8, 10, 12, 14, 8, 9, 10});
    g.ELYZL({5, 5, 6, 4, 5, 6, 7, 4, 3, 5});
    g.ETEXTY(yTitle(VAR, m_BOA12));
    g.ESKZY("#0.0");
    g.LINIENEINSTELLUNGEN(0, 0, 0);
    g.SCHRIFTEINSTELLUNGEN("", 0, false, false, false, 0);
}

std::optional<InfluenceChartPicture::Curve> InfluenceChartPicture::ratios(const PhiPair& pair) const {
    if (!inRange(m_BOA12)) {
        return std::nullopt;
    }
    const CoefficientGrid& own = m_content.grid();
    const std::vector<std::vector<float>>* owns[3] = {&own.KGA, &own.KV, &own.KAC};
    const auto f = static_cast<std::size_t>(m_BOA12);
    const auto i = static_cast<std::size_t>(pair.own);
    const float reference = m_content.referenceCoefficient(f, pair.reference);
    const auto skipped = [&](std::size_t j) {
        return std::any_of(own.skipped.begin(), own.skipped.end(), [&](const SkippedGridPoint& p) {
            return static_cast<std::size_t>(p.I1) == i && static_cast<std::size_t>(p.I2) == j;
        });
    };
    // The curve runs over the angles the study computed: grid points it skipped before them move its start,
    // the first one after them ends it. Any other missing value leaves the curve out.
    Curve curve;
    for (std::size_t j = 0; j <= static_cast<std::size_t>(own.I2MAXPH[i]); ++j) {
        if (skipped(j)) {
            if (!curve.values.empty()) {
                break;
            }
            curve.first = static_cast<int>(j) + 1;
            continue;
        }
        const auto r = influenceCoefficient((*owns[f])[i][j], reference);
        if (!r) {
            return std::nullopt;
        }
        curve.values.push_back(*r);
    }
    if (curve.values.empty()) {
        return std::nullopt;
    }
    return curve;
}

void InfluenceChartPicture::frame() {
    if (!m_first) {
        m_object.GRAFIK->SKALEN(0);
        return;
    }
    // The ends of the data: the angle range of every pair, the influence coefficients with 0.
    std::array<float, 2> x{0, 0};
    std::array<float, 2> y{0, 0};
    const StudyRange& angle = m_content.variedAngle();
    for (const PhiPair& pair : m_content.pairs()) {
        x = {angle.value(0), angle.value(angle.count)};
        if (const auto r = ratios(pair)) {
            for (const float v : r->values) {
                y = {std::min(y[0], v), std::max(y[1], v)};
            }
        }
    }
    m_object.GRAFIK->SKALEN(-1, {x[0], x[1]}, {y[0], y[1]});
}

void InfluenceChartPicture::title() {
    drawing::clsGRAFIK& g = *m_object.GRAFIK;
    g.SCHRIFTEINSTELLUNGEN("Arial", 9, false, false, false, 0);
    g.LINIENEINSTELLUNGEN(0, 0, 0);
    g.TEXT(5.5, 3, "Einflußfaktor: " + factorTitle(m_BOA12), 2, 0, 0, 0);
}

void InfluenceChartPicture::curves() {
    drawing::clsGRAFIK& g = *m_object.GRAFIK;
    g.SCHRIFTEINSTELLUNGEN("Arial", 8, false, false, false, 0);
    const StudyRange& angle = m_content.variedAngle();
    const char decimalSign = m_page.factory().decimalSign();
    // The plot area in device mm.
    const drawing::clsGRAFIK::Frame& f = g.frame();
    double left = 0, top = 0, right = 0, bottom = 0;
    g.KOORDTRANS(f.XMIN, f.YMAX, left, top);
    g.KOORDTRANS(f.XMAX, f.YMIN, right, bottom);
    std::vector<std::string> labels;
    std::array<std::vector<double>, 2> ends; // device x and y of each labelled curve's left and right end
    std::vector<std::vector<double>> paths;  // device x and y of every point of every labelled curve
    for (const PhiPair& pair : m_content.pairs()) {
        const auto r = ratios(pair);
        if (!r) {
            continue;
        }
        std::vector<double> x;
        std::vector<double> y;
        for (std::size_t j = 0; j < r->values.size(); ++j) {
            x.push_back(angle.value(r->first + static_cast<int>(j)));
            y.push_back(r->values[j]);
        }
        g.POLYGON(x, y, 0, 0, 0, "", 0, 0, false);
        // A single value (no curve) or a curve whose ends the plot area cuts off gets no label.
        if (x.size() < 2) {
            continue;
        }
        const bool rising = x.back() >= x.front();
        std::array<double, 4> at{}; // left x, y, right x, y
        const bool placed =
            g.KOORDTRANS(rising ? x.front() : x.back(), rising ? y.front() : y.back(), at[0], at[1]) &&
            g.KOORDTRANS(rising ? x.back() : x.front(), rising ? y.back() : y.front(), at[2], at[3]);
        const auto inside = [&](double xp, double yp) {
            return xp >= left - 0.01 && xp <= right + 0.01 && yp >= top - 0.01 && yp <= bottom + 0.01;
        };
        if (placed && inside(at[0], at[1]) && inside(at[2], at[3])) {
            labels.push_back("{g,1}f = " + vb::CStr(m_content.frictionAngles().value(pair.own), decimalSign) +
                             "°");
            for (std::size_t side = 0; side < 2; ++side) {
                ends[side].push_back(at[2 * side]);
                ends[side].push_back(at[2 * side + 1]);
            }
            std::vector<double> path;
            for (std::size_t j = 0; j < x.size(); ++j) {
                double px = 0, py = 0;
                if (g.KOORDTRANS(x[j], y[j], px, py)) {
                    path.push_back(px);
                    path.push_back(py);
                }
            }
            paths.push_back(std::move(path));
        }
    }
    // The labels go to the end where the curves lie further apart: where they meet, labels would crowd.
    const auto spread = [](const std::vector<double>& e) {
        double lowest = 0;
        double highest = 0;
        for (std::size_t k = 1; k < e.size(); k += 2) {
            lowest = k == 1 ? e[k] : std::min(lowest, e[k]);
            highest = k == 1 ? e[k] : std::max(highest, e[k]);
        }
        return highest - lowest;
    };
    const bool atLeft = spread(ends[0]) > spread(ends[1]);
    curveLabels(labels, ends[atLeft ? 0 : 1], paths, atLeft, top, bottom);
}

void InfluenceChartPicture::referenceNote() {
    drawing::clsGRAFIK& g = *m_object.GRAFIK;
    g.SCHRIFTEINSTELLUNGEN("Arial", 9, true, false, false, 0);
    // In the middle of the plot area.
    const drawing::clsGRAFIK::Frame& f = g.frame();
    double left = 0, top = 0, right = 0, bottom = 0;
    g.KOORDTRANS(f.XMIN, f.YMAX, left, top);
    g.KOORDTRANS(f.XMAX, f.YMIN, right, bottom);
    clearGround((left + right) / 2, (top + bottom) / 2, m_content.referenceNote(), 1);
    g.TEXT((left + right) / 2, (top + bottom) / 2, m_content.referenceNote(), 0, 0, 1, 1);
}

void InfluenceChartPicture::clearGround(double x, double y, const std::string& text, int ARX) {
    drawing::Canvas* surface = m_object.GRAFIK->EOBJEKT();
    if (surface == nullptr) {
        return;
    }
    // The text is placed by its width without the markup groups, and takes the width of what they draw
    // (a Greek letter is wider than its Latin key).
    const double placed = surface->textWidth(drawing::BraceMarkup::measuringText(text));
    const std::string drawn = drawing::BraceMarkup::plainText(text);
    const double width = std::max(placed, surface->textWidth(drawn));
    const double height = surface->textHeight(drawn);
    const double left = ARX == 0 ? x : ARX == 1 ? x - placed / 2 : x - placed;
    // Inside the plot area's frame, which stays whole.
    drawing::clsGRAFIK& g = *m_object.GRAFIK;
    const drawing::clsGRAFIK::Frame& f = g.frame();
    double plotLeft = 0, plotTop = 0, plotRight = 0, plotBottom = 0;
    g.KOORDTRANS(f.XMIN, f.YMAX, plotLeft, plotTop);
    g.KOORDTRANS(f.XMAX, f.YMIN, plotRight, plotBottom);
    const double inset = 2.0 / surface->pixelsPerMmX();
    surface->filledBox(std::max(left - kGroundRim, plotLeft + inset), y - height / 2 - kGroundRim,
                       std::min(left + width + kGroundRim, plotRight - inset), y + height / 2 + kGroundRim,
                       surface->backColor());
}

void InfluenceChartPicture::curveLabels(const std::vector<std::string>& labels,
                                        const std::vector<double>& ends,
                                        const std::vector<std::vector<double>>& paths, bool atLeft,
                                        double top, double bottom) {
    drawing::clsGRAFIK& g = *m_object.GRAFIK;
    drawing::Canvas* surface = g.EOBJEKT();
    if (labels.empty() || surface == nullptr) {
        return;
    }
    // The labels stand inside the plot beside their curves' ends (right of a left end, left of a right
    // end), in a column of labels spaced so that none overlaps another. The column keeps clear of the
    // curves: it goes above or below them, whichever side has room nearer the ends, and a label moved off
    // its curve's end points to it with a dotted line.
    const double height = surface->textHeight("X") + 0.4;
    const double side = atLeft ? 1.0 : -1.0;
    double width = 0;
    for (const std::string& label : labels) {
        width = std::max(width, surface->textWidth(label));
    }
    const double columnFrom = ends[0] + side * kLabelGap;
    const double columnTo = columnFrom + side * width;
    const CurveBand band = curveBand(paths, std::min(columnFrom, columnTo), std::max(columnFrom, columnTo));
    std::vector<double> wanted;
    double wantedMean = 0;
    for (std::size_t k = 0; k < labels.size(); ++k) {
        wanted.push_back(ends[2 * k + 1]);
        wantedMean += ends[2 * k + 1] / static_cast<double>(labels.size());
    }
    const double room = static_cast<double>(labels.size()) * height;
    const bool fitsAbove = band.upper - kCurveClearance - top >= room;
    const bool fitsBelow = bottom - band.lower - kCurveClearance >= room;
    double from = top;
    double to = bottom;
    if (band.found && fitsAbove && (!fitsBelow || wantedMean - band.upper < band.lower - wantedMean)) {
        to = band.upper - kCurveClearance;
    } else if (band.found && fitsBelow) {
        from = band.lower + kCurveClearance;
    }
    const std::vector<double> centres = spreadLabels(wanted, height, from, to);
    for (std::size_t k = 0; k < labels.size(); ++k) {
        const double x = ends[2 * k] + side * kLabelGap;
        clearGround(x, centres[k], labels[k], atLeft ? 0 : 2);
        g.TEXT(x, centres[k], labels[k], 0, 0, atLeft ? 0 : 2, 1);
    }
    g.LINIENEINSTELLUNGEN(kDottedLine, 0, 0);
    for (std::size_t k = 0; k < labels.size(); ++k) {
        const double x = ends[2 * k];
        const double y = ends[2 * k + 1];
        if (std::abs(centres[k] - y) > height / 2) {
            g.LINIE(x + side * (kLabelGap - 0.5), centres[k], x, y, std::nullopt, 1);
        }
    }
    g.LINIENEINSTELLUNGEN(0, 0, 0);
}

InfluenceChartPicture::CurveBand
InfluenceChartPicture::curveBand(const std::vector<std::vector<double>>& paths, double from, double to) {
    CurveBand band;
    const auto take = [&band](double y) {
        band.upper = band.found ? std::min(band.upper, y) : y;
        band.lower = band.found ? std::max(band.lower, y) : y;
        band.found = true;
    };
    for (const std::vector<double>& path : paths) {
        for (std::size_t k = 0; k + 3 < path.size(); k += 2) {
            const double x0 = path[k], y0 = path[k + 1], x1 = path[k + 2], y1 = path[k + 3];
            const double a = std::max(from, std::min(x0, x1));
            const double b = std::min(to, std::max(x0, x1));
            if (a > b) {
                continue;
            }
            // The segment's heights where it enters and leaves the column.
            for (const double xc : {a, b}) {
                take(x1 == x0 ? y0 : y0 + (y1 - y0) * (xc - x0) / (x1 - x0));
            }
            if (x1 == x0) {
                take(y1);
            }
        }
    }
    return band;
}

} // namespace layout

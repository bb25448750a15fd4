#pragma once

#include "content/studies/PhiPairing.h"
#include "layout/PageContent.h"
#include "vb/Status.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace layout {
class PageForm;
}

namespace content::studies {

class InfluenceCoefficientPage;

// The influence coefficient chart of result page 9 (BILD93), drawn through the picture's drawing object
// after the page framework has bound it to the screen or the printer. The factor A1.BOA12 is read at every
// draw. On the first draw after a calculation (or when row 93 of G0 is missing) the row's defaults are
// written and both axes fitted to the paired friction angles' data (the y range including 0); every later
// draw keeps the ranges of the row. One black polyline per paired friction angle through (angle value,
// influence coefficient), labelled with its friction angle; a pair whose reference coefficient of the factor
// is not above 0 has no influence coefficients and so no curve and no part in the fit.
class InfluenceChartPicture {
public:
    InfluenceChartPicture(layout::PageForm& page, const InfluenceCoefficientPage& content,
                          layout::PictureObject& object, layout::StepRunner& steps);

    void draw();

    static constexpr std::int16_t kObject = 93;

    // The candidate axis ends and lengths the chart fits to; the settings dialog offers the same values.
    static const std::vector<double>& xStarts();
    static const std::vector<double>& xLengths();
    static const std::vector<double>& yStarts();
    static const std::vector<double>& yLengths();
    // The text after "Einflußfaktor: " for factor BOA12 (empty outside 0 to 2).
    static std::string factorTitle(std::int16_t BOA12);
    // The axis titles by the varied angle VAR and the factor BOA12; no x title outside VAR 0 to 2.
    static std::optional<std::string> xTitle(std::int16_t VAR);
    static std::string yTitle(std::int16_t VAR, std::int16_t BOA12);

private:
    vb::Status readFactor();
    void prepareObject();
    void frame();
    void title();
    void curves();
    // The note that the reference data set has no results, in place of the curves.
    void referenceNote();
    // The ground under a text at (x, y) (device mm, anchored at its vertical middle and by ARX 0 left, 1
    // centre, 2 right) cleared to the surface's background: the grid lines drawn before do not strike
    // through it.
    void clearGround(double x, double y, const std::string& text, int ARX);
    // The friction angles' labels of the drawn curves; `ends` holds the device x and y of each one's end
    // on the chosen side (left or right), `paths` the device x and y of the curves' points, `top` and
    // `bottom` bound the plot area.
    void curveLabels(const std::vector<std::string>& labels, const std::vector<double>& ends,
                     const std::vector<std::vector<double>>& paths, bool atLeft, double top, double bottom);
    // The device heights the curves take between the device x `from` and `to`; none found where no curve
    // passes there.
    struct CurveBand {
        bool found = false;
        double upper = 0; // the smallest device y
        double lower = 0; // the largest device y
    };
    static CurveBand curveBand(const std::vector<std::vector<double>>& paths, double from, double to);
    // The influence coefficients of pair `pair` for the factor over the angles the study computed, from the
    // angle step `first` on: none when the reference coefficient is not above 0, a coefficient other than a
    // skipped grid point's is missing, or the factor is outside 0 to 2.
    struct Curve {
        int first = 0;
        std::vector<float> values;
    };
    std::optional<Curve> ratios(const PhiPair& pair) const;

    layout::PageForm& m_page;
    const InfluenceCoefficientPage& m_content;
    layout::PictureObject& m_object;
    layout::StepRunner& m_steps;
    std::int16_t m_BOA12 = 0;
    bool m_first = false;
};

} // namespace content::studies

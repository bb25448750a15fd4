/*
 * Holds the candidate tables for axes in metres and writes them, with fitting flags, titles and
 * tick format, into a drawing object. The x axis is set first, and the y axis then reads its
 * tables and format back from the object, so both axes share one set.
 */
#include "layout/MetreAxes.h"

namespace layout {

const std::vector<double>& MetreAxes::ends() {
    static const std::vector<double> values = {
        -100, -90, -80, -70, -60,  -50,  -40,  -30,  -20,  -10,  -9,   -8,   -7,   -6, -5,
        -4,   -3,  -2,  -1,  -0.9, -0.8, -0.7, -0.6, -0.5, -0.4, -0.3, -0.2, -0.1, 0,  0.1,
        0.2,  0.3, 0.4, 0.5, 0.6,  0.7,  0.8,  0.9,  1,    2,    3,    4,    5,    6,  7,
        8,    9,   10,  20,  30,   40,   50,   60,   70,   80,   90,   100};
    return values;
}

const std::vector<double>& MetreAxes::lengths() {
    static const std::vector<double> values = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1,
                                               2,   3,   4,   5,   6,   7,   8,   9,   10,  20,
                                               30,  40,  50,  60,  70,  80,  90,  100};
    return values;
}

// Paired with `lengths` by position, so both tables need the same number of entries: 0.2, 2 and 20
// each go with 4, while 0.1, 1 and 10 go with 10.
const std::vector<double>& MetreAxes::intervals() {
    static const std::vector<double> values = {10, 4, 6, 8, 10, 6, 7, 8, 9,  10, 4, 6, 8, 10,
                                               6,  7, 8, 9, 10, 4, 6, 8, 10, 6,  7, 8, 9, 10};
    return values;
}

void MetreAxes::apply(drawing::clsGRAFIK& g, bool fit, const std::string& titleX, const std::string& titleY) {
    g.EBOXMIN(fit);
    g.EBOXMAX(fit);
    g.EAXEX(0);
    g.ESKTX(0);
    g.ELXMIN(ends());
    g.ELXDIFF(lengths());
    g.ELXIT(intervals());
    // One zero for each candidate length, so that this table keeps step with the other two.
    g.ELXGIT(std::vector<double>(lengths().size(), 0.0));
    g.ELXZL(g.ELXIT());
    g.ETEXTX(titleX);
    g.ESKZX("####0.0");
    g.EBOYMIN(fit);
    g.EBOYMAX(fit);
    g.EAXEY(0);
    g.ESKTY(0);
    g.ELYMIN(g.ELXMIN());
    g.ELYDIFF(g.ELXDIFF());
    g.ELYIT(g.ELXIT());
    g.ELYGIT(g.ELXGIT());
    g.ELYZL(g.ELXZL());
    g.ETEXTY(titleY);
    g.ESKZY(g.ESKZX());
}

} // namespace layout

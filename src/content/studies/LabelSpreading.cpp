#include "content/studies/LabelSpreading.h"

#include <algorithm>
#include <numeric>

namespace content::studies {

namespace {

// A run of neighbouring labels set at one pitch.
struct Run {
    std::size_t count = 0;
    double wantedSum = 0;

    // The upper edge of the run's first label: about the mean wanted centre, inside [top, bottom] where the
    // run fits there.
    double upper(double height, double top, double bottom) const {
        const double extent = static_cast<double>(count) * height;
        const double centred = wantedSum / static_cast<double>(count) - extent / 2;
        return std::max(top, std::min(centred, bottom - extent));
    }
};

} // namespace

std::vector<double> spreadLabels(const std::vector<double>& wanted, double height, double top,
                                 double bottom) {
    std::vector<std::size_t> order(wanted.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return wanted[a] < wanted[b]; });
    std::vector<Run> runs;
    for (const std::size_t index : order) {
        runs.push_back({1, wanted[index]});
        // A run that reaches into the one above it joins it, and the joined run may reach further up.
        while (runs.size() >= 2) {
            const Run& above = runs[runs.size() - 2];
            const Run& below = runs.back();
            const double aboveEnd =
                above.upper(height, top, bottom) + static_cast<double>(above.count) * height;
            if (aboveEnd <= below.upper(height, top, bottom)) {
                break;
            }
            Run joined{above.count + below.count, above.wantedSum + below.wantedSum};
            runs.pop_back();
            runs.back() = joined;
        }
    }
    std::vector<double> centres(wanted.size());
    std::size_t k = 0;
    for (const Run& run : runs) {
        const double upper = run.upper(height, top, bottom);
        for (std::size_t i = 0; i < run.count; ++i, ++k) {
            centres[order[k]] = upper + (static_cast<double>(i) + 0.5) * height;
        }
    }
    return centres;
}

} // namespace content::studies

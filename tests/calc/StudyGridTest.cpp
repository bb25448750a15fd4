#include "calc/StudyGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using calc::StudyGrid;

// The grid's points in grid order, friction angle by friction angle, each with the angles the counted loops
// reach (the varied angle in single precision); a step of 0 makes one pass whatever the count, a count below
// 0 none.
TEST(StudyGrid, PointsInGridOrder) {
    const struct {
        float PH0, DEPH;
        int NPH;
        float V0, DEV;
        int NV;
        std::size_t rows, columns;
    } cases[] = {
        {20, 1, 20, -15, 3, 10, 21, 11},    {40, -5, 4, -15, 5, 6, 5, 7}, {30, 0, 5, 0, 0, 4, 1, 1},
        {30, 0.1F, 10, 10, 0.1F, 3, 11, 4}, {30, 5, -5, 0, 1, 2, 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.PH0 + c.DEPH);
        const StudyGrid grid(c.PH0, c.DEPH, c.NPH, c.V0, c.DEV, c.NV);
        ASSERT_EQ(grid.size(), c.rows * c.columns);
        for (std::size_t k = 0; k < grid.size(); ++k) {
            const auto point = grid.point(k);
            EXPECT_EQ(point.i, static_cast<int>(k / c.columns));
            EXPECT_EQ(point.j, static_cast<int>(k % c.columns));
            // At the entries' precision (a tenth at most here).
            EXPECT_EQ(point.PH, std::round((c.PH0 + point.i * static_cast<double>(c.DEPH)) * 10) / 10);
            EXPECT_EQ(point.V, static_cast<float>(
                                   std::round((c.V0 + point.j * static_cast<double>(c.DEV)) * 10) / 10));
        }
    }
}

// Single-precision steps leave the grid's values a few millionths beside the entries' sums (25 + 25 x 1.2F is
// 55.0000012): each value is the entered start plus k steps at the entries' precision, as a user who entered
// it would have, so the study never passes the friction angle's limit by a rounding.
TEST(StudyGrid, ValuesAreHeldAtTheEntriesPrecision) {
    const struct {
        float start, step;
        int count;
        double last;
    } cases[] = {{25, 1.2F, 25, 55},  {30, 0.1F, 10, 31}, {0.5F, 0.05F, 9, 0.95},
                 {-20, 2.5F, 16, 20}, {55, -1.1F, 50, 0}, {20.25F, 0.125F, 8, 21.25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last);
        const StudyGrid phi(c.start, c.step, c.count, 0, 0, 0);
        EXPECT_EQ(phi.point(phi.size() - 1).PH, c.last);
        const StudyGrid varied(30, 0, 0, c.start, c.step, c.count);
        EXPECT_EQ(varied.point(varied.size() - 1).V, static_cast<float>(c.last));
    }
}

// The costly ones first: every point once, the rows of the largest |PH| first, counting up or down and
// across 0.
TEST(StudyGrid, CostlyFirstTakesEveryPointOnceLargestFrictionFirst) {
    for (const auto& [PH0, DEPH] :
         {std::pair{20.0F, 5.0F}, std::pair{40.0F, -5.0F}, std::pair{-10.0F, 5.0F}}) {
        SCOPED_TRACE(PH0);
        const StudyGrid grid(PH0, DEPH, 6, 0, 1, 3);
        std::vector<std::size_t> order;
        for (std::size_t n = 0; n < grid.size(); ++n) {
            order.push_back(grid.costlyFirst(n));
        }
        for (std::size_t n = 1; n < order.size(); ++n) {
            EXPECT_GE(std::abs(grid.point(order[n - 1]).PH), std::abs(grid.point(order[n]).PH));
        }
        std::sort(order.begin(), order.end());
        for (std::size_t k = 0; k < order.size(); ++k) {
            EXPECT_EQ(order[k], k);
        }
    }
}

} // namespace

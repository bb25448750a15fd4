#pragma once

#include "calc/GridPoint.h"

#include <cstddef>
#include <vector>

namespace calc {

// The grid of a parameter study: friction angles (outer loop, PH0 + i DEPH) and values of the varied angle
// (inner loop, V0 + j DEV in single precision), counted loops of NPH + 1 and NV + 1 passes (one pass where
// the step is 0, none where the count is below 0). Point k of the grid order is the j-th varied angle of the
// i-th friction angle, k = i (NV + 1) + j; the grid computes each point's inputs from k, holding no list.
class StudyGrid {
public:
    StudyGrid(float PH0, float DEPH, int NPH, float V0, float DEV, int NV);

    std::size_t size() const { return m_rows * m_columns; }
    GridPoint point(std::size_t k) const;
    // The grid-order index of the n-th point to compute when the costly ones go first: the rows of the
    // largest friction angles first (their fans are the widest and their stresses grow fastest, so their nets
    // take the most rays and iterations), each in grid order.
    std::size_t costlyFirst(std::size_t n) const;

private:
    double rowPH(std::size_t i) const;

    float m_PH0, m_DEPH, m_V0, m_DEV;
    std::size_t m_rows, m_columns;
    // The friction-angle rows, largest |PH| first (the grid order among equal ones).
    std::vector<std::size_t> m_rowOrder;
};

} // namespace calc

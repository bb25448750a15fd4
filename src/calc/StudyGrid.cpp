#include "calc/StudyGrid.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace calc {

namespace {

// Counted loops: a floating-point counter may miss its last value. A step of 0 makes one pass.
std::size_t passes(float step, int count) {
    if (step == 0.0F) {
        return 1;
    }
    return count < 0 ? 0 : static_cast<std::size_t>(count) + 1;
}

} // namespace

StudyGrid::StudyGrid(float PH0, float DEPH, int NPH, float V0, float DEV, int NV)
    : m_PH0(PH0), m_DEPH(DEPH), m_V0(V0), m_DEV(DEV), m_rows(passes(DEPH, NPH)), m_columns(passes(DEV, NV)),
      m_rowOrder(m_rows) {
    std::iota(m_rowOrder.begin(), m_rowOrder.end(), std::size_t{0});
    std::stable_sort(m_rowOrder.begin(), m_rowOrder.end(), [this](std::size_t a, std::size_t b) {
        return std::abs(rowPH(a)) > std::abs(rowPH(b));
    });
}

double StudyGrid::rowPH(std::size_t i) const {
    return static_cast<double>(m_PH0) + static_cast<double>(i) * static_cast<double>(m_DEPH);
}

GridPoint StudyGrid::point(std::size_t k) const {
    const std::size_t i = k / m_columns;
    const std::size_t j = k % m_columns;
    return GridPoint{static_cast<int>(i), static_cast<int>(j), rowPH(i),
                     m_V0 + static_cast<float>(j) * m_DEV};
}

std::size_t StudyGrid::costlyFirst(std::size_t n) const {
    return m_rowOrder[n / m_columns] * m_columns + n % m_columns;
}

} // namespace calc

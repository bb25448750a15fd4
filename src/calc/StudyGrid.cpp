#include "calc/StudyGrid.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numeric>

namespace calc {

namespace {

// Beyond these decimals an entry is no angle a user enters.
constexpr int kMostDecimals = 6;

// Counted loops: a floating-point counter may miss its last value. A step of 0 makes one pass.
std::size_t passes(float step, int count) {
    if (step == 0.0F) {
        return 1;
    }
    return count < 0 ? 0 : static_cast<std::size_t>(count) + 1;
}

// The decimals an entry of the single-precision value carries: those of its shortest decimal form.
int decimals(float value) {
    std::array<char, 64> text{};
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    const auto* point = std::find(text.data(), written.ptr, '.');
    return point == written.ptr ? 0 : static_cast<int>(written.ptr - point - 1);
}

// start + k step at the precision of the entries: the value a user who enters it would enter, never one that
// single precision's steps left a few millionths beside it (25 + 25 x 1.2 is 55, not 55.0000012).
double atEntryPrecision(float start, float step, std::size_t k) {
    const double value = static_cast<double>(start) + static_cast<double>(k) * static_cast<double>(step);
    const double scale = std::pow(10.0, std::min(std::max(decimals(start), decimals(step)), kMostDecimals));
    return std::round(value * scale) / scale;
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
    return atEntryPrecision(m_PH0, m_DEPH, i);
}

GridPoint StudyGrid::point(std::size_t k) const {
    const std::size_t i = k / m_columns;
    const std::size_t j = k % m_columns;
    return GridPoint{static_cast<int>(i), static_cast<int>(j), rowPH(i),
                     static_cast<float>(atEntryPrecision(m_V0, m_DEV, j))};
}

std::size_t StudyGrid::costlyFirst(std::size_t n) const {
    return m_rowOrder[n / m_columns] * m_columns + n % m_columns;
}

} // namespace calc

#include "drawing/MarkupFontSet.h"

#include "vb/VbMath.h"

namespace drawing {

double MarkupFontSet::reducedSize(double baseSize) {
    return static_cast<double>(vb::roundHalfEven(baseSize / 1.175));
}

void MarkupFontSet::build(const Font& base) {
    m_base = base;
    for (int i = 1; i <= 5; ++i) {
        Font f = base;
        if (i == 3 || i == 5) {
            f.name = kSymbolFontName;
        }
        if (i == 4 || i == 5) {
            f.size = reducedSize(base.size);
        }
        m_slots[static_cast<std::size_t>(i)] = f;
    }
}

const Font& MarkupFontSet::slot(int index) const {
    const auto& s = m_slots[static_cast<std::size_t>(index)];
    return s ? *s : m_base;
}

} // namespace drawing

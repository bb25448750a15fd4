#include "qtplatform/QtProgressBarSink.h"

#include "vb/VbMath.h"

#include <cmath>

namespace qtplatform {

void QtProgressBarSink::setValue(float value) {
    if (!m_bar || !std::isfinite(value)) {
        return;
    }
    const auto r = vb::CInt(static_cast<double>(value));
    if (r.ok()) {
        m_bar->setValue(*r);
    }
}

} // namespace qtplatform

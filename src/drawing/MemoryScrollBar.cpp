#include "drawing/MemoryScrollBar.h"

namespace drawing {

void MemoryScrollBar::setValue(int value) {
    if (value == m_value) {
        return;
    }
    m_value = value;
    if (m_onChange) {
        // A copy: the handler may set a new one while it runs.
        auto handler = m_onChange;
        handler();
    }
}

} // namespace drawing

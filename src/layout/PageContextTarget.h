#pragma once

#include "vb/Status.h"

#include <cstdint>

namespace layout {

// What the page context dialog calls on the active page: KONTEXT with the two switches and the two colours
// as Long RGB values (red + 256 green + 65536 blue). A failure outside the page's picture routines comes
// back to the dialog.
class PageContextTarget {
public:
    virtual ~PageContextTarget() = default;
    virtual vb::Status KONTEXT(bool HBOKF, bool HBOKFS, std::int32_t FARBEMDI, std::int32_t FARBEPIC) = 0;
};

} // namespace layout

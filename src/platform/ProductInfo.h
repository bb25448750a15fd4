#pragma once

namespace platform {

// The program's version information: the texts every page footer and header shows (and the about box may).
// This is the one place they are kept; the pages read them at every header/footer drawing.
struct ProductInfo {
    // The product name: the title at the top left of every page.
    static constexpr const char* productName = "VELK";
    // The developers' names, shown after "Programmentwicklung: ".
    static constexpr const char* developers = "VELK-Projektteam";
    // The copyright line under it.
    static constexpr const char* copyright = "Copyright (C) VELK-Projektteam";
};

} // namespace platform

#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace layout {

class PageForm;

// The Δl a single problem's net was computed with where the calculation lengthened it to reach HB, beside the
// Δl entered, for one substructure. The results keep the first substructure's (A5.DELB); the calculation
// scales every substructure's Δl by one factor, so each other substructure's is its input in the same ratio.
// A single substructure may have been lengthened by more points first (A5.ANIB, none in a row of an earlier
// version): then its points beside those entered.
struct LengthenedSpacing {
    double used = 0;
    double entered = 0;
    int usedPoints = 0;
    int enteredPoints = 0;

    // Substructure `NST` (E5 row KZ NST − 1) of the page's data set; nothing where the net was not
    // lengthened, for a parameter study (its grid points keep theirs) and where the page holds no A5 or E5.
    static std::optional<LengthenedSpacing> of(PageForm& page, std::int32_t NST);

    // "Netz verlängert: Δl = 0,134 m (eingegeben 0,100 m)", both with the decimals the finer of them needs
    // ("0,0955 m (eingegeben 0,0500 m)"), with more points "Netz verlängert: n = 65 (eingegeben 31), Δl = …".
    // Sheets are German, in every language of the run. `brief` leaves the entered values out where the points
    // changed, for a line as short as the one without them.
    std::string note(char decimalSign, bool brief = false) const;
};

} // namespace layout

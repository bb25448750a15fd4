/*
 * Configures the five columns of a grid object in one fixed sequence of calls and draws its header
 * at the end.
 */
#include "inputcore/SubstructureGridSetUp.h"

#include "inputcore/clsFLX.h"

namespace inputcore {

vb::Status setUpSubstructureGrid(clsFLX& flx, FlexGrid* grid, CellEditor* editor, HeaderPicture* picture) {
    flx.EFLX(grid);
    flx.ETXT(editor);
    flx.EPIC(picture);
    // Setting the widths resets types, formats, alignments, limits and first header line to
    // defaults, so it has to precede the calls that define them.
    flx.ELSB({15, 15, 15, 15, 15});
    flx.ELST1({"Lfd.", "n", "{g,1}Dl", "{g,1}Dn", "{g,1}Dn"});
    flx.ELST2({"Nr.", "[-]", "[m]", "1.u.3.B.", "z.F:"});
    flx.ELSTTT({"lfd. Nr. der Unterstrukturen", "Anzahl der Berechnungspunkte am 1.Rand",
                "Länge der Abschnitte am 1.Rand", "Koppelpunkte 1.und 3.Bereich",
                "Koppelpunkte am zentralen Fächer"});
    flx.ELSTYP({1, 0, 0, 0, 0});
    flx.ELFORMAT({"#0", "#0", "#0.000", "#0", "#0"});
    flx.ELA({1, 2, 2, 2, 2});
    flx.ELMIN({0.0f, 2.0f, 0.0f, 1.0f, 1.0f});
    flx.ELMAX({100.0f, 60.0f, 100.0f, 1000.0f, 1000.0f});
    // The header row gets double height only if the second header line is already set, and the
    // drawing below uses that height.
    flx.SCHRIFTEINSTELLUNGEN("", 11, false, false, false, 0);
    return flx.BESCHRIFTEN();
}

} // namespace inputcore

#pragma once

#include "vb/Status.h"

namespace inputcore {

class CellEditor;
class clsFLX;
class FlexGrid;
class HeaderPicture;

// The input window's set-up of its substructure grid object, in the load's order: the grid, its text
// editor and header picture bound; per column (KZ, ANI, DEL, I9, I7) the width, both header lines, the
// tool tip, the type (KZ an index column), the format, the alignment and the range; Arial 11 pt; the
// two-line headings drawn. Returns the status of the drawing of the headings.
vb::Status setUpSubstructureGrid(clsFLX& flx, FlexGrid* grid, CellEditor* editor, HeaderPicture* picture);

} // namespace inputcore

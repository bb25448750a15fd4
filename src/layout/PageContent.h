#pragma once

#include "drawing/clsGRAFIK.h"
#include "layout/StepRunner.h"
#include "layout/clsTABELLE.h"
#include "vb/Status.h"

#include <memory>
#include <string>

namespace layout {

class PageForm;

// The object a picture routine draws through, as the page keeps it between calls: a drawing object or a
// table object, the surface it is bound to, its origin there and its drawing area, all in mm.
struct PictureObject {
    std::unique_ptr<drawing::clsGRAFIK> GRAFIK;
    std::unique_ptr<clsTABELLE> TABELLE;
    drawing::Canvas* surface = nullptr;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    // On paper: which of the picture's printed sheets this draw prints (0 the first; 0 on the screen).
    std::size_t sheet = 0;

    bool kept() const { return GRAFIK || TABELLE; }
    // Whether the picture is drawn on paper (a printer's sheet), as its surface says.
    bool onPaper() const { return surface != nullptr && surface->isPaper(); }
};

// What a page draws and reads beyond the common protocol: its picture routines' content and the reading
// step of its load. The page framework binds the object before `draw` runs; a page without content draws
// nothing into its bound pictures.
class PageContent {
public:
    virtual ~PageContent() = default;
    // The title of picture `index`'s error box.
    virtual std::string title(const PageForm& page, std::size_t index) const;
    // Draws picture `index` through `object`; each failing step goes through `steps`.
    virtual void draw(PageForm& page, std::size_t index, PictureObject& object, StepRunner& steps);
    // The sheets picture `index` needs when the page prints (a table longer or wider than its printed area
    // continues on further sheets): 1 by default. The page prints as many sheets as its largest picture
    // needs; a picture is drawn only on its own sheets.
    virtual std::size_t printedSheets(PageForm& page, std::size_t index);
    // The "rows read" step of the load; a failure stops the load and reaches its caller.
    virtual vb::Status readRows(PageForm& page);
    // NSTn of a single problem has set another substructure: the pages that keep their rows rebuild them.
    // A failure reaches the caller of NSTn.
    virtual vb::Status substructureChanged(PageForm& page);
    // Whether a page of substructures prints substructure `NST`: every one by default; a table of the net's
    // points leaves out a substructure without points of its region (a discontinuity and its region 3
    // belong to the first substructure alone).
    virtual bool printsSubstructure(const PageForm& page, std::int32_t NST) const;
};

} // namespace layout

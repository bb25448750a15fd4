#pragma once

#include "drawing/Canvas.h"
#include "drawing/SheetFrame.h"
#include "platform/PrintChoice.h"
#include "vb/Expected.h"
#include "vb/Status.h"

#include <cstdint>

namespace drawing {

// The printer as a page prints itself: three settings, then one job of one or more sheets with the
// orientation set, each drawn on the job's canvas in millimetres from the sheet's corner (a target whose
// printable area does not take the page's layout places it there, scaled down only when it must), ended
// (EndDoc: the sheets go to the printer or file) or aborted (KillDoc: nothing of it is kept). An orientation
// set while a job is open turns its sheets from the next newPage on (the sheet's canvas then has the new
// width and height). Each failing step is reported to the page, which asks the user whether to go on.
class PrintTarget {
public:
    virtual ~PrintTarget() = default;
    // Printer.ScaleMode (6: millimetres), Printer.PaperSize (9: A4), Printer.Orientation (kPortrait,
    // kLandscape). The settings last until they are set again.
    virtual vb::Status ScaleMode(std::int16_t mode) = 0;
    virtual vb::Status PaperSize(std::int16_t size) = 0;
    virtual vb::Status Orientation(std::int16_t orientation) = 0;
    // Opens the job with the orientation set; its canvas lives until EndDoc or KillDoc.
    virtual vb::Expected<Canvas*> startDoc() = 0;
    // Ends the job's sheet and starts the next one (Printer.NewPage); the canvas to draw it on.
    virtual vb::Expected<Canvas*> newPage() = 0;
    virtual vb::Status EndDoc() = 0;
    virtual void KillDoc() = 0;
    // The printer chosen in the print dialog, for the jobs from now on; the print command sets it before
    // each page with the file that page's job writes. A target without a choice of printers ignores it.
    virtual void usePrinter(const platform::PrintChoice& /*choice*/) {}
};

} // namespace drawing

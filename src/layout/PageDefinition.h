#pragma once

#include "drawing/SheetFrame.h"
#include "layout/PageGeometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace layout {

// One step of a page's load after its common frame: set the progress bar, draw a picture with OBJ 0, read
// the page's rows (the content's reading step), draw header and footer, or let pending events run.
struct LoadStep {
    enum class Kind { Progress, Draw, ReadRows, Frame, Events } kind;
    float value = 0; // Progress: the value; Draw: the picture's index in control order
};

// A picture printed by DRUCKEN: its index in control order and its printer offsets (XDL, YDO) in mm.
struct PrintedPicture {
    std::size_t index = 0;
    float XDL = 0;
    float YDO = 0;
};

// What distinguishes the eleven page forms: the name, the table objects in the order the load creates them,
// the fields after KOPFFUSS, the public members in slot order, the picture boxes, and the load's own steps.
struct PageDefinition {
    std::string name;
    std::vector<std::string> tables;
    std::vector<std::string> ownFields;
    std::vector<std::string> publicMembers;
    std::vector<PictureGeometry> pictures;
    // Whether the load reads A5.DK (every page but 8 and 9) and draws header and footer in its frame (pages
    // 8 and 9 draw it as one of their steps).
    bool readsDK = true;
    bool frameInLoad = true;
    // Progress set as soon as FORTSCHRITT is taken (the input drawing page's 5).
    std::optional<float> progressAtStart;
    // The steps run only for a single problem (BVERF 0), and those run always, in this order.
    std::vector<LoadStep> singleProblemSteps;
    std::vector<LoadStep> steps;

    // Printing: the sheet's orientation (Printer.Orientation), whether a parameter study is refused (result
    // pages 1 to 7), the pictures printed and then redrawn on screen in this order, and where pending events
    // run besides after the last picture: between two printed pictures, before the first redrawn one,
    // between two redrawn ones.
    std::int16_t orientation = 2;
    bool refusesStudies = false;
    std::vector<PrintedPicture> printed;
    bool eventsBetweenPrinted = false;
    bool eventsBeforeRedraw = false;
    bool eventsBetweenRedrawn = false;
    // The settings dialog that a right press on picture `index` opens; empty for none.
    std::vector<std::string> settingsDialogs;
    // Whether the page's scroll bars redraw their picture when they change (not on the input drawing page
    // and result page 1, whose bars have no function).
    bool barsRedraw = true;

    // The common fields of every page in their order, the table objects among them, then the own fields.
    std::vector<std::string> fields() const;
    // On paper: the sheet in the page's orientation, the top of picture `index` on it (its place on the page
    // plus its printer offset), and the lowest line a table may reach (the sheet frame's, above the footer).
    drawing::SheetFrame sheet() const { return drawing::SheetFrame::a4(orientation); }
    double printedTop(std::size_t index) const;
    double printedBottom() const { return sheet().tableBottom(); }
    // The picture routine of picture `index` ("BILD" + the picture's suffix).
    std::string routine(std::size_t index) const;
};

// The eleven pages, input drawing page first, then result pages 1 to 9 with 5d before 5.
const std::vector<PageDefinition>& pageDefinitions();
// The page of that exact name; null when there is none.
const PageDefinition* pageDefinition(std::string_view name);

// The sheet number a page puts into its header: none for the input drawing page (the header's default 1).
std::optional<std::int16_t> sheetNumber(std::string_view page, bool DK);
// The page count: by BVERF (0: DK ? 7 : 8, 1: 9, 2: 10), page 8 only for BVERF 1 and 2, page 9 always 10;
// none where no rule gives one (the header's default 1 stays).
std::optional<std::int16_t> pageCount(std::string_view page, std::int16_t BVERF, bool DK);

} // namespace layout

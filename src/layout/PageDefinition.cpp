/*
 * Builds the list that describes the pages and answers questions about it. `makeDefinitions`
 * starts each entry with `page`, which fetches the picture geometry by name, and then adds load
 * steps and print settings. Draw steps, printed pictures and settings dialogs all refer to a
 * picture by its place in `pictures`, so a change of that order touches all three. `sheetNumber`
 * and `pageCount` do not use the list: they decide from the page name, DK and BVERF.
 */
#include "layout/PageDefinition.h"

namespace layout {

namespace {

using Kind = LoadStep::Kind;

LoadStep progress(float value) {
    return {Kind::Progress, value};
}
// The index travels in the float that progress steps use for their value; small whole numbers are
// exact there, and the page casts it back before drawing.
LoadStep draw(int index) {
    return {Kind::Draw, static_cast<float>(index)};
}
LoadStep rows() {
    return {Kind::ReadRows, 0};
}
LoadStep frame() {
    return {Kind::Frame, 0};
}
LoadStep events() {
    return {Kind::Events, 0};
}

// Pages 3 to 6: base + 1, the rows read, base + 7, the table, base + 9.
std::vector<LoadStep> tableSteps(float base) {
    // Base 30 moves the bar through 31, 37 and 39, and base 40 carries on from there with 41.
    return {progress(base + 1), rows(), progress(base + 7), draw(0), events(), progress(base + 9)};
}

// Every picture of the page printed with the same offsets, in control order.
std::vector<PrintedPicture> printedAll(std::size_t count, float XDL, float YDO) {
    std::vector<PrintedPicture> out;
    for (std::size_t i = 0; i < count; ++i) {
        out.push_back({i, XDL, YDO});
    }
    return out;
}

PageDefinition page(std::string name, std::vector<std::string> tables, std::vector<std::string> own,
                    std::vector<std::string> members) {
    PageDefinition d;
    // The geometry must be fetched before `name` is moved from in the next statement; afterwards
    // its content is unspecified.
    d.pictures = SEITENGEOMETRIE(name);
    d.name = std::move(name);
    d.tables = std::move(tables);
    d.ownFields = std::move(own);
    d.publicMembers = std::move(members);
    // Result pages 1 to 7 print only the results of a single problem.
    d.refusesStudies = d.name != "mdiESEITE1" && d.name != "mdiSEITE8" && d.name != "mdiSEITE9";
    return d;
}

std::vector<PageDefinition> makeDefinitions() {
    const std::vector<std::string> tail = {"DRUCKEN", "KONTEXT", "Form_KeyDown"};
    // Puts a page's own members first and the three common ones behind them, which fixes the slot
    // order. `head` is a copy, so `tail` serves every page unchanged.
    auto members = [&](std::vector<std::string> head) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    std::vector<PageDefinition> all;

    auto e1 = page("mdiESEITE1", {"E1", "E2", "E3", "E5", "A1", "A5", "G0"}, {"GRAFIK110", "GRAFIK120", "DK"},
                   members({"BILD110", "BILD120"}));
    e1.progressAtStart = 5;
    // PTYP and VAR, which only the data box reads, are read right after the common fields.
    e1.steps = {rows(), events(), progress(10), draw(0), progress(85), draw(1), events()};
    // Both pictures get the same shift on paper: -3 mm is added to the left edge and 5 mm to the
    // top.
    e1.printed = printedAll(2, -3, 5);
    e1.eventsBeforeRedraw = true;
    // With this off, the page installs no change handlers on its scroll bars.
    e1.barsRedraw = false;
    all.push_back(e1);

    auto s1 = page("mdiSEITE1", {"E1", "E2", "A1", "A2", "A5", "A6", "A7", "A8", "A9", "G0"},
                   {"GRAFIK11", "GRAFIK12", "DK"}, members({"GetDK", "BILD11", "BILD12"}));
    // `steps` stays empty here, so for a parameter study the load ends after the common frame and
    // draws no picture.
    s1.singleProblemSteps = {progress(1), draw(0), events(), progress(7), draw(1), events(), progress(9)};
    s1.printed = printedAll(2, -3, 5);
    s1.eventsBetweenPrinted = true;
    s1.eventsBeforeRedraw = true;
    s1.eventsBetweenRedrawn = true;
    // One entry for each picture by position: the first opens a dialog, the empty second opens
    // none.
    s1.settingsDialogs = {"frmKONTEXT11", ""};
    s1.barsRedraw = false;
    all.push_back(s1);

    auto s2 = page("mdiSEITE2", {"E1", "E2", "A1", "A5", "A7", "A8", "G0"}, {"GRAFIK21", "GRAFIK22", "DK"},
                   members({"BILD21", "BILD22"}));
    s2.singleProblemSteps = {progress(11), draw(0), events(), progress(17), draw(1), events(), progress(19)};
    s2.orientation = 1;
    // The two pictures need different shifts, so the entries are written out; `printedAll` can
    // only give one shift to all.
    s2.printed = {{0, -11, 0}, {1, -65, 0}};
    s2.eventsBetweenPrinted = true;
    s2.settingsDialogs = {"frmKONTEXT21", ""};
    all.push_back(s2);

    auto s3 = page("mdiSEITE3", {"E1", "E2", "E5", "A1", "A2", "A5"}, {"TABELLE31", "DK", "BEREICH", "NST"},
                   members({"NST3", "BILD31"}));
    s3.singleProblemSteps = tableSteps(30);
    s3.printed = printedAll(1, 0, 5);
    s3.settingsDialogs = {"frmKONTEXT3bis71"};
    all.push_back(s3);

    auto s4 = page("mdiSEITE4", {"E1", "E2", "E5", "A1", "A2", "A4", "A5"},
                   {"TABELLE41", "DK", "BEREICH", "NST"}, members({"NST4", "BILD41"}));
    s4.singleProblemSteps = tableSteps(40);
    s4.printed = printedAll(1, 0, 5);
    s4.settingsDialogs = {"frmKONTEXT3bis71"};
    all.push_back(s4);

    auto s5d =
        page("mdiSEITE5d", {"E1", "E2", "E5", "A1", "A2", "A3", "A5"},
             {"TABELLE51d", "TABELLE52d", "DK", "BEREICH", "NST"}, members({"NST5", "BILD51d", "BILD52d"}));
    // One reading of the rows precedes both tables, so it is not repeated between them.
    s5d.singleProblemSteps = {progress(51), rows(),  draw(0),  events(),
                              progress(55), draw(1), events(), progress(59)};
    s5d.printed = printedAll(2, 0, 5);
    s5d.settingsDialogs = {"frmKONTEXT3bis71", "frmKONTEXT3bis71"};
    all.push_back(s5d);

    auto s5 = page("mdiSEITE5", {"E1", "E2", "E5", "A1", "A2", "A3", "A5"},
                   {"TABELLE51", "DK", "BEREICH", "NST"}, members({"NST5", "BILD51"}));
    s5.singleProblemSteps = tableSteps(50);
    s5.printed = printedAll(1, 0, 5);
    s5.settingsDialogs = {"frmKONTEXT3bis71"};
    all.push_back(s5);

    auto s6 = page("mdiSEITE6", {"E1", "E2", "E5", "A1", "A2", "A3", "A5"},
                   {"TABELLE61", "DK", "BEREICH", "NST"}, members({"NST6", "BILD61"}));
    s6.singleProblemSteps = tableSteps(60);
    s6.printed = printedAll(1, 0, 5);
    s6.settingsDialogs = {"frmKONTEXT3bis71"};
    all.push_back(s6);

    auto s7 = page("mdiSEITE7", {"E1", "E2", "E3", "E5", "A1", "A2", "A3", "A4", "A5"},
                   {"TABELLE71", "TABELLE72", "TABELLE73", "TABELLE74", "TABELLE75", "DK", "BEREICH", "NST"},
                   members({"NST7", "BILD71", "BILD72", "BILD73", "BILD74", "BILD75"}));
    // The rows are read once for all five tables. The indexes count in control order, which need
    // not follow the numbers in the routine names. The bar rests at 79 while the last two tables
    // are drawn.
    s7.singleProblemSteps = {progress(71), rows(),   progress(73), draw(0), events(), progress(75),
                             draw(1),      events(), progress(77), draw(2), events(), progress(79),
                             draw(3),      events(), draw(4),      events()};
    s7.printed = printedAll(5, 0, 5);
    s7.settingsDialogs = {"frmKONTEXT3bis71", "", "", "", ""};
    all.push_back(s7);

    auto s8 = page("mdiSEITE8", {"E1", "E2", "E3", "E5", "A10"}, {"TABELLE81"}, members({}));
    // This page creates no A5, the table DK is read from, so the flag has to be off.
    s8.readsDK = false;
    // The frame is one of the steps below instead; with the flag left on it would be drawn twice.
    s8.frameInLoad = false;
    // The progress values inside the coefficient rows come with the rows' reading.
    s8.steps = {progress(5),  progress(10), rows(),   frame(),     events(),
                progress(42), draw(0),      events(), progress(45)};
    s8.orientation = 1;
    s8.printed = printedAll(1, -3, 5);
    all.push_back(s8);

    auto s9 = page("mdiSEITE9", {"E1", "E2", "E3", "E4", "A1", "A10", "G0"},
                   {"TABELLE91", "TABELLE92", "GRAFIK93"}, members({"BILD93"}));
    // No A5 among this page's tables either.
    s9.readsDK = false;
    s9.frameInLoad = false;
    // These stand in `steps` and so run for any BVERF. The frame comes after the rows: if reading
    // them fails, the load stops before header and footer are drawn.
    s9.steps = {progress(50), progress(55), rows(),   frame(),      events(),
                progress(96), draw(0),      events(), progress(97), draw(1),
                events(),     progress(98), draw(2),  events(),     progress(99)};
    s9.printed = printedAll(3, -3, 5);
    s9.eventsBetweenPrinted = true;
    s9.eventsBetweenRedrawn = true;
    s9.settingsDialogs = {"", "", "frmKONTEXT93"};
    all.push_back(s9);
    return all;
}

} // namespace

std::vector<std::string> PageDefinition::fields() const {
    std::vector<std::string> f = {"FORTSCHRITT", "BOKF", "BOKFS", "BONEU", "BVERF", "ID", "KEN", "KOM"};
    f.insert(f.end(), tables.begin(), tables.end());
    f.push_back("KOPFFUSS");
    f.insert(f.end(), ownFields.begin(), ownFields.end());
    return f;
}

// Drops the first three characters of the control's name. Both `at` and `substr` throw
// `std::out_of_range`, for an index beyond the pictures and for a name that is too short.
std::string PageDefinition::routine(std::size_t index) const {
    return pictures.at(index).name.substr(3);
}

// A top of 20 mm with a YDO of 5 gives 25. A picture that is not in `printed` gets no offset, and
// an index beyond the pictures counts as top 0 instead of throwing as in `routine`.
double PageDefinition::printedTop(std::size_t index) const {
    float YDO = 0;
    for (const PrintedPicture& p : printed) {
        if (p.index == index) {
            YDO = p.YDO;
        }
    }
    return (index < pictures.size() ? pictures[index].top : 0.0) + static_cast<double>(YDO);
}

const std::vector<PageDefinition>& pageDefinitions() {
    // Built on the first call and kept until the program ends, so references and pointers into the
    // list stay valid that long.
    static const std::vector<PageDefinition> all = makeDefinitions();
    return all;
}

const PageDefinition* pageDefinition(std::string_view name) {
    // Iterates by reference because the address of the element is returned; a copy would be gone
    // by then.
    for (const auto& d : pageDefinitions()) {
        if (d.name == name) {
            return &d;
        }
    }
    return nullptr;
}

std::optional<std::int16_t> sheetNumber(std::string_view page, bool DK) {
    // With DK set, pages 3 to 7 each move one sheet forward: mdiSEITE3 gets 3 instead of 4,
    // mdiSEITE7 gets 7 instead of 8. That agrees with `pageCount`, whose total for a single
    // problem falls from 8 to 7 in the same case, so the two functions must be changed together.
    const auto pick = [DK](std::int16_t withDK, std::int16_t without) { return DK ? withDK : without; };
    if (page == "mdiSEITE1")
        return 2;
    if (page == "mdiSEITE2")
        return 3;
    if (page == "mdiSEITE3")
        return pick(3, 4);
    if (page == "mdiSEITE4")
        return pick(4, 5);
    // The two forms of page 5 share one sheet number.
    if (page == "mdiSEITE5d" || page == "mdiSEITE5")
        return pick(5, 6);
    if (page == "mdiSEITE6")
        return pick(6, 7);
    if (page == "mdiSEITE7")
        return pick(7, 8);
    if (page == "mdiSEITE8")
        return 9;
    if (page == "mdiSEITE9")
        return 10;
    return std::nullopt;
}

std::optional<std::int16_t> pageCount(std::string_view page, std::int16_t BVERF, bool DK) {
    // Has to come before the tests of BVERF: with BVERF 1 this page would otherwise get a count of
    // 9, below its own sheet number 10.
    if (page == "mdiSEITE9")
        return 10;
    if (BVERF == 1)
        return 9;
    if (BVERF == 2)
        return 10;
    // mdiSEITE8 is left out, so for a single problem it gets no count. A BVERF outside 0 to 2 also
    // ends without one, for every page but mdiSEITE9.
    if (BVERF == 0 && page != "mdiSEITE8")
        return static_cast<std::int16_t>(DK ? 7 : 8);
    return std::nullopt;
}

} // namespace layout

#include "layout/PageDefinition.h"

namespace layout {

namespace {

using Kind = LoadStep::Kind;

LoadStep progress(float value) {
    return {Kind::Progress, value};
}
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
    return {progress(base + 1), rows(), progress(base + 7), draw(0), events(), progress(base + 9)};
}

PageDefinition page(std::string name, std::vector<std::string> tables, std::vector<std::string> own,
                    std::vector<std::string> members) {
    PageDefinition d;
    d.pictures = SEITENGEOMETRIE(name);
    d.name = std::move(name);
    d.tables = std::move(tables);
    d.ownFields = std::move(own);
    d.publicMembers = std::move(members);
    return d;
}

std::vector<PageDefinition> makeDefinitions() {
    const std::vector<std::string> tail = {"DRUCKEN", "KONTEXT", "Form_KeyDown"};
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
    all.push_back(e1);

    auto s1 = page("mdiSEITE1", {"E1", "E2", "A1", "A2", "A5", "A6", "A7", "A8", "A9", "G0"},
                   {"GRAFIK11", "GRAFIK12", "DK"}, members({"GetDK", "BILD11", "BILD12"}));
    s1.singleProblemSteps = {progress(1), draw(0), events(), progress(7), draw(1), events(), progress(9)};
    all.push_back(s1);

    auto s2 = page("mdiSEITE2", {"E1", "E2", "A1", "A5", "A7", "A8", "G0"}, {"GRAFIK21", "GRAFIK22", "DK"},
                   members({"BILD21", "BILD22"}));
    s2.singleProblemSteps = {progress(11), draw(0), events(), progress(17), draw(1), events(), progress(19)};
    all.push_back(s2);

    auto s3 = page("mdiSEITE3", {"E1", "E2", "E5", "A1", "A2", "A5"}, {"TABELLE31", "DK", "BEREICH", "NST"},
                   members({"NST3", "BILD31"}));
    s3.singleProblemSteps = tableSteps(30);
    all.push_back(s3);

    auto s4 = page("mdiSEITE4", {"E1", "E2", "E5", "A1", "A2", "A4", "A5"},
                   {"TABELLE41", "DK", "BEREICH", "NST"}, members({"NST4", "BILD41"}));
    s4.singleProblemSteps = tableSteps(40);
    all.push_back(s4);

    auto s5d =
        page("mdiSEITE5d", {"E1", "E2", "E5", "A1", "A2", "A3", "A5"},
             {"TABELLE51d", "TABELLE52d", "DK", "BEREICH", "NST"}, members({"NST5", "BILD51d", "BILD52d"}));
    s5d.singleProblemSteps = {progress(51), rows(),  draw(0),  events(),
                              progress(55), draw(1), events(), progress(59)};
    all.push_back(s5d);

    auto s5 = page("mdiSEITE5", {"E1", "E2", "E5", "A1", "A2", "A3", "A5"},
                   {"TABELLE51", "DK", "BEREICH", "NST"}, members({"NST5", "BILD51"}));
    s5.singleProblemSteps = tableSteps(50);
    all.push_back(s5);

    auto s6 = page("mdiSEITE6", {"E1", "E2", "E5", "A1", "A2", "A3", "A5"},
                   {"TABELLE61", "DK", "BEREICH", "NST"}, members({"NST6", "BILD61"}));
    s6.singleProblemSteps = tableSteps(60);
    all.push_back(s6);

    auto s7 = page("mdiSEITE7", {"E1", "E2", "A1", "A2", "A4", "A5"},
                   {"TABELLE71", "TABELLE72", "TABELLE73", "TABELLE74", "DK", "BEREICH", "NST"},
                   members({"NST7", "BILD71", "BILD72", "BILD73", "BILD74"}));
    s7.singleProblemSteps = {progress(71), rows(),       progress(73), draw(0),      events(),
                             progress(75), draw(1),      events(),     progress(77), draw(2),
                             events(),     progress(79), draw(3),      events()};
    all.push_back(s7);

    auto s8 = page("mdiSEITE8", {"E1", "E2", "E3", "A10"}, {"TABELLE81"}, members({}));
    s8.readsDK = false;
    s8.frameInLoad = false;
    // The progress values inside the coefficient rows come with the rows' reading.
    s8.steps = {progress(5),  progress(10), rows(),   frame(),     events(),
                progress(42), draw(0),      events(), progress(45)};
    all.push_back(s8);

    auto s9 = page("mdiSEITE9", {"E1", "E2", "E3", "E4", "A1", "A10", "G0"},
                   {"TABELLE91", "TABELLE92", "GRAFIK93"}, members({"BILD93"}));
    s9.readsDK = false;
    s9.frameInLoad = false;
    s9.steps = {progress(50), progress(55), rows(),   frame(),      events(),
                progress(96), draw(0),      events(), progress(97), draw(1),
                events(),     progress(98), draw(2),  events(),     progress(99)};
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

std::string PageDefinition::routine(std::size_t index) const {
    return pictures.at(index).name.substr(3);
}

const std::vector<PageDefinition>& pageDefinitions() {
    static const std::vector<PageDefinition> all = makeDefinitions();
    return all;
}

const PageDefinition* pageDefinition(std::string_view name) {
    for (const auto& d : pageDefinitions()) {
        if (d.name == name) {
            return &d;
        }
    }
    return nullptr;
}

std::optional<std::int16_t> sheetNumber(std::string_view page, bool DK) {
    const auto pick = [DK](std::int16_t withDK, std::int16_t without) { return DK ? withDK : without; };
    if (page == "mdiSEITE1")
        return 2;
    if (page == "mdiSEITE2")
        return 3;
    if (page == "mdiSEITE3")
        return pick(3, 4);
    if (page == "mdiSEITE4")
        return pick(4, 5);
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
    if (page == "mdiSEITE9")
        return 10;
    if (BVERF == 1)
        return 9;
    if (BVERF == 2)
        return 10;
    if (BVERF == 0 && page != "mdiSEITE8")
        return static_cast<std::int16_t>(DK ? 7 : 8);
    return std::nullopt;
}

} // namespace layout

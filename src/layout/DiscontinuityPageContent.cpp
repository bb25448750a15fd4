#include "layout/DiscontinuityPageContent.h"

#include "data/clsDATEN.h"
#include "layout/PageForm.h"
#include "layout/ResultTableStyle.h"
#include "vb/VbConvert.h"

#include <array>

namespace layout {

namespace {

constexpr std::int16_t kRegion1 = 10;
constexpr std::int16_t kRegion3 = 30;

// Header row 0 and the A2 column of every cell column after the point number.
const std::array<const char*, 13> kRegion1Heads = {"Glob.", "Lok.",          "x",
                                                   "z",     "{g,1}c{gt,1}s", "{g,1}s{t,1}s"};
const std::array<const char*, 13> kRegion3Heads = {
    "Glob.",        "Lok.",   "x",      "z",        "{g,1}c",        "{g,1}s{t,1}s", "{g,1}s{t,1}1",
    "{g,1}s{t,1}3", "{g,1}s", "{g,1}t", "p{t,2}2R", "{g,1}s{t,2}2R", "{g,1}t{t,2}2R"};
const std::array<const char*, 13> kUnits = {"Pkt.Nr.", "Pkt.Nr.", "[m]",     "[m]",     "[°]",
                                            "[kN/m²]", "[kN/m²]", "[kN/m²]", "[kN/m²]", "[kN/m²]",
                                            "[kN/m²]", "[kN/m²]", "[kN/m²]"};
const std::array<const char*, 5> kPointColumns = {"I", "X", "Z", "CHI", "SIM"};
const std::array<const char*, 4> kFirstRowStresses = {"SI1", "SI3", "SI", "TAU"};
const std::array<const char*, 3> kFirstRowA3 = {"P2R", "SI2R", "TA2R"};

// Region 1: x and z with three decimals and a double line after z.
ResultTableStyle region1Style() {
    ResultTableStyle s;
    s.ERO = 9;
    s.ERZ = 3.5;
    s.ELSB = {10, 10, 15, 15, 19, 19};
    s.ELGIT = {1, 2, 1, 2, 1, 1};
    s.ELA = {1, 1, 3, 3, 3, 3};
    s.ELFORMAT = {"", "", "0.000", "0.000", "0.0000", "0.0000"};
    return s;
}

// Region 3: x and z with two decimals and a single line after z.
ResultTableStyle region3Style() {
    ResultTableStyle s;
    s.ELSB = {10, 10, 15, 15, 19, 19, 19, 19, 19, 19, 19, 19, 19};
    s.ELGIT = std::vector<int>(13, 1);
    s.ELGIT[1] = 2;
    s.ELA = std::vector<int>(13, 3);
    s.ELA[0] = 1;
    s.ELA[1] = 1;
    s.ELFORMAT = std::vector<std::string>(13, "0.0000");
    s.ELFORMAT[0] = "";
    s.ELFORMAT[1] = "";
    s.ELFORMAT[2] = "0.00";
    s.ELFORMAT[3] = "0.00";
    return s;
}

TableBlock headerBlock(const std::array<const char*, 13>& heads, std::size_t columns) {
    TableBlock header(columns, 2);
    for (std::size_t c = 0; c < columns; ++c) {
        header(c, 0) = CellValue(heads[c]);
        header(c, 1) = CellValue(kUnits[c]);
    }
    return header;
}

std::string substructureText(std::int16_t number, std::int32_t count) {
    return vb::CStr(number) + ".Unterstruktur von " + vb::CStr(count) + ")";
}

} // namespace

std::string DiscontinuityPageContent::title(const PageForm&, std::size_t) const {
    return "Bild 13";
}

vb::Status DiscontinuityPageContent::readRows(PageForm& page) {
    std::int32_t first = 0;
    std::int32_t last = 0;
    std::int32_t count = 0;
    page.table("E5")->INDEXL(first, last, count, {"KZ"});
    m_count = count;
    return {};
}

TableBlock DiscontinuityPageContent::pointRows(PageForm& page, std::size_t index, StepRunner& steps) const {
    const bool region1 = index == 0;
    const std::int16_t region = region1 ? kRegion1 : kRegion3;
    const std::int16_t nst = page.NST();
    const std::size_t columns = region1 ? 6 : 13;
    data::clsDATEN& a2 = *page.table("A2");
    data::clsDATEN& a3 = *page.table("A3");
    std::int32_t first = 0;
    std::int32_t last = 0;
    std::int32_t count = 0;
    a2.INDEXL(first, last, count, {"BEREICH", data::Variant(region), "NST", data::Variant(nst), "J"});
    // A region without points shows no point row: only the blank closing row.
    const std::size_t points = count == 0 ? 0 : static_cast<std::size_t>(last - first) + 1;
    TableBlock rows(columns, points + 1);
    auto read = [&](data::clsDATEN& from, const char* column, const data::Keys& keys, CellValue& cell) {
        steps([&]() -> vb::Status {
            data::Variant value;
            if (auto s = statusOf(from.DTVV(column, value, keys)); !s) {
                return s;
            }
            cell = cellOf(value);
            return {};
        });
    };
    for (std::size_t r = 0; r < points && !steps.left(); ++r) {
        const std::int32_t J = first + static_cast<std::int32_t>(r);
        const data::Keys keys{"BEREICH", data::Variant(region), "NST", data::Variant(nst),
                              "J",       data::Variant(J)};
        rows(0, r) = CellValue(J);
        for (std::size_t c = 0; c < kPointColumns.size(); ++c) {
            read(a2, kPointColumns[c], keys, rows(c + 1, r));
        }
        if (!region1 && r == 0) {
            for (std::size_t c = 0; c < kFirstRowStresses.size(); ++c) {
                read(a2, kFirstRowStresses[c], keys, rows(c + 6, r));
            }
            for (std::size_t c = 0; c < kFirstRowA3.size(); ++c) {
                read(a3, kFirstRowA3[c], {"J", data::Variant(J)}, rows(c + 10, r));
            }
        }
    }
    return rows;
}

void DiscontinuityPageContent::draw(PageForm& page, std::size_t index, PictureObject& object,
                                    StepRunner& steps) {
    // Without a substructure (a parameter study) there is nothing of this page to show.
    if (page.BVERF() != 0 || !object.TABELLE || index > 1 || page.table("A2") == nullptr) {
        return;
    }
    clsTABELLE& table = *object.TABELLE;
    const bool region1 = index == 0;
    const std::int16_t nst = page.NST();
    const std::size_t columns = region1 ? 6 : 13;
    (region1 ? region1Style() : region3Style()).applyTo(table);
    TableBlock header = headerBlock(region1 ? kRegion1Heads : kRegion3Heads, columns);

    TableBlock rows = pointRows(page, index, steps);
    steps([&] { return table.TABELLE(header, 0); });
    steps([&] { return table.TABELLE(rows, 1); });
    if (!region1) {
        steps([&]() -> vb::Status {
            table.TITEL(CellValue("Diskontinuität 3.Bereich (" + substructureText(nst, m_count)));
            return {};
        });
        return;
    }
    std::array<double, 4> angles{};
    data::clsDATEN& a5 = *page.table("A5");
    for (std::size_t k = 0; k < angles.size(); ++k) {
        steps([&]() -> vb::Status { return statusOf(a5.DTVD("ALP" + std::to_string(k), angles[k])); });
    }
    steps([&]() -> vb::Status {
        const char sign = page.factory().decimalSign();
        std::string text = "Diskontinuität:";
        for (std::size_t k = 0; k < angles.size(); ++k) {
            text += (k == 0 ? "  " : ";  ");
            text += "{g,1}a{t,1}" + std::to_string(k) + "=" + roundedText(angles[k], 2, sign);
        }
        text += "\n   Diskontinuität 1.Bereich (" + substructureText(nst, m_count);
        table.TITEL(CellValue(text));
        return {};
    });
}

} // namespace layout

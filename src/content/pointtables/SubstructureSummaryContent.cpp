#include "content/pointtables/SubstructureSummaryContent.h"

#include "content/pointtables/BoundaryForceBox.h"

#include "data/clsDATEN.h"
#include "layout/KeyedColumn.h"
#include "layout/KeyedRows.h"
#include "layout/LengthenedSpacing.h"
#include "layout/NoteLines.h"
#include "layout/PageForm.h"
#include "layout/ResultTableStyle.h"
#include "layout/StoredValue.h"
#include "vb/VbConvert.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace content::pointtables {

namespace {

// The boxes' width, and how far inside it a note below a box starts.
constexpr double kBoxWidth = 78;
constexpr double kNoteIndent = 3;
// The values of the singular point's and the resultant's boxes, each to the same decimals (trailing zeros
// written), so that they stand on their decimal signs.
constexpr int kBoxDecimals = 3;

// The three boxes: label, "=", value and (but for the fan box) unit, without lines or headers. The widths
// hold the longest label ("bei Glob.Pkt.Nr.") and a value of seven digits before the decimal sign with its
// sign and three decimals, each clear of the "=" between them. Rows high enough that a label's raised or
// lowered characters keep clear of the neighbouring rows.
layout::ResultTableStyle boxStyle(std::size_t columns) {
    layout::TableColumns c;
    if (columns == 3) {
        c.widths = {15, 4, 10};
        c.alignments = {0, 0, 2};
    } else {
        c.widths = {22, 4, 21, 13};
        c.alignments = {0, 0, 2, 0};
    }
    c.lines.assign(columns, 0);
    c.formats.assign(columns, "");
    return {7, 7, 1.5, c, layout::TableGeometry::kBoxRowHeight};
}

// The coupling table: the coupling-point columns with x and z to two decimals, in rows high enough that the
// header's lowered characters keep clear of its unit row; with room below for a line on the net's spacing.
layout::ResultTableStyle couplingStyle(bool spacingNote) {
    layout::TableColumns c = layout::TableColumns::couplingPoints();
    c.formats[2] = "0.00";
    c.formats[3] = "0.00";
    return {7, spacingNote ? 2 + 1.5 + layout::kNoteLineHeight : 2, 1.5, c,
            layout::TableGeometry::kTallRowHeight};
}

// One row of a box: label, "=", value text, unit.
void boxRow(layout::TableBlock& rows, std::size_t r, std::string label, std::string value, std::string unit) {
    rows(0, r) = layout::CellValue(std::move(label));
    rows(1, r) = layout::CellValue("=");
    rows(2, r) = layout::CellValue(std::move(value));
    if (rows.columns() > 3) {
        rows(3, r) = layout::CellValue(std::move(unit));
    }
}

// The resultant box's labels per problem type 1 (active), 2 (passive) and 3 (bearing capacity); the length
// row's label follows at run time (lengthLabel).
const std::array<std::array<const char*, 8>, 3> kResultantLabels = {{
    {"E{t,1}a", "K{t,1}a{gt,1}g", "K{t,1}a{t,1}v", "K{t,1}c(A/C)", "K{t,1}c(AF)", "K{t,1}c({h,1}2P)",
     "max {g,2}Dc", "bei Glob.Pkt.Nr"},
    {"E{t,1}p", "K{t,1}p{gt,1}g", "K{t,1}p{t,1}v", "K{t,1}c(A/C)", "K{t,1}c(AF)", "K{t,1}c({h,1}2P)",
     "max {g,2}Dc", "bei Glob.Pkt.Nr"},
    {"Q{t,1}g", "N{gt,1}g", "K{t,1}q", "N{t,1}c(A/C)", "N{t,1}c(AF)", "N{t,1}c({h,1}2P)", "max {g,2}Dc",
     "bei Glob.Pkt.Nr."},
}};

// The length the force E covers: HB ("über h" on a wall, "über B" under the whole footing, "über b" in a row
// of an earlier version, which took HB as the width of one edge's field), or the length the net reached along
// boundary 2 where that is less ("nur bis").
const char* lengthLabel(std::int16_t PTYP, bool reached, bool wholeWidth) {
    if (!reached) {
        return "nur bis";
    }
    if (PTYP != 3) {
        return "über h";
    }
    return wholeWidth ? "über B" : "über b";
}

// Whether HB of the data set's result row is the footing's whole width (A5.HBGANZ). A row of an earlier
// version has no mark (nor, before its next calculation, the column): it reads as it was written.
bool wholeWidth(data::clsDATEN& a5) {
    const auto selection = a5.DT("HBGANZ", {});
    return selection && !(*selection).empty() && !(*selection).rows.front().front().isNull() &&
           (*selection).rows.front().front().number() != 0;
}

// A later substructure of a net whose first substructure holds a discontinuity of a soil with friction has
// region 1 alone: the discontinuity's region 3 reaches the wall for the whole chain. A second title line says
// so where the substructure shown has no point of region 3.
std::string regionOneOnlyLine(layout::PageForm& page) {
    data::clsDATEN* A2 = page.table("A2");
    if (!page.DK() || page.NST() <= 1 || A2 == nullptr ||
        layout::KeyRange::of(
            *A2, {"BEREICH", data::Variant(std::int16_t{3}), "NST", data::Variant(page.NST()), "J"},
            page.NST())
                .count > 0) {
        return "";
    }
    return "\nkein Wandpunkt: den 3. Bereich der ganzen Kette bildet die Diskontinuität der 1. Unterstruktur";
}

} // namespace

std::string SubstructureSummaryContent::title(const layout::PageForm&, std::size_t) const {
    return "Bild 13";
}

void SubstructureSummaryContent::draw(layout::PageForm& page, std::size_t index,
                                      layout::PictureObject& object, layout::StepRunner& steps) {
    // Without a substructure (a parameter study) there is nothing of this page to show; the singular point
    // and the fan's geometry mean nothing for a net with a discontinuity.
    if (page.BVERF() != 0 || !object.TABELLE || index > 4 || page.table("A5") == nullptr) {
        return;
    }
    if (page.DK() && (index == 1 || index == 3)) {
        return;
    }
    layout::clsTABELLE& table = *object.TABELLE;
    if (index == 0) {
        drawCoupling(page, object, steps);
        return;
    }
    if (index == 4) {
        drawBoundaryForce(page, table, steps);
        return;
    }
    boxStyle(index == 3 ? 3 : 4).applyTo(table);
    layout::TableBlock body = rows(page, index, steps);
    // The resultant box draws its title after its rows, the other two before them.
    const char* caption = index == 1   ? "Für den singulären Punkt:"
                          : index == 2 ? "Resultierende und Beiwerte"
                                       : "Geometrie zentraler Fächer:";
    auto title = [&]() -> vb::Status {
        table.TITEL(layout::CellValue(caption));
        return {};
    };
    if (index != 2) {
        steps(title);
    }
    steps([&] { return table.TABELLE(body, 1); });
    if (index == 2) {
        steps(title);
        steps([&] { return coefficientNotes(page, table); });
    }
}

// The coupling points from the substructure shown to the next one; a line in their place where it has none
// (the last substructure), and below them the Δl its net was computed with where the calculation lengthened
// it. On paper the points continue on as many sheets as they need; the line below prints with the last.
void SubstructureSummaryContent::drawCoupling(layout::PageForm& page, layout::PictureObject& object,
                                              layout::StepRunner& steps) const {
    layout::clsTABELLE& table = *object.TABELLE;
    const std::optional<layout::LengthenedSpacing> spacing = layout::LengthenedSpacing::of(page, page.NST());
    const layout::ResultTableStyle style = couplingStyle(spacing.has_value());
    style.applyTo(table);
    bool last = true;
    if (object.onPaper()) {
        const layout::PrintedTableFlow flow = printedFlow(page);
        const auto share = flow.on(0, object.sheet);
        if (!share) {
            return;
        }
        layout::PrintedTableFlow::apply(table, *share);
        last = !flow.on(0, object.sheet + 1);
    }
    const std::string substructure = vb::CStr(page.NST()) + ". zur nächsten Unterstruktur";
    if (couplingPoints(page) == 0) {
        steps([&]() -> vb::Status {
            table.TITEL(layout::CellValue("Koppelpunkte von der " + substructure + ": keine Kopplung" +
                                          regionOneOnlyLine(page)));
            return {};
        });
    } else {
        layout::TableBlock header = style.columns.header();
        layout::TableBlock body = couplingRows(page, steps);
        steps([&] { return table.TABELLE(header, 0); });
        steps([&] { return table.TABELLE(body, 1); });
        steps([&]() -> vb::Status {
            table.TITEL(layout::CellValue("Koppelpunkte von der " + substructure));
            return {};
        });
    }
    if (spacing && last) {
        steps([&]() -> vb::Status {
            table.FUSSNOTE(layout::CellValue(spacing->note(page.factory().decimalSign())));
            return {};
        });
    }
}

// The force on boundary 2 in its parts, below the coupling points (BoundaryForceBox): its title before the
// rows, its notes after them.
void SubstructureSummaryContent::drawBoundaryForce(layout::PageForm& page, layout::clsTABELLE& table,
                                                   layout::StepRunner& steps) const {
    std::optional<BoundaryForceBox> box = BoundaryForceBox::of(page);
    if (!box) {
        return;
    }
    BoundaryForceBox::style().applyTo(table);
    steps([&]() -> vb::Status {
        table.TITEL(layout::CellValue(box->title));
        return {};
    });
    steps([&] { return table.TABELLE(box->rows, 1); });
    if (!box->notes.empty()) {
        steps([&]() -> vb::Status {
            table.FUSSNOTE(box->notes);
            return {};
        });
    }
}

// Below the resultant box: why each coefficient that shows "–" cannot be given (missingCoefficientLines),
// down to which depth the soil pulls on a wall, tension the force leaves out (tensionNote), what the weight
// coefficient of an inclined wall is referred to (weightCoefficientNote), and for a footing how its force
// comes from the field of one edge (footingNote).
vb::Status SubstructureSummaryContent::coefficientNotes(layout::PageForm& page,
                                                        layout::clsTABELLE& table) const {
    std::vector<std::string> lines;
    if (auto s = missingCoefficientLines(page, lines); !s) {
        return s;
    }
    std::string tension;
    if (auto s = tensionNote(page, tension); !s) {
        return s;
    }
    if (!tension.empty()) {
        const auto wrapped = layout::noteLines(tension, kBoxWidth - kNoteIndent);
        lines.insert(lines.end(), wrapped.begin(), wrapped.end());
    }
    std::string weight;
    if (auto s = weightCoefficientNote(page, weight); !s) {
        return s;
    }
    if (!weight.empty()) {
        const auto wrapped = layout::noteLines(weight, kBoxWidth - kNoteIndent);
        lines.insert(lines.end(), wrapped.begin(), wrapped.end());
    }
    std::string footing;
    if (auto s = footingNote(page, footing); !s) {
        return s;
    }
    if (!footing.empty()) {
        const auto wrapped = layout::noteLines(footing, kBoxWidth - kNoteIndent);
        lines.insert(lines.end(), wrapped.begin(), wrapped.end());
    }
    if (!lines.empty()) {
        table.FUSSNOTE(lines);
    }
    return {};
}

// Why each coefficient that shows "–" cannot be given, one line per reason with the coefficients it holds
// for: the weight coefficient of a net short of HB; the surcharge coefficient of a load on boundary 1
// inclined at phi or more (carried by the cohesion alone), and with it the cohesion coefficients that take
// the load's share off the net's stresses; the closed form of the cohesion's share, which a soil without
// friction has for the central fan only; the cohesion coefficients from the net's stresses, which divide by
// c.
vb::Status SubstructureSummaryContent::missingCoefficientLines(layout::PageForm& page,
                                                               std::vector<std::string>& lines) const {
    static const std::array<const char*, 5> columns = {"KGA", "KV", "KCAC", "KCAF", "KC2P"};
    std::array<bool, 5> missing{};
    for (std::size_t k = 0; k < columns.size(); ++k) {
        if (auto s = layout::storedNull(*page.table("A5"), columns[k], {}, missing[k]); !s) {
            return s;
        }
    }
    if (std::none_of(missing.begin(), missing.end(), [](bool m) { return m; })) {
        return {};
    }
    std::int16_t PTYP = 0;
    if (auto s = layout::statusOf(page.table("E2")->DTVI("PTYP", PTYP)); !s) {
        return s;
    }
    double C = 0;
    if (data::clsDATEN* E3 = page.table("E3")) {
        if (auto s = layout::statusOf(E3->DTVD("C", C)); !s) {
            return s;
        }
    }
    const std::string length = PTYP != 3 ? "h" : wholeWidth(*page.table("A5")) ? "B/2" : "b";
    const std::string reasons[4] = {
        "das Netz reicht nicht bis " + length,
        "Last am 1. Rand nicht flacher als {g,1}f geneigt, von c getragen",
        "ohne Reibung geschlossene Form nur für den zentralen Fächer, nicht bei Diskontinuität",
        "ohne Kohäsion nicht bestimmbar"};
    // The reason of each coefficient, as the calculation decides it.
    const bool cohesive = C >= 0.00001;
    const std::array<int, 5> reasonOf = {0, 1, page.DK() ? 2 : 1, cohesive ? 1 : 3, cohesive ? 1 : 3};
    for (int reason = 0; reason < 4; ++reason) {
        std::string labels;
        for (std::size_t k = 0; k < columns.size(); ++k) {
            if (missing[k] && reasonOf[k] == reason && PTYP >= 1 && PTYP <= 3) {
                labels += (labels.empty() ? "" : ", ") +
                          std::string(kResultantLabels[static_cast<std::size_t>(PTYP - 1)][k + 1]);
            }
        }
        if (!labels.empty()) {
            const auto wrapped =
                layout::noteLines(std::string(layout::kNotComputed) + " " + labels + ": " + reasons[reason],
                                  kBoxWidth - kNoteIndent);
            lines.insert(lines.end(), wrapped.begin(), wrapped.end());
        }
    }
    return {};
}

// Where the soil pulls on the wall at its top, the depth z_c down to which it does, and that the force leaves
// that tension out. Read from the stresses on the wall as the net stored them: the A3 rows in their order
// along the wall, at the depths of their net points.
vb::Status SubstructureSummaryContent::tensionNote(layout::PageForm& page, std::string& note) const {
    std::int16_t PTYP = 0;
    if (auto s = layout::statusOf(page.table("E2")->DTVI("PTYP", PTYP)); !s) {
        return s;
    }
    data::clsDATEN* a3 = page.table("A3");
    if ((PTYP != 1 && PTYP != 2) || a3 == nullptr) {
        return {};
    }
    const layout::KeyRange range = layout::KeyRange::of(*a3, {"I"}, 0);
    if (range.count == 0) {
        return {};
    }
    const layout::KeyedRows wall(*a3, {"J", "SI2R"}, {"I"}, "I");
    const layout::KeyedRows depths(*page.table("A2"), {"Z"}, {"J"}, "J");
    double z0 = 0, n0 = 0;
    bool pulled = false;
    std::optional<double> zc;
    for (std::int32_t I = range.first; I <= range.last && !zc; ++I) {
        if (wall.find(I, 0) == nullptr) {
            continue;
        }
        const double n = wall.value(I, 1).number();
        const double z = depths.value(static_cast<std::int64_t>(wall.value(I, 0).number()), 0).number();
        if (I == range.first) {
            pulled = n < 0;
        } else if (pulled && n >= 0) {
            zc = z0 + (z - z0) * n0 / (n0 - n);
        }
        z0 = z;
        n0 = n;
    }
    if (!pulled) {
        return {};
    }
    const std::string depth = layout::roundedText(zc.value_or(z0), 2, page.factory().decimalSign());
    note = zc ? "Zug bis z{t,1}c = " + depth + " m in E nicht angesetzt"
              : "Zug bis zum Ende des Netzes (" + depth + " m) in E nicht angesetzt";
    return {};
}

// On a wall inclined at alpha the force E acts on the wall's length h / cos(alpha), while the weight
// coefficient stays referred to the depth h, as the classical tables give it: the weight's share of E is
// 1/2 gamma h^2 K gamma / cos(alpha). A vertical wall, or one without a weight coefficient, gets no line.
vb::Status SubstructureSummaryContent::weightCoefficientNote(layout::PageForm& page,
                                                             std::string& note) const {
    std::int16_t PTYP = 0;
    double AL = 0;
    if (auto s = layout::statusOf(page.table("E2")->DTVI("PTYP", PTYP)); !s || (PTYP != 1 && PTYP != 2)) {
        return s;
    }
    if (auto s = layout::statusOf(page.table("E2")->DTVD("AL", AL)); !s || AL == 0) {
        return s;
    }
    bool missing = false;
    if (auto s = layout::storedNull(*page.table("A5"), "KGA", {}, missing); !s || missing) {
        return s;
    }
    const auto& labels = kResultantLabels[static_cast<std::size_t>(PTYP - 1)];
    const std::string K = labels[1];
    note = K + " auf die Tiefe h bezogen: längs der Wand " + labels[0] + "{gt,1}g = ½{g,1}gh²" + K +
           " / cos {g,1}a";
    return {};
}

// The net holds the field of one edge of the footing over half its width B. The force and N gamma are the
// whole footing's: both halves taken with that field, and the edge that carries less governs. Where the
// footing is its own mirror image (level ground and base, a vertical surcharge, no horizontal weight) that is
// the edge the load leans towards: through delta 2, or through the adhesion where delta 2 is 0 or the soil
// has no friction. Where only the base, the surcharge's inclination or the horizontal weight tell the edges
// apart, the calculation solved the other edge too (A5.EANDERE, its inputs mirrored) and the note says which
// carries less. Beside a slope the other edge is another problem, which may govern. A row of an earlier
// version gets no line.
vb::Status SubstructureSummaryContent::footingNote(layout::PageForm& page, std::string& note) const {
    std::int16_t PTYP = 0;
    data::clsDATEN& E2 = *page.table("E2");
    if (auto s = layout::statusOf(E2.DTVI("PTYP", PTYP)); !s || PTYP != 3) {
        return s;
    }
    data::clsDATEN& A5 = *page.table("A5");
    if (!wholeWidth(A5)) {
        return {};
    }
    double DE2R = 0, AD = 0, AL = -90, BE = 90, DE1R = 0, PH = 0, GAX = 0;
    if (auto s = layout::statusOf(E2.DTVD("DE2R", DE2R)); !s) {
        return s;
    }
    (void)E2.DTVD("AD", AD);
    (void)E2.DTVD("AL", AL);
    (void)E2.DTVD("BE", BE);
    (void)E2.DTVD("DE1R", DE1R);
    if (data::clsDATEN* E3 = page.table("E3")) {
        (void)E3->DTVD("PH", PH);
        (void)E3->DTVD("GAX", GAX);
    }
    const char sign = page.factory().decimalSign();
    const auto value = [sign](double x) { return layout::roundedText(x, 2, sign); };
    const double sense = PH > 0 && DE2R != 0 ? DE2R : AD;
    const std::string lead = "Q{t,1}g, N{gt,1}g der Breite B: 2 × Feld einer Kante über B/2";
    std::string edge;
    if (BE != 90) {
        edge =
            "; die andere Kante kann maßgebend sein: mit dem Gelände auf ihrer Seite als eigenen Datensatz "
            "rechnen";
    } else if (AL == -90 && DE1R == 0 && GAX == 0) {
        edge = sense < 0 ? ", der Kante, zu der sich die Last neigt (die andere Hälfte trägt mehr)"
               : sense > 0
                   ? "; die Last neigt sich von ihr weg: die andere Kante als eigenen Datensatz rechnen"
                   : "";
    } else {
        // The other edge seen from its own side: the footing mirrored about its centre line.
        std::string mirrored = "α = " + value(-180 - AL) + "°, δ{t,1}2 = " + value(-DE2R) + "°";
        if (AD != 0) {
            mirrored += ", a = " + value(-AD);
        }
        if (DE1R != 0) {
            mirrored += ", δ{t,1}1 = " + value(-DE1R) + "°";
        }
        if (GAX != 0) {
            mirrored += ", γ{t,1}x = " + value(-GAX);
        }
        const std::optional<double> other = layout::storedNumber(A5, "EANDERE", {});
        const std::optional<double> E = layout::storedNumber(A5, "E", {});
        if (!other || !E) {
            edge = "; die andere Kante (" + mirrored + ") kann maßgebend sein: als eigenen Datensatz rechnen";
        } else if (*other < *E) {
            edge = "; maßgebend ist die andere Kante (" + mirrored + "): Q = " + value(*other) + " kN/m";
        } else {
            edge =
                ", der maßgebenden Kante: die andere (" + mirrored + ") trägt Q = " + value(*other) + " kN/m";
        }
    }
    note = lead + edge;
    return {};
}

std::size_t SubstructureSummaryContent::couplingPoints(layout::PageForm& page) {
    const std::int32_t nst = page.NST();
    const layout::KeyRange range = layout::KeyRange::of(
        *page.table("A4"), {"BEREICH", data::Variant(std::int16_t{2}), "NST", data::Variant(nst), "I"}, nst);
    return range.span();
}

layout::PrintedTableFlow SubstructureSummaryContent::printedFlow(layout::PageForm& page) {
    // The boxes stand right of the coupling table: it has the column to itself, down to its picture's
    // bottom, above the force's box (on every sheet alike).
    const layout::PageDefinition& d = page.definition();
    const std::size_t points = couplingPoints(page);
    const bool spacingNote = layout::LengthenedSpacing::of(page, page.NST()).has_value();
    const double bottom = d.printedTop(0) + d.pictures[0].height;
    return layout::PrintedTableFlow({{couplingStyle(spacingNote), d.printedTop(0), points + 1, points}},
                                    bottom);
}

std::size_t SubstructureSummaryContent::printedSheets(layout::PageForm& page, std::size_t index) {
    if (page.BVERF() != 0 || index != 0 || page.table("A4") == nullptr) {
        return 1;
    }
    return printedFlow(page).sheets();
}

layout::TableBlock SubstructureSummaryContent::rows(layout::PageForm& page, std::size_t index,
                                                    layout::StepRunner& steps) const {
    switch (index) {
    case 0:
        return couplingRows(page, steps);
    case 1:
        return singularPointRows(page, steps);
    case 2:
        return resultantRows(page, steps);
    case 3:
        return fanRows(page, steps);
    case 4:
        if (auto box = BoundaryForceBox::of(page)) {
            return box->rows;
        }
        return {};
    default:
        return {};
    }
}

layout::TableBlock SubstructureSummaryContent::couplingRows(layout::PageForm& page,
                                                            layout::StepRunner& steps) const {
    const std::int32_t nst = page.NST();
    data::clsDATEN& a4 = *page.table("A4");
    data::clsDATEN& a2 = *page.table("A2");
    const layout::KeyRange range = layout::KeyRange::of(
        a4, {"BEREICH", data::Variant(std::int16_t{2}), "NST", data::Variant(nst), "I"}, nst);
    // A substructure without a next one (the last) has no coupling points: only the blank closing row.
    const std::size_t points = range.span();
    layout::TableBlock rows(6, points + 1);
    static const std::array<const char*, 4> pointColumns = {"X", "Z", "CHI", "SIM"};
    for (std::size_t r = 0; r < points && !steps.left(); ++r) {
        const std::int32_t I = range.first + static_cast<std::int32_t>(r);
        std::int32_t J = 0;
        steps([&]() -> vb::Status {
            return layout::statusOf(a4.DTVL("J", J,
                                            {"BEREICH", data::Variant(std::int16_t{2}), "NST",
                                             data::Variant(nst), "I", data::Variant(I)}));
        });
        rows(0, r) = layout::CellValue(J);
        rows(1, r) = layout::CellValue(static_cast<int>(r) + 1);
        for (std::size_t c = 0; c < pointColumns.size(); ++c) {
            steps([&]() -> vb::Status {
                data::Variant value;
                if (auto s = layout::statusOf(
                        a2.DTVV(pointColumns[c], value, {"NST", data::Variant(nst), "J", data::Variant(J)}));
                    !s) {
                    return s;
                }
                rows(c + 2, r) = layout::cellOf(value);
                return {};
            });
        }
    }
    return rows;
}

layout::TableBlock SubstructureSummaryContent::singularPointRows(layout::PageForm& page,
                                                                 layout::StepRunner& steps) const {
    data::clsDATEN& a5 = *page.table("A5");
    std::array<double, 4> v{};
    static const std::array<const char*, 4> columns = {"CH2R", "SIM2R", "DCH", "DDCH"};
    for (std::size_t k = 0; k < columns.size(); ++k) {
        steps([&]() -> vb::Status { return layout::statusOf(a5.DTVD(columns[k], v[k])); });
    }
    const char sign = page.factory().decimalSign();
    layout::TableBlock rows(4, 4);
    boxRow(rows, 0, "{h,1}1{g,1}c{t,2}2R", layout::fixedText(v[0], kBoxDecimals, sign), "[°]");
    boxRow(rows, 1, "{g,1}s{t,2}2R", layout::fixedText(v[1], kBoxDecimals, sign), "[kN/m²]");
    boxRow(rows, 2, "{g,2}Dc", layout::fixedText(v[2], kBoxDecimals, sign), "[°]");
    boxRow(rows, 3, "{g,3}DDc", layout::fixedText(v[3], kBoxDecimals, sign), "[°]");
    return rows;
}

layout::TableBlock SubstructureSummaryContent::resultantRows(layout::PageForm& page,
                                                             layout::StepRunner& steps) const {
    data::clsDATEN& a5 = *page.table("A5");
    static const std::array<const char*, 7> columns = {"E", "KGA", "KV", "KCAC", "KCAF", "KC2P", "MAXDECH"};
    // A value the calculation could not compute is Null (a KGA where the net did not reach HB).
    std::array<double, 7> v{};
    std::array<bool, 7> missing{};
    for (std::size_t k = 0; k < columns.size(); ++k) {
        steps([&]() -> vb::Status { return layout::statusOf(a5.DTVD(columns[k], v[k])); });
        steps([&]() -> vb::Status { return layout::storedNull(a5, columns[k], {}, missing[k]); });
    }
    std::int32_t Y = 0;
    std::int16_t PTYP = 0;
    double HB = 0;
    steps([&]() -> vb::Status { return layout::statusOf(a5.DTVL("Y", Y)); });
    steps([&]() -> vb::Status { return layout::statusOf(page.table("E2")->DTVI("PTYP", PTYP)); });
    steps([&]() -> vb::Status { return layout::statusOf(page.table("E2")->DTVD("HB", HB)); });
    const double reach = boundary2Reach(page, PTYP, steps);
    const char sign = page.factory().decimalSign();
    const bool known = PTYP >= 1 && PTYP <= 3;
    layout::TableBlock rows(4, 9);
    for (std::size_t k = 0; k < 8; ++k) {
        // The length row follows E.
        const std::size_t r = k == 0 ? 0 : k + 1;
        const std::string label = known ? kResultantLabels[static_cast<std::size_t>(PTYP - 1)][k] : "";
        if (k == 7) {
            boxRow(rows, r, label, vb::CStr(Y), "");
        } else {
            const char* unit = k == 0 ? "[kN/m]" : (k == 6 ? "[°]" : "[1]");
            const std::string value =
                missing[k] ? layout::kNotComputed : layout::fixedText(v[k], kBoxDecimals, sign);
            boxRow(rows, r, label, value, unit);
        }
    }
    // The net covers half of a footing's whole width: the width it covers is twice its reach.
    const bool whole = PTYP == 3 && wholeWidth(a5);
    const double covered = whole ? 2 * reach : reach;
    const bool reached = covered >= HB;
    boxRow(rows, 1, known ? lengthLabel(PTYP, reached, whole) : "",
           layout::fixedText(reached ? HB : covered, kBoxDecimals, sign), "[m]");
    return rows;
}

// How far the net reached along boundary 2: the depth of its last boundary-2 point on a wall, its distance
// from the edge under a footing. The boundary-2 points are the rows of A3, written from the corner outwards.
double SubstructureSummaryContent::boundary2Reach(layout::PageForm& page, std::int16_t PTYP,
                                                  layout::StepRunner& steps) const {
    data::clsDATEN* a3 = page.table("A3");
    if (a3 == nullptr) {
        return 0;
    }
    const layout::KeyRange range = layout::KeyRange::of(*a3, {"J"}, 0);
    if (range.count == 0) {
        return 0;
    }
    double value = 0;
    steps([&]() -> vb::Status {
        return layout::statusOf(
            page.table("A2")->DTVD(PTYP == 3 ? "X" : "Z", value, {"J", data::Variant(range.last)}));
    });
    return PTYP == 3 ? -value : value;
}

layout::TableBlock SubstructureSummaryContent::fanRows(layout::PageForm& page,
                                                       layout::StepRunner& steps) const {
    data::clsDATEN& a5 = *page.table("A5");
    std::int16_t NFZ = 0;
    std::int16_t I7 = 0;
    steps([&]() -> vb::Status { return layout::statusOf(a5.DTVI("NFZ", NFZ)); });
    steps([&]() -> vb::Status { return layout::statusOf(a5.DTVI("I7", I7)); });
    layout::TableBlock rows(3, 2);
    boxRow(rows, 0, "NFZ", vb::CStr(NFZ), "");
    boxRow(rows, 1, "{g,1}Dn z.F.", vb::CStr(I7), "");
    return rows;
}

} // namespace content::pointtables

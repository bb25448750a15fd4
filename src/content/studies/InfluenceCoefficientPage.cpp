#include "content/studies/InfluenceCoefficientPage.h"

#include "content/studies/CoefficientTableDrawing.h"
#include "content/studies/InfluenceChartPicture.h"
#include "data/clsDATEN.h"
#include "layout/NoteLines.h"
#include "layout/PageForm.h"
#include "layout/ResultTableStyle.h"
#include "layout/StoredValue.h"
#include "layout/TableBlock.h"
#include "platform/ProgressSink.h"
#include "vb/VbConvert.h"
#include "vb/VbFormat.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace content::studies {

namespace {

// The reference table's three columns and the influence table's columns (friction angle, label, one per
// angle); both leave ERU free below their rows.
constexpr double kReferenceWidths[3] = {11, 17, 23.5};
// On the screen a reference table longer than its picture moves closer to the picture's left edge and narrows
// its columns, so that its vertical bar stands inside the picture beside it.
constexpr double kScrolledReferenceWidths[3] = {10, 16.5, 21};
constexpr double kScrolledReferenceERL = 1;
constexpr double kInfluenceWidth = 12.5;
constexpr double kERU = 3.5;
// A note below a table starts this far inside its left edge.
constexpr double kNoteIndent = 3;
using Pieces = CoefficientTablePieces;

} // namespace

std::string InfluenceCoefficientPage::title(const layout::PageForm& page, std::size_t index) const {
    if (index == 0) {
        return "Seite 9 - Bezugsdatensatz";
    }
    if (index == 1) {
        return "Seite 9 - Tabelle der Einflußbeiwerte";
    }
    if (index == 2) {
        return "Seite 9 - Grafik der Einflußbeiwerte";
    }
    return layout::PageContent::title(page, index);
}

vb::Status InfluenceCoefficientPage::readRows(layout::PageForm& page) {
    data::clsDATEN* E2 = page.table("E2");
    data::clsDATEN* E3 = page.table("E3");
    data::clsDATEN* E4 = page.table("E4");
    data::clsDATEN* A10 = page.table("A10");
    if (E2 == nullptr || E3 == nullptr || E4 == nullptr || A10 == nullptr) {
        return {};
    }
    m_decimalSign = page.factory().decimalSign();
    if (auto s = readStudyInput(*E2, *E3, m_input); !s)
        return s;
    if (auto s = layout::statusOf(E4->DTVL("BID", m_BID)); !s)
        return s;
    platform::ProgressSink* progress = page.FORTSCHRITT();
    auto report = [progress](float value) {
        if (progress != nullptr) {
            progress->setValue(value);
        }
    };

    m_weightNote = m_input.PTYP == 3 ? weightNote(page) : std::string();
    E3->ESPIDW(m_BID);
    A10->ESPIDW(m_BID);
    if (auto s = readFrictionAngles(*E3, m_phiB); !s)
        return s;
    if (auto s =
            readCoefficientGrid(*A10, m_phiB, nullptr, m_reference,
                                [&](std::int16_t k) { report(stepProgress(55, 10, k, m_reference.I1MAX)); });
        !s)
        return s;
    m_referenceMissing = !referenceExists(page);
    m_referenceNote = m_reference.stored ? std::string() : referenceNotCalculated(page);

    E3->ESPIDW(page.ID());
    A10->ESPIDW(page.ID());
    return readCoefficientGrid(*A10, m_input.phi, &m_input.angle, m_grid,
                               [&](std::int16_t i) { report(stepProgress(65, 30, i, m_grid.I1MAX)); });
}

// Which N gamma the footing's factors are formed from: without a surcharge and cohesion in both data sets the
// weight's alone, the table values; else the weight's share of the field with them, which depends on
// lambda = (q + c cot phi) / (gamma B), with the values of both data sets (a lambda of its own where the
// cohesion makes it change with phi).
std::string InfluenceCoefficientPage::weightNote(layout::PageForm& page) const {
    data::clsDATEN* E2 = page.table("E2");
    data::clsDATEN* E3 = page.table("E3");
    const char s = m_decimalSign;
    struct Load {
        double q = 0, c = 0, gamma = 0, B = 0;
    };
    const auto loadOf = [&](std::int32_t id) {
        Load l;
        E2->ESPIDW(id);
        E3->ESPIDW(id);
        (void)E2->DTVD("A1R", l.q);
        (void)E2->DTVD("HB", l.B);
        (void)E3->DTVD("C", l.c);
        (void)E3->DTVD("GAZ", l.gamma);
        return l;
    };
    const Load own = loadOf(page.ID());
    const Load reference = loadOf(m_BID);
    E2->ESPIDW(page.ID());
    E3->ESPIDW(page.ID());
    const auto weightAlone = [](const Load& l) { return l.q == 0 && l.c < 0.00001; };
    if (weightAlone(own) && weightAlone(reference)) {
        return "Faktoren von N{g,1}g aus N{g,1}g nur des Eigengewichts (Tabellenwerte)";
    }
    const auto values = [&](const Load& l) {
        const std::string text = "q = " + vb::CStr(l.q, s) + ", c = " + vb::CStr(l.c, s) +
                                 ", {g,1}g = " + vb::CStr(l.gamma, s) + ", B = " + vb::CStr(l.B, s);
        // Without cohesion lambda is one number.
        return l.c < 0.00001 && l.gamma * l.B > 0
                   ? text + ": {g,1}l = " + layout::roundedText(l.q / (l.gamma * l.B), 3, s)
                   : text;
    };
    const bool same =
        own.q == reference.q && own.c == reference.c && own.gamma == reference.gamma && own.B == reference.B;
    return "Faktoren von N{g,1}g aus N{g,1}g des Feldes mit Auflast und Kohäsion (auch beim Bezug), größer "
           "als nur aus Eigengewicht, bei {g,1}l = (q + c·cot {g,1}f) / ({g,1}g·B) mit " +
           values(own) + (same ? " (Bezug ebenso)" : "; Bezug " + values(reference));
}

bool InfluenceCoefficientPage::referenceExists(layout::PageForm& page) const {
    data::clsDATEN* E1 = page.table("E1");
    if (E1 == nullptr) {
        return true;
    }
    E1->ESPIDW(m_BID);
    const auto rows = E1->DT("ID");
    E1->ESPIDW(page.ID());
    // A failed read says nothing about the reference: it is taken as there.
    return !rows || !(*rows).empty();
}

std::string InfluenceCoefficientPage::referenceNotCalculated(layout::PageForm& page) const {
    if (m_referenceMissing) {
        return "Bezugsdatensatz Nr. " + std::to_string(m_BID) + " ist nicht vorhanden.";
    }
    // The reference by its name; by its number where it has none.
    std::string name;
    if (data::clsDATEN* E1 = page.table("E1")) {
        E1->ESPIDW(m_BID);
        (void)E1->DTVT("KEN", name);
        E1->ESPIDW(page.ID());
    }
    if (name.empty()) {
        name = std::to_string(m_BID);
    }
    return "Bezugsdatensatz " + name + " ist nicht berechnet.";
}

std::vector<PhiPair> InfluenceCoefficientPage::pairs() const {
    return pairFrictionAngles(m_input.phi, m_grid.I1MAX, m_phiB, static_cast<int>(referenceBlocks()) - 1);
}

std::size_t InfluenceCoefficientPage::referenceBlocks() const {
    return stepsCovering(m_phiB.count, m_reference.I1MAX);
}

float InfluenceCoefficientPage::referenceCoefficient(std::size_t coefficient, int k) const {
    const std::vector<std::vector<float>>* values[3] = {&m_reference.KGA, &m_reference.KV, &m_reference.KAC};
    if (!m_reference.stored || coefficient > 2 || k < 0 || k > m_reference.I1MAX) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    return (*values[coefficient])[static_cast<std::size_t>(k)][0];
}

std::string InfluenceCoefficientPage::dashNote(std::size_t index) const {
    const layout::TableBlock body = index == 0 ? referenceBody() : influenceBody();
    bool dash = false;
    for (std::size_t r = 0; r < body.rows() && !dash; ++r) {
        for (std::size_t c = 0; c < body.columns() && !dash; ++c) {
            dash = body(c, r).isText() && body(c, r).text(',') == layout::kNotComputed;
        }
    }
    if (!dash) {
        return {};
    }
    const std::string dashText = std::string(layout::kNotComputed) + " ";
    if (!m_referenceNote.empty()) {
        return dashText + m_referenceNote;
    }
    return dashText + (index == 0 ? "nicht berechnet" : "Beiwert oder Bezugsbeiwert nicht gegeben");
}

std::size_t InfluenceCoefficientPage::angleColumns() const {
    return stepsCovering(m_input.angle.count, m_grid.I2MAX);
}

layout::TableBlock InfluenceCoefficientPage::referenceHeader(float AL, float BE, float DE2R) const {
    const char s = m_decimalSign;
    const auto angle = [s](float value) {
        return std::isnan(value) ? std::string(layout::kNotComputed) : vb::Format(value, "#0", s) + "°";
    };
    layout::TableBlock h(3, 2);
    h(0, 0) = "{g,1}f";
    h(1, 0) = "{g,1}a = " + angle(AL) + ", {g,1}b = " + angle(BE) + ", {g,1}d = " + angle(DE2R);
    h(2, 0) = "";
    h(0, 1) = "[°]";
    h(1, 1) = "";
    h(2, 1) = "";
    return h;
}

layout::TableBlock InfluenceCoefficientPage::referenceBody() const {
    static const char* const kNames[3][3] = {{"K{t,1}a{gt,1}g", " K{t,2}av", " K{t,2}ac"},
                                             {"K{t,1}p{gt,1}g", " K{t,2}qv", " K{t,2}qc"},
                                             {"N{gt,1}g", " N{t,2}p", " N{t,2}c"}};
    const std::size_t blocks = referenceBlocks();
    layout::TableBlock b(3, 4 * blocks - 1);
    for (int k = 0; k < static_cast<int>(blocks); ++k) {
        const auto r = 4 * static_cast<std::size_t>(k);
        // A reference that is not there has no friction angles either.
        b(0, r) =
            m_referenceMissing ? layout::CellValue(layout::kNotComputed) : layout::CellValue(m_phiB.value(k));
        if (m_input.PTYP >= 1 && m_input.PTYP <= 3) {
            for (std::size_t line = 0; line < 3; ++line) {
                b(1, r + line) = kNames[m_input.PTYP - 1][line];
            }
        }
        // A reference without results has no coefficients to show: no zeros stand in for them.
        for (std::size_t line = 0; line < 3; ++line) {
            b(2, r + line) = coefficientCell(referenceCoefficient(line, k));
        }
    }
    return b;
}

layout::TableBlock InfluenceCoefficientPage::influenceHeader() const {
    return studyHeader(m_input, angleColumns(), "#0.0", m_decimalSign);
}

layout::TableBlock InfluenceCoefficientPage::influenceBody() const {
    static const char* const kLetters[3] = {"t", "g", "i"};
    const std::string letter = m_input.VAR >= 0 && m_input.VAR <= 2 ? kLetters[m_input.VAR] : "";
    const std::string names[3] = {letter + "{gt,1}g", letter + "{t,1}q", letter + "{t,1}c"};
    const std::size_t n = angleColumns();
    const std::size_t blocks = stepsCovering(m_input.phi.count, m_grid.I1MAX);
    layout::TableBlock b(n + 2, 4 * blocks - 1);
    const std::vector<std::vector<float>>* own[3] = {&m_grid.KGA, &m_grid.KV, &m_grid.KAC};
    std::size_t r = 0;
    for (const PhiPair& pair : pairs()) {
        const auto i = static_cast<std::size_t>(pair.own);
        b(0, r) = m_phiB.value(pair.reference);
        b(0, r + 1) = "";
        b(0, r + 2) = "";
        for (std::size_t line = 0; line < 3; ++line) {
            b(1, r + line) = names[line];
            const float reference = referenceCoefficient(line, pair.reference);
            for (std::size_t j = 0; j <= static_cast<std::size_t>(m_grid.I2MAXPH[i]); ++j) {
                const auto q = influenceCoefficient((*own[line])[i][j], reference);
                b(j + 2, r + line) = q ? layout::CellValue(*q) : layout::CellValue(layout::kNotComputed);
            }
        }
        r += 4;
    }
    return b;
}

CoefficientTablePieces InfluenceCoefficientPage::referencePieces() const {
    const double width = kReferenceWidths[0] + kReferenceWidths[1] + kReferenceWidths[2];
    return Pieces({3, width, kInfluenceWidth, 0, referenceBlocks(), 2});
}

CoefficientTablePieces InfluenceCoefficientPage::influencePieces() const {
    return Pieces({2, 2 * kInfluenceWidth, kInfluenceWidth, angleColumns(),
                   stepsCovering(m_input.phi.count, m_grid.I1MAX), 2});
}

CoefficientTablePieces InfluenceCoefficientPage::printedInfluencePieces() const {
    // Only the paired friction angles have influence coefficients; the blocks of the own angles that found
    // no partner in the reference stay blank on the screen and are left off the paper.
    Pieces::Shape shape = influencePieces().shape();
    shape.blocks = pairs().size();
    return Pieces(shape);
}

std::vector<std::string> InfluenceCoefficientPage::noteLinesOf(std::size_t index, double width) const {
    std::vector<std::string> lines = layout::noteLines(dashNote(index), width - kNoteIndent);
    if (index == 1) {
        const auto weight = layout::noteLines(m_weightNote, width - kNoteIndent);
        lines.insert(lines.end(), weight.begin(), weight.end());
    }
    return lines;
}

double InfluenceCoefficientPage::tableWidth(const layout::PageForm& page, std::size_t index) {
    return index == 0 ? kReferenceWidths[0] + kReferenceWidths[1] + kReferenceWidths[2]
                      : page.definition().pictures[1].width;
}

layout::PrintedTableFlow InfluenceCoefficientPage::printedFlow(const layout::PageForm& page,
                                                               std::size_t index) const {
    const layout::PageDefinition& d = page.definition();
    // Each sheet of a table has the line on its dashes below it.
    const double ERU = kERU + static_cast<double>(noteLinesOf(index, tableWidth(page, index)).size()) *
                                  layout::kNoteLineHeight;
    if (index == 0) {
        return referencePieces().printedFlow(d.printedTop(0), d.printedBottom(), ERU, 1);
    }
    return printedInfluencePieces().printedFlow(d.printedTop(1), d.printedBottom(), ERU,
                                                printedColumnsPerSheet(page));
}

std::size_t InfluenceCoefficientPage::printedColumnsPerSheet(const layout::PageForm& page) const {
    // The influence table keeps inside its picture: the chart stands right beside it.
    return influencePieces().columnsIn(page.definition().pictures[1].width);
}

InfluenceCoefficientPage::Piece InfluenceCoefficientPage::printedReferencePiece(const layout::PageForm& page,
                                                                                std::size_t sheet) const {
    // The reference's pieces repeat beside the influence table's pieces across.
    const layout::PrintedTableFlow flow = printedFlow(page, 0);
    return referencePieces().printed(flow, sheet % flow.sheets(), 1);
}

InfluenceCoefficientPage::Piece InfluenceCoefficientPage::printedInfluencePiece(const layout::PageForm& page,
                                                                                std::size_t sheet) const {
    return printedInfluencePieces().printed(printedFlow(page, 1), sheet, printedColumnsPerSheet(page));
}

std::size_t InfluenceCoefficientPage::printedSheets(layout::PageForm& page, std::size_t index) {
    if (page.definition().pictures.size() < 3 || index > 1) {
        return 1;
    }
    const std::size_t reference = printedFlow(page, 0).sheets();
    const std::size_t influence = printedFlow(page, 1).sheets();
    // The reference's pieces repeat beside the influence table's pieces across.
    return index == 0 ? std::max(reference, influence) : influence;
}

InfluenceCoefficientPage::Piece InfluenceCoefficientPage::screenPiece(layout::PageForm& page,
                                                                      layout::PictureObject& object,
                                                                      double& ERU) const {
    const Pieces pieces = influencePieces();
    const auto& bars = page.definition().pictures[1].bars;
    drawing::ScrollBar* across =
        bars.empty() || !bars.front().starts_with("hsc") ? nullptr : page.window().bar(1, bars.front());
    // The angle columns leave room for the vertical bar where the rows need it.
    const auto room = [&](double eru) {
        return object.width - (pieces.rowsFit(object.height, eru)
                                   ? 0.0
                                   : layout::TableGeometry::kBarGap + layout::TableGeometry::kBarWidth);
    };
    Piece piece = pieces.onScreen(across, room(ERU), object.height);
    if (piece.columns < angleColumns()) {
        // The rows stop above the horizontal bar, which may leave them no longer fitting.
        piece = pieces.onScreen(across, room(ERU + Pieces::kAcrossBarRoom), object.height);
        ERU += Pieces::kAcrossBarRoom;
    }
    return piece;
}

void InfluenceCoefficientPage::draw(layout::PageForm& page, std::size_t index, layout::PictureObject& object,
                                    layout::StepRunner& steps) {
    if (index == 2) {
        InfluenceChartPicture(page, *this, object, steps).draw();
        return;
    }
    if (object.TABELLE == nullptr) {
        return;
    }
    if (index == 0) {
        drawReference(page, object, steps);
    } else if (index == 1) {
        drawInfluence(page, object, steps);
    }
}

void InfluenceCoefficientPage::drawReference(layout::PageForm& page, layout::PictureObject& object,
                                             layout::StepRunner& steps) {
    // The reference's fixed angles are read again at every draw; a reference that is not there has none.
    const float none = std::numeric_limits<float>::quiet_NaN();
    float AL = m_referenceMissing ? none : 0;
    float BE = AL;
    float DE2R = AL;
    data::clsDATEN* E2 = m_referenceMissing ? nullptr : page.table("E2");
    if (E2 != nullptr) {
        E2->ESPIDW(m_BID);
        E2->DTVS("AL", AL);
        E2->DTVS("BE", BE);
        E2->DTVS("DE2R", DE2R);
        E2->ESPIDW(page.ID());
    }
    // The second and third column are wide enough for the reference's three angles in their shared header
    // cell, each of three digits with a sign.
    layout::clsTABELLE& t = *object.TABELLE;
    const bool screen = !object.onPaper();
    const double* widths = kReferenceWidths;
    const auto notes = noteLinesOf(0, tableWidth(page, 0));
    layout::TableGeometry geometry =
        coefficientTableGeometry(kERU + static_cast<double>(notes.size()) * layout::kNoteLineHeight);
    if (screen && !referencePieces().rowsFit(object.height, geometry.ERU)) {
        widths = kScrolledReferenceWidths;
        geometry.ERL = kScrolledReferenceERL;
    }
    ColumnLists lists;
    lists.add(widths[0], 2, 0, 1, "#0.0");
    lists.add(widths[1], 1, 1, 1, "");
    lists.add(widths[2], 0, 0, 3, "#0.000");
    layout::TableBlock header = referenceHeader(AL, BE, DE2R);
    layout::TableBlock body = referenceBody();
    if (!screen) {
        // The printed table has no bar: the sheet's piece prints whole.
        t.EYBALKEN(nullptr);
        body = referencePieces().body(body, printedReferencePiece(page, object.sheet));
    }
    drawCoefficientTable(t, steps, geometry, lists, header, body, "Bezugsdatensatz");
    steps([&]() -> vb::Status {
        t.FUSSNOTE(notes);
        return {};
    });
}

void InfluenceCoefficientPage::drawInfluence(layout::PageForm& page, layout::PictureObject& object,
                                             layout::StepRunner& steps) {
    static const char* const kTitles[3] = {"Sohlneigungsbeiwert t", "Geländeneigungsbeiwert g",
                                           "Lastneigungsbeiwert i"};
    layout::clsTABELLE& t = *object.TABELLE;
    const auto notes = noteLinesOf(1, tableWidth(page, 1));
    double ERU = kERU + static_cast<double>(notes.size()) * layout::kNoteLineHeight;
    Piece piece;
    if (object.onPaper()) {
        // The printed table has no bar: the sheet's piece prints whole.
        t.EYBALKEN(nullptr);
        piece = printedInfluencePiece(page, object.sheet);
    } else {
        piece = screenPiece(page, object, ERU);
    }
    ColumnLists lists;
    lists.add(kInfluenceWidth, 1, 0, 1, "#0.0");
    lists.add(kInfluenceWidth, 2, 0, 1, "");
    for (std::size_t k = 0; k < piece.columns; ++k) {
        lists.add(kInfluenceWidth, 1, 1, 3, "0.000");
    }
    const Pieces pieces = influencePieces();
    layout::TableBlock header = pieces.header(influenceHeader(), piece);
    layout::TableBlock body = pieces.body(influenceBody(), piece);
    drawCoefficientTable(t, steps, coefficientTableGeometry(ERU), lists, header, body,
                         m_input.VAR >= 0 && m_input.VAR <= 2 ? kTitles[m_input.VAR] : "");
    steps([&]() -> vb::Status {
        t.FUSSNOTE(notes);
        return {};
    });
}

} // namespace content::studies

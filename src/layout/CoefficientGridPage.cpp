#include "layout/CoefficientGridPage.h"

#include "data/clsDATEN.h"
#include "layout/CoefficientTableDrawing.h"
#include "layout/PageForm.h"
#include "layout/TableBlock.h"
#include "platform/ProgressSink.h"
#include "vb/VbFormat.h"

#include <algorithm>
#include <cmath>

namespace layout {

std::string CoefficientGridPage::title(const PageForm&, std::size_t) const {
    return "Seite 8 - Beiwerte";
}

vb::Status CoefficientGridPage::readRows(PageForm& page) {
    data::clsDATEN* E2 = page.table("E2");
    data::clsDATEN* E3 = page.table("E3");
    data::clsDATEN* A10 = page.table("A10");
    if (E2 == nullptr || E3 == nullptr || A10 == nullptr) {
        return {};
    }
    m_decimalSign = page.factory().decimalSign();
    if (auto s = readStudyInput(*E2, *E3, m_input); !s)
        return s;
    A10->ESPIDW(page.ID());
    platform::ProgressSink* progress = page.FORTSCHRITT();
    return readCoefficientGrid(*A10, false, m_grid, [&](std::int16_t i) {
        if (progress != nullptr) {
            progress->setValue(stepProgress(10, 30, i, m_grid.I1MAX));
        }
    });
}

std::size_t CoefficientGridPage::blocks() const {
    return stepsCovering(m_input.phi.count, m_grid.I1MAX);
}

std::size_t CoefficientGridPage::angleColumns() const {
    return stepsCovering(m_input.angle.count, m_grid.I2MAX);
}

namespace {

// The grid's columns (friction angle, label, one per angle) and the table's settings as drawCoefficientTable
// and the table's defaults give them.
constexpr double kPhiWidth = 13;
constexpr double kLabelWidth = 13;
constexpr double kAngleWidth = 15;
constexpr double kERL = 2.5;
constexpr double kERO = 10;
constexpr double kERZ = 1.5;
constexpr double kEZH = kCoefficientRowHeight;
constexpr double kERU = 2;
// The outer frame stands 0.5 mm outside the columns.
constexpr double kFrame = 0.5;
// On the screen: the vertical bar beside the table (1.5 mm off, 5 mm wide) and the horizontal bar below it.
constexpr double kBarGap = 1.5;
constexpr double kBarWidth = 5;
// On paper the grid reaches down to 20 mm above the sheet's lower edge (the footer stands below) and right to
// the header's 15 mm margin.
constexpr double kPaperBottom = 20;
constexpr double kPaperRight = 15;
constexpr std::size_t kRowsPerBlock = 4;

std::size_t columnsIn(double room) {
    const double fit = std::floor((room - kERL - kFrame - kPhiWidth - kLabelWidth) / kAngleWidth + 1e-9);
    return fit < 1 ? 1 : static_cast<std::size_t>(fit);
}

std::size_t piecesOf(std::size_t count, std::size_t perPiece) {
    return count == 0 ? 1 : (count + perPiece - 1) / perPiece;
}

} // namespace

TableBlock CoefficientGridPage::header() const {
    return header(Piece{0, blocks(), 0, angleColumns()});
}

TableBlock CoefficientGridPage::body() const {
    return body(Piece{0, blocks(), 0, angleColumns()});
}

TableBlock CoefficientGridPage::header(const Piece& piece) const {
    const TableBlock full = studyHeader(m_input, angleColumns(), "#0.0", m_decimalSign);
    TableBlock h(piece.columns + 2, full.rows());
    for (std::size_t r = 0; r < full.rows(); ++r) {
        h(0, r) = full(0, r);
        h(1, r) = full(1, r);
        for (std::size_t k = 0; k < piece.columns; ++k) {
            h(k + 2, r) = full(piece.firstColumn + k + 2, r);
        }
    }
    // The varied angle's caption spans the piece's angle columns.
    if (piece.columns > 0 && full.columns() > 2) {
        h(2, 0) = full(2, 0);
    }
    return h;
}

TableBlock CoefficientGridPage::body(const Piece& piece) const {
    const std::size_t rows = piece.blocks == 0 ? 0 : kRowsPerBlock * piece.blocks - 1;
    TableBlock b(piece.columns + 2, rows);
    const std::string stem = coefficientStem(m_input.PTYP);
    const std::string labels[3] = {stem + "{gt,1}g", stem + "{t,1}q", stem + "{t,1}c"};
    const std::vector<std::vector<float>>* values[3] = {&m_grid.KGA, &m_grid.KV, &m_grid.KAC};
    for (std::size_t block = 0; block < piece.blocks; ++block) {
        const std::size_t i = piece.firstBlock + block;
        if (static_cast<std::int32_t>(i) > m_grid.I1MAX) {
            break;
        }
        const std::size_t r = kRowsPerBlock * block;
        const auto stored = static_cast<std::size_t>(std::max<int>(m_grid.I2MAXPH[i], -1) + 1);
        for (std::size_t line = 0; line < 3; ++line) {
            b(0, r + line) = line == 0 ? CellValue(m_input.phi.value(static_cast<int>(i))) : CellValue("");
            b(1, r + line) = labels[line];
            const auto& row = (*values[line])[i];
            for (std::size_t k = 0; k < piece.columns; ++k) {
                const std::size_t j = piece.firstColumn + k;
                if (j < stored && j < row.size()) {
                    b(k + 2, r + line) = coefficientCell(row[j]);
                }
            }
        }
    }
    return b;
}

std::size_t CoefficientGridPage::printedBlocksPerSheet(const PageForm& page) const {
    const auto& d = page.definition();
    const double sheetHeight = d.orientation == 1 ? 297 : 210;
    const double top = d.pictures.front().top + (d.printed.empty() ? 0.0 : d.printed.front().YDO);
    const int rows =
        clsTABELLE::bodyRowsFitting(sheetHeight - kPaperBottom - top, 2, kERO, kERU, kERZ, kEZH, 1);
    return std::max<std::size_t>(1, (static_cast<std::size_t>(std::max(rows, 1)) + 1) / kRowsPerBlock);
}

std::size_t CoefficientGridPage::printedColumnsPerSheet(const PageForm& page) const {
    const auto& d = page.definition();
    const double sheetWidth = d.orientation == 1 ? 210 : 297;
    const double left = d.pictures.front().left + (d.printed.empty() ? 0.0 : d.printed.front().XDL);
    return columnsIn(sheetWidth - kPaperRight - left);
}

std::size_t CoefficientGridPage::printedSheetCount(const PageForm& page) const {
    return piecesOf(blocks(), printedBlocksPerSheet(page)) *
           piecesOf(angleColumns(), printedColumnsPerSheet(page));
}

CoefficientGridPage::Piece CoefficientGridPage::printedPiece(const PageForm& page, std::size_t sheet) const {
    const std::size_t perSheetBlocks = printedBlocksPerSheet(page);
    const std::size_t perSheetColumns = printedColumnsPerSheet(page);
    const std::size_t down = piecesOf(blocks(), perSheetBlocks);
    Piece piece;
    piece.firstBlock = (sheet % down) * perSheetBlocks;
    piece.firstColumn = (sheet / down) * perSheetColumns;
    piece.blocks = piece.firstBlock < blocks() ? std::min(perSheetBlocks, blocks() - piece.firstBlock) : 0;
    piece.columns = piece.firstColumn < angleColumns()
                        ? std::min(perSheetColumns, angleColumns() - piece.firstColumn)
                        : 0;
    return piece;
}

std::size_t CoefficientGridPage::printedSheets(PageForm& page, std::size_t index) {
    return index == 0 && !page.definition().pictures.empty() ? printedSheetCount(page) : 1;
}

CoefficientGridPage::Piece CoefficientGridPage::screenPiece(PageForm& page, std::size_t index,
                                                            PictureObject& object) const {
    Piece piece{0, blocks(), 0, angleColumns()};
    const auto& bars = page.definition().pictures[index].bars;
    if (bars.empty() || !bars.front().starts_with("hsc")) {
        return piece;
    }
    drawing::ScrollBar* across = page.window().bar(index, bars.front());
    if (across == nullptr) {
        return piece;
    }
    const std::size_t shown = columnsIn(object.width - kBarGap - kBarWidth);
    if (angleColumns() <= shown) {
        across->setVisible(false);
        return piece;
    }
    const int last = static_cast<int>(angleColumns() - shown);
    if (across->minimum() != 0 || across->maximum() != last) {
        across->setRange(0, last);
    }
    across->setSmallChange(1);
    across->setLargeChange(static_cast<int>(shown));
    const double width = kPhiWidth + kLabelWidth + kAngleWidth * static_cast<double>(shown);
    across->setGeometry(kERL, object.height - kBarWidth - 1, width, kBarWidth);
    across->setVisible(true);
    piece.firstColumn = static_cast<std::size_t>(std::clamp(across->value(), 0, last));
    piece.columns = shown;
    return piece;
}

void CoefficientGridPage::draw(PageForm& page, std::size_t index, PictureObject& object, StepRunner& steps) {
    clsTABELLE* t = object.TABELLE.get();
    if (t == nullptr) {
        return;
    }
    const bool printer = object.surface != &page.window().pictureSurface(0);
    Piece piece;
    double ERU = kERU;
    if (printer) {
        // The printed grid has no bar: the sheet's piece prints whole.
        t->EYBALKEN(nullptr);
        piece = printedPiece(page, object.sheet);
    } else {
        piece = screenPiece(page, index, object);
        if (piece.columns < angleColumns()) {
            // The rows stop above the horizontal bar.
            ERU += kBarWidth + 1;
        }
    }
    ColumnLists lists;
    lists.add(kPhiWidth, 1, 0, 1, "#0.0");
    lists.add(kLabelWidth, 2, 0, 1, "");
    for (std::size_t k = 0; k < piece.columns; ++k) {
        lists.add(kAngleWidth, 1, 1, 3, "0.000");
    }
    TableBlock h = header(piece);
    TableBlock b = body(piece);
    drawCoefficientTable(*t, steps, ERU, lists, h, b, gridTitle(page));
}

std::string CoefficientGridPage::gridTitle(PageForm& page) const {
    // The two fixed angles are read again at every draw.
    data::clsDATEN* E2 = page.table("E2");
    if (E2 == nullptr || m_input.VAR < 0 || m_input.VAR > 2) {
        return "";
    }
    static const char* const kFixed[3][2] = {{"BE", "DE2R"}, {"AL", "DE2R"}, {"AL", "BE"}};
    static const char* const kPieces[3][2] = {{"Beiwerte: {g,1}b = ", "°, {h,1}2{g,1}d = "},
                                              {"Beiwerte: {g,1}a = ", "°, {g,1}d = "},
                                              {"Beiwerte: {g,1}a = ", "°, {g,1}b = "}};
    float first = 0;
    float second = 0;
    E2->DTVS(kFixed[m_input.VAR][0], first);
    E2->DTVS(kFixed[m_input.VAR][1], second);
    return std::string(kPieces[m_input.VAR][0]) + vb::Format(first, "#0", m_decimalSign) +
           kPieces[m_input.VAR][1] + vb::Format(second, "#0", m_decimalSign) + "°";
}

} // namespace layout

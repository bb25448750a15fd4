#include "layout/CoefficientGridPage.h"

#include "data/clsDATEN.h"
#include "layout/CoefficientTableDrawing.h"
#include "layout/PageForm.h"
#include "layout/TableBlock.h"
#include "platform/ProgressSink.h"
#include "vb/VbFormat.h"

#include <algorithm>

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

TableBlock CoefficientGridPage::header() const {
    return studyHeader(m_input, angleColumns(), "#0.0", m_decimalSign);
}

TableBlock CoefficientGridPage::body(bool printer) const {
    const std::size_t n = angleColumns();
    std::size_t rows = 4 * blocks() - 1;
    if (printer) {
        rows = std::min(rows, kPrintedRows);
    }
    TableBlock b(n + 2, rows);
    const std::string stem = coefficientStem(m_input.PTYP);
    const std::string labels[3] = {stem + "{gt,1}g", stem + "{t,1}q", stem + "{t,1}c"};
    const std::vector<std::vector<float>>* values[3] = {&m_grid.KGA, &m_grid.KV, &m_grid.KAC};
    for (std::int16_t i = 0; i <= m_grid.I1MAX; ++i) {
        const std::size_t r = 4 * static_cast<std::size_t>(i);
        for (std::size_t line = 0; line < 3 && r + line < rows; ++line) {
            b(0, r + line) = line == 0 ? CellValue(m_input.phi.value(i)) : CellValue("");
            b(1, r + line) = labels[line];
            const auto& row = (*values[line])[static_cast<std::size_t>(i)];
            for (std::int16_t j = 0; j <= m_grid.I2MAXPH[static_cast<std::size_t>(i)]; ++j) {
                b(static_cast<std::size_t>(j) + 2, r + line) =
                    coefficientCell(row[static_cast<std::size_t>(j)]);
            }
        }
    }
    return b;
}

void CoefficientGridPage::draw(PageForm& page, std::size_t, PictureObject& object, StepRunner& steps) {
    clsTABELLE* t = object.TABELLE.get();
    if (t == nullptr) {
        return;
    }
    const bool printer = object.surface != &page.window().pictureSurface(0);
    if (printer) {
        // The printed grid has no bar: every row up to the cut prints.
        t->EYBALKEN(nullptr);
    }
    ColumnLists lists;
    lists.add(13, 1, 0, 1, "#0.0");
    lists.add(13, 2, 0, 1, "");
    for (std::size_t k = 0; k < angleColumns(); ++k) {
        lists.add(15, 1, 1, 3, "0.000");
    }
    TableBlock h = header();
    TableBlock b = body(printer);
    drawCoefficientTable(*t, steps, 2, lists, h, b, gridTitle(page));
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

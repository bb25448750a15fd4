#pragma once

#include "layout/CoefficientStudy.h"
#include "layout/PageContent.h"

#include <cstdint>

namespace layout {

class TableBlock;

// The content of result page 8 (mdiSEITE8): the coefficient grid of a parameter study (BILD81), friction
// angles down, values of the varied angle across, three coefficients per friction angle.
class CoefficientGridPage : public PageContent {
public:
    // Printed grids stop after this many rows: fifteen blocks, the last without its separator.
    static constexpr std::size_t kPrintedRows = 59;

    std::string title(const PageForm& page, std::size_t index) const override;
    void draw(PageForm& page, std::size_t index, PictureObject& object, StepRunner& steps) override;
    // PTYP, VAR, the varied angle and the friction angles, then the stored grid with its progress.
    vb::Status readRows(PageForm& page) override;

    std::int16_t PTYP() const { return m_input.PTYP; }
    std::int16_t VAR() const { return m_input.VAR; }
    const StudyRange& variedAngle() const { return m_input.angle; }
    const StudyRange& frictionAngles() const { return m_input.phi; }
    const CoefficientGrid& grid() const { return m_grid; }

    // The grid's header and body as drawn: blocks and angle columns cover the input's counts and every
    // stored step. On the printer the body stops after kPrintedRows.
    TableBlock header() const;
    TableBlock body(bool printer) const;
    // The title, by VAR, with the two fixed angles read from E2 (empty for another VAR).
    std::string gridTitle(PageForm& page) const;

private:
    std::size_t blocks() const;
    std::size_t angleColumns() const;

    StudyInput m_input;
    CoefficientGrid m_grid;
    char m_decimalSign = ',';
};

} // namespace layout

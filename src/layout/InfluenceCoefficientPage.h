#pragma once

#include "layout/CoefficientStudy.h"
#include "layout/PageContent.h"
#include "layout/PhiPairing.h"

#include <cstdint>
#include <string>
#include <vector>

namespace layout {

class TableBlock;

// The content of result page 9 (mdiSEITE9): the own study set against its reference data set (E4.BID).
// Picture 0 the reference table (BILD91), picture 1 the influence coefficient table (BILD92), picture 2 the
// influence chart (BILD93, InfluenceChartPicture).
class InfluenceCoefficientPage : public PageContent {
public:
    std::string title(const PageForm& page, std::size_t index) const override;
    void draw(PageForm& page, std::size_t index, PictureObject& object, StepRunner& steps) override;
    // The own study's fields, the reference's friction angles and first-angle coefficients, then the own
    // grid, each with its progress.
    vb::Status readRows(PageForm& page) override;

    std::int16_t PTYP() const { return m_input.PTYP; }
    std::int16_t VAR() const { return m_input.VAR; }
    std::int32_t BID() const { return m_BID; }
    const StudyRange& variedAngle() const { return m_input.angle; }
    const StudyRange& frictionAngles() const { return m_input.phi; }
    const StudyRange& referenceAngles() const { return m_phiB; }
    const CoefficientGrid& grid() const { return m_grid; }
    const CoefficientGrid& reference() const { return m_reference; }
    // The note that stands in for the chart when the reference data set has no results ("Bezugsdatensatz
    // BEZUG ist nicht berechnet." in the run's language); empty when it has results.
    const std::string& referenceNote() const { return m_referenceNote; }
    // The phi pairing of the own and the reference friction angles.
    std::vector<PhiPair> pairs() const;

    // The two tables' blocks; the reference header takes the reference's AL, BE and DE2R. Blocks and angle
    // columns cover the input's counts and every stored step.
    TableBlock referenceHeader(float AL, float BE, float DE2R) const;
    TableBlock referenceBody() const;
    TableBlock influenceHeader() const;
    TableBlock influenceBody() const;

private:
    void drawReference(PageForm& page, clsTABELLE& t, StepRunner& steps);
    void drawInfluence(clsTABELLE& t, StepRunner& steps);
    std::size_t angleColumns() const;
    std::string referenceNotCalculated(PageForm& page) const;

    StudyInput m_input;
    std::int32_t m_BID = 0;
    StudyRange m_phiB;
    CoefficientGrid m_grid;
    CoefficientGrid m_reference;
    char m_decimalSign = ',';
    std::string m_referenceNote;
};

} // namespace layout

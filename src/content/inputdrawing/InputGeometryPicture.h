#pragma once

#include "content/inputdrawing/InputGeometry.h"

namespace drawing {
class clsGRAFIK;
}

namespace layout {
class PageForm;
class StepRunner;
} // namespace layout

namespace content::inputdrawing {

// BILD110 of the input drawing page: the input geometry of the current data set to scale, as large as the
// picture lets it stand at a round scale clear of the scale and data box (InputSketchFit; G0 row 110,
// rewritten at every draw), with the title "Eingabegrafik". Boundary 1 with its load
// diagram and arrows, boundary 2 with the delta-2 stress line and its normal, hatching on both, the axes and
// the substructure labels. A load-free boundary 1 is drawn without load arrows and diagram.
class InputGeometryPicture {
public:
    InputGeometryPicture(layout::PageForm& page, drawing::clsGRAFIK& grafik, layout::StepRunner& steps);
    // Draws and leaves the geometry in `geometry` for the scale and data box.
    void draw(InputGeometry& geometry);

private:
    void setUp();
    void readInput(InputGeometry::Input& input);
    void fit(const InputGeometry& g);
    void drawItems(const InputGeometry& g);

    layout::PageForm& m_page;
    drawing::clsGRAFIK& m_grafik;
    layout::StepRunner& m_steps;
};

} // namespace content::inputdrawing

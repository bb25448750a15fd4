#include "content/slipfield/SlipLineAxisArrows.h"

#include "drawing/Canvas.h"
#include "drawing/clsGRAFIK.h"
#include "vb/VbMath.h"

#include <algorithm>

namespace content::slipfield {

namespace {

constexpr double kBeyond = 10; // how far an arrow reaches beyond the net, mm
constexpr double kGap = 2;     // between the x arrow's head and its label, mm
constexpr double kSlack = 1;   // how far a text may reach beyond the drawing, mm

// Where an arrow's head stands along one device axis: at most on the plot area's edge `plotEnd`, also where
// the net runs on beyond it (a frame that shows a part of the net): the head and its label stay in view.
double headAt(double head, double plotEnd) {
    return std::min(head, plotEnd);
}

} // namespace

void SlipLineAxisArrows::draw(drawing::clsGRAFIK& grafik, double largestX, double largestZ, double MX) {
    double xEnd = vb::toSingle(largestX + kBeyond * MX);
    double zEnd = vb::toSingle(largestZ + kBeyond * MX);
    bool xLabelBeyond = true;
    bool zLabelBeyond = true;
    const drawing::clsGRAFIK::Frame& f = grafik.frame();
    const drawing::Canvas* surface = grafik.EOBJEKT();
    // Only a frame with its scales and the picture's own directions (x to the right, z downward) is measured.
    if (surface != nullptr && f.MX > 0 && f.MY > 0 && f.OX == 1 && f.OY != 1) {
        double xHead = 0;
        double zHead = 0;
        grafik.KOORDTRANS(xEnd, zEnd, xHead, zHead);
        const double right = grafik.EXDL() + grafik.ELX();
        const double bottom = grafik.EYDO() + grafik.ELY();
        const double xAt = headAt(xHead, right - f.RR);
        const double zAt = headAt(zHead, bottom - f.RU);
        if (xAt != xHead || zAt != zHead) {
            double x = 0;
            double z = 0;
            grafik.KOORDTRANSINV(xAt, zAt, x, z);
            xEnd = xAt != xHead ? x : xEnd;
            zEnd = zAt != zHead ? z : zEnd;
        }
        xLabelBeyond = xAt + kGap + surface->textWidth("x [m]") < right + kSlack;
        zLabelBeyond = zAt + surface->textHeight("z [m]") < bottom + kSlack;
    }
    grafik.POLYGON({0, xEnd}, {0, 0}, 0, 7, 0, xLabelBeyond ? "x [m]" : "", 14, 1, false);
    grafik.POLYGON({0, 0}, {0, zEnd}, 0, 7, 0, zLabelBeyond ? "z [m]" : "", 13, 1, false);
    double xp = 0;
    double yp = 0;
    if (!xLabelBeyond && grafik.KOORDTRANS(xEnd, 0, xp, yp)) {
        grafik.TEXT(xp, yp - 1, "x [m]", 0, 0, 2, 2);
    }
    if (!zLabelBeyond && grafik.KOORDTRANS(0, zEnd, xp, yp)) {
        grafik.TEXT(xp + kGap, yp, "z [m]", 0, 0, 0, 2);
    }
}

} // namespace content::slipfield

#pragma once

#include "data/Keys.h"
#include "data/Variant.h"
#include "drawing/clsGRAFIK.h"
#include "layout/KeyedRows.h"
#include "layout/SpacedPoints.h"
#include "layout/StepRunner.h"
#include "vb/Expected.h"
#include "vb/Status.h"

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace data {
class clsDATEN;
}

namespace layout {
class PageForm;
}

namespace content::slipfield {

// The kinds of force arrows a slip-line field picture drew, for its legend's colour key: weights G, boundary
// forces A, forces in tangential (T) and in radial slip surfaces (R).
struct DrawnForces {
    bool G = true;
    bool A = true;
    bool T = true;
    bool R = true;
};

// The slip-line field picture of result page 1 (BILD11), drawn through the picture's drawing object after
// the page framework has bound it to the screen or the printer: row 11 of G0 (defaults and fitted scales on
// the first draw after a calculation, or when the row is missing; a wall's discontinuity net fitted to the
// part the wall within h needs, SlipLineFieldPart), title and axis arrows (a note after the title where the
// frame leaves part of the net out), the point net (BOA9; of a fan's rays those kLeastSpacing apart), the
// region boundary lines (BOA11), the stress diagrams (BOA1 to BOA4; the arrows kLeastSpacing apart, the
// outline through every point), the resultants (BOA5 to BOA8) and the zone weights (BOA10). An element is
// drawn only when its switch is exactly 1, and only when its scale (MSP for stresses, MK for forces) is a
// finite number other than 0. Each element is one step of the picture's error convention. Nothing but row 11
// is written.
//
// The members live in two files: SlipLineFieldPicture.cpp (switches, frame, scales, net, boundaries) and
// SlipLineFieldForces.cpp (stress diagrams, resultants, weights).
class SlipLineFieldPicture {
public:
    // The closest two rays of a fan (at their far ends) or two arrows of a stress diagram are drawn, mm:
    // closer ones merge into a solid area that hides the net.
    static constexpr double kLeastSpacing = 3.0;

    SlipLineFieldPicture(layout::PageForm& page, drawing::clsGRAFIK& GRAFIK, layout::StepRunner& steps);

    // Draws the picture; the force arrows it drew.
    DrawnForces draw();

    // SEITENFAKTOR(j, L): the side factor of side j (0 or 1) of evaluation line L (1 to 7); 0 draws nothing
    // on that side, -1 puts the tail at the point - vector / scale, +1 at the point + vector / scale.
    static int SEITENFAKTOR(int j, int L);

private:
    // One point of an evaluation line with its stress vector, as stored.
    struct LinePoint {
        float X = 0, Z = 0, PX = 0, PZ = 0;
    };

    // First half.
    vb::Status readSwitches();
    vb::Status writeDefaults();
    void prepareObject();
    void titleAndFont();
    vb::Status fitFrame();
    vb::Status storedFrame();
    vb::Status netExtents();
    vb::Status axisArrows();
    // Where the frame leaves part of the net out, a note after the title says how far the net reaches.
    vb::Status partNote();
    vb::Status netLines();
    // The non-Null values of X and Z per net line I1, each line's in I2 order (as read line by line).
    struct NetLine {
        std::vector<data::Variant> X;
        std::vector<data::Variant> Z;
    };
    static vb::Expected<std::map<double, NetLine>> netLineColumns(data::clsDATEN& A9);
    vb::Status boundaryLines();
    // Second half.
    void stressDiagrams();
    void resultants();
    void weights();
    vb::Status stressDiagram(int L);
    vb::Status resultant(int L, int colourIndex);
    vb::Status weight(int zone);
    // Runs `drawLine(L, colour index)` as a step for each line of each switched-on group of switches
    // firstSwitch .. firstSwitch + 3, unless the scale is 0 or no number.
    void eachSwitchedLine(float scale, int firstSwitch, const std::function<vb::Status(int, int)>& drawLine);

    // The points of line L from its smallest to its largest I2, each read by I2 alone; empty when the line
    // has no rows. The columns of A6 are read once per draw, every line's points from them.
    vb::Status linePoints(int L, std::vector<LinePoint>& points);
    // The points in device mm for distances between them (the frame's scales, not its origin).
    std::vector<layout::DevicePoint> devicePoints(const std::vector<double>& x,
                                                  const std::vector<double>& z) const;
    // An arrow from the tail to the head, head at the second point.
    vb::Status arrow(double xTail, double zTail, double xHead, double zHead);
    bool switchOn(int n) const { return m_BOA.at(static_cast<std::size_t>(n)) == 1; }
    vb::Status setPen(double width, int colourIndex);

    // The page's table object; a run-time failure when the page holds none (unloaded).
    vb::Expected<data::clsDATEN*> table(const char* name);
    vb::Status read(const char* table, const char* column, float& value, const data::Keys& keys = {});
    vb::Status largest(const char* table, const char* column, float& value);
    vb::Status rowCount(const char* table, const data::Keys& keys, std::int16_t& count);
    // The columns of the row whose key column holds `key`; `present` false (nothing read) without a row.
    vb::Status readRow(const char* table, const char* keyColumn, int key,
                       std::initializer_list<std::pair<const char*, float*>> columns, bool& present);

    layout::PageForm& m_page;
    drawing::clsGRAFIK& m_GRAFIK;
    layout::StepRunner& m_steps;
    bool m_first = false;
    std::array<std::int16_t, 12> m_BOA{}; // BOA1 .. BOA11 at 1 .. 11
    std::array<float, 2> m_x{};           // smallest and largest A2.X
    std::array<float, 2> m_z{};           // smallest and largest A2.Z
    float m_MSP = 0;
    float m_MK = 0;
    float m_MX = 0;
    // Where the title ends, mm from the drawing's left edge.
    double m_titleEnd = 11;
    std::optional<layout::KeyedRows> m_A6; // X, Z, PX, PZ by I2, once read
    DrawnForces m_drawn{false, false, false, false};
};

} // namespace content::slipfield

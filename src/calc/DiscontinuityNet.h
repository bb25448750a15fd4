#pragma once

#include "calc/CalcServices.h"
#include "calc/PointRoutines.h"
#include "calc/WallContact.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace calc {

// The state region 1 carries at each depth below boundary 1. Under a straight ground and a uniform load it
// depends on the depth alone, and it holds wherever the ground goes on, also beyond the net: the limit state
// under the plane parallel to the ground that carries the load and the weight of the soil above it (a slab).
// A load that grows along the ground (B1R) has no such state: there the net's K line, the slip line from the
// singular point down through region 1, is taken by its distance from the ground (|z - x cot(beta)|),
// carried on in a straight line beyond its last point.
class Region1Profile {
public:
    struct Slab {
        double P = 0;     // the load's magnitude, A1R / cos(delta 1)
        double delta = 0; // delta 1
        double H = 0;
        double beta = 0;
        double sinPhi = 0;
        std::int16_t PTYP = 1;
        double GAX = 0, GAZ = 0;
    };
    static Region1Profile slab(const Slab& slab);
    static Region1Profile kLine(double beta);
    void add(double distance, double chi, double s);
    // chi and s at (x, z).
    NetPoint at(double x, double z) const;
    double distance(double x, double z) const;

private:
    std::optional<Slab> m_slab;
    std::vector<double> m_d, m_chi, m_s;
    double m_cotBeta = 0;
};

// A stress discontinuity through the singular point in place of a central fan that would turn back over
// region 1 (wall friction against its usual sense), for a soil with friction, and region 3 beyond it.
//
// With weight the line is no straight ray: near the singular point, where the surcharge and the cohesion
// outweigh the weight, it starts at the direction that joins the two uniform states of the weightless wedge;
// further out it turns as the weight takes over. Its shape is found with the net: the line is marched out
// from the corner, each point a factor `growth` further from it than the one before, and the direction of the
// line at each new point is the one for which the slip line of region 3 that leaves the point (the long one,
// of the family that runs nearly along the line) reaches boundary 2 with the stress the wall's law demands
// there (one secant solve per point). Region 3 is the line's Cauchy problem: both families of slip lines run
// from the line to the wall; each row of the net is a slip line from the line down to the wall, its points
// where it crosses the slip lines of the other family from earlier points of the line. Where the jump across
// the line has grown weaker than the net resolves, no discontinuity is left (a weight-dominated field
// branches off region 1's slip line without a jump): the line goes on as that slip line and region 3 is built
// from it as from a fan's last ray, rows from the wall outwards.
//
// The net is built until its wall reaches `reach`, its rows no further apart along the wall than `spacing`
// (the line's steps grow from the corner until they would leave wider gaps). Of its rows those are handed out
// to be written that cover the wall from the corner to the net's end at gaps of at most `spacing` (the last
// row of each such gap, and the net's last row), and of the line the points the written rows and the lines
// of the other family through their wall points start from: a net of its own, each of its points on a
// written row and on a written line of the other family, its line's points numbered from 1 without gaps
// (the corner 1). A row's points go as far from the singular point as `window` or the line's end.
class DiscontinuityNet {
public:
    struct Inputs {
        double phi = 0, GAX = 0, GAZ = 0, C = 0, H = 0;
        std::int16_t PTYP = 1;
        double alpha = 0, beta = 0;
        double delta = 0, AD = 0;
        std::int16_t NN1 = 5, NN2 = 5;
        // The singular point's state on either side: region 1's (chi1) and the one boundary 2 demands (chi2).
        double chi1 = 0, chi2 = 0, s1 = 0;
        // The direction of the K line from the singular point.
        double alpha0 = 0;
        double growth = 1.1;
        double reach = 1;
        double spacing = 1;
        double window = 2;
    };

    // A point of the net with the line of the other family it lies on (the beta line's number, I).
    struct Node {
        NetPoint p;
        int I = 0;
    };
    // A point of boundary 2: the net point, the stress on the wall there and its distance along which the
    // force is summed.
    struct WallNode {
        NetPoint p;
        WallTraction traction;
        int I = 0;
    };
    // A row of region 3, from its point on boundary 2 outwards, and the line's point it starts from (0 for a
    // row of the slip line the line ends on).
    struct Row {
        WallNode wall;
        std::vector<Node> points;
        int from = 0;
        bool written = false;
    };
    // A point of the discontinuity with both its states.
    struct LinePoint {
        NetPoint region1, region3;
        int I = 0;
        bool written = false;
    };

    // NoStart: no discontinuity of the weightless wedge joins the states at the singular point; IntoWall: the
    // line bends into the wall, where region 3 has no room.
    enum class Outcome { Built, NoStart, IntoWall, BrokeDown };

    DiscontinuityNet(const CalcServices& services, const Inputs& inputs, const Region1Profile& region1);

    // Throws CalculationStopped at the run's stop (services.progress), asked for at each row.
    Outcome build();

    // The line from the singular point (its first point) outwards, and the rows of region 3 in the order of
    // the wall, with every wall point the net met (also those of rows not written).
    const std::vector<LinePoint>& line() const { return m_line; }
    const std::vector<Row>& rows() const { return m_rows; }
    // The direction of the line at the singular point and at its end, radians from the z axis.
    double startDirection() const { return m_startDirection; }
    double kLineDirection() const { return m_in.alpha0; }
    double endDirection() const { return m_psi; }
    // The largest change of chi a wall state still made when its iteration reached NN2.
    double unsettled() const { return m_check.unsettled; }

private:
    // Region 1's state at a point, with the stress of a singular point that carries none (m_shift).
    NetPoint region1(double x, double z) const;
    bool inside(const NetPoint& p) const;
    bool intoWall() const;
    Outcome march();
    void stopIfRequested() const;
    double wallDistanceOf(const NetPoint& p) const;
    // The other side of the discontinuity through region-1 state p1 whose direction is psi; chi next to
    // `near` (mod pi).
    NetPoint jump(const NetPoint& p1, double psi, double near) const;
    std::optional<double> weightlessDirection() const;
    std::optional<NetPoint> interior(const NetPoint& a, const NetPoint& b) const;
    // The wall point on the slip line of the rows through x, its state from the relations along that line
    // and along the other family's line through it back to the polyline `previous` (its wall end last).
    std::optional<NetPoint> wallPoint(const NetPoint& x, const std::vector<Node>& previous) const;
    // The row from the line's point for direction psi down to the wall; the wall law's miss there.
    std::optional<double> row(double psi, std::vector<Node>& nodes, NetPoint& l3) const;
    bool nextPoint();
    // The line's next point `step` further on and its row; false where no direction meets the wall's law.
    bool pointAt(double step);
    bool fromSlipLine();
    void keepRow(const std::vector<Node>& fromLine);
    void keep(Row row);
    // The longest step along the line or the slip line it ends on that keeps the rows within `spacing` along
    // the wall, as far as the steps so far tell; and what the last step told.
    double stepWithinSpacing(double step) const;
    void noteWallAdvance(double step);
    // The rows, line points and row points handed out, and their numbers (Inputs::spacing).
    void chooseWritten();

    const CalcServices& m_services;
    Inputs m_in;
    const Region1Profile& m_region1;
    WallContact m_contact;
    // The terms of phi every interior point takes.
    FrictionTerms m_friction;
    mutable DirectionCheck m_check;

    std::vector<LinePoint> m_line;
    std::vector<Row> m_rows;
    // The last row, from the line down to the wall (the line's point first, the wall point last).
    std::vector<Node> m_previous;
    double m_startDirection = 0, m_psi = 0, m_turn = 0, m_step = 0;
    // How far the wall advanced per length of step along the line at the last step (0: not yet known).
    double m_wallPerStep = 0;
    double m_shift = 0;
    int m_index = 1;
};

} // namespace calc

#pragma once

#include "drawing/BraceMarkup.h"
#include "drawing/Canvas.h"
#include "drawing/DrawingStore.h"
#include "drawing/MarkupFontSet.h"
#include "drawing/ScrollBar.h"
#include "platform/Dialogs.h"
#include "vb/Status.h"
#include "vb/VbError.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace drawing {

// The drawing object. A page creates one per picture, binds it to a surface (EOBJEKT), sets placement and
// axis settings, pen and font, calls SKALEN to load and draw the frame of one stored drawing object (row
// G0 of EID/EIDOBJEKT), then draws in world coordinates of that frame, each stroke clipped at the plot area.
//
// Protocol order matters: the surface before ELX/ELY and the fonts (binding resets them), ELX/ELY before the
// axis tables (their setters reset them), ELxGIT before ELxZL, SKALEN before anything in world coordinates.
//
// Failures show the object's error boxes through Dialogs, titled as each operation is ("Text", "LINIE", ...).
//
// The members live in one file per section: clsGRAFIK.cpp (binding, pen, font, transformation) and
// clsGRAFIKLines, -Text, -Frame, -Axes, -StoredObjects, -Polygon, -Hatching and -Circles.cpp.
class clsGRAFIK {
public:
    // The frame of the current drawing object, loaded by SKALEN (all 0 before).
    struct Frame {
        int OX = 0;
        int OY = 0;
        double RL = 0, RR = 0, RO = 0, RU = 0;
        double XMIN = 0, XMAX = 0, YMIN = 0, YMAX = 0;
        double MX = 0, MY = 0, MYMX = 0;
    };
    using Table = std::vector<double>;

    // Creation: EID becomes the current data set of E1 (0 when none).
    clsGRAFIK(DrawingStore& store, platform::Dialogs& dialogs);
    ~clsGRAFIK();
    clsGRAFIK(const clsGRAFIK&) = delete;
    clsGRAFIK& operator=(const clsGRAFIK&) = delete;

    // --- Properties ---------------------------------------------------------------------------------------
    // The data set of the drawing-object rows; held as 32 bits (IDs above 32767 work).
    std::int32_t EID() const { return m_EID; }
    void EID(std::int32_t value) { m_EID = value; }
    int EIDOBJEKT() const { return m_EIDOBJEKT; }
    void EIDOBJEKT(int value) { m_EIDOBJEKT = value; }
    Canvas* EOBJEKT() const { return m_surface; }
    // Binds a surface: pixel factors, ELX/ELY from its size (tables reset), default font.
    void EOBJEKT(Canvas* surface);
    ScrollBar* EXBALKEN() const { return m_xBar; }
    void EXBALKEN(ScrollBar* bar) { m_xBar = bar; }
    ScrollBar* EYBALKEN() const { return m_yBar; }
    void EYBALKEN(ScrollBar* bar) { m_yBar = bar; }
    double EXDL() const { return m_EXDL; }
    void EXDL(double v) { m_EXDL = v; }
    double EYDO() const { return m_EYDO; }
    void EYDO(double v) { m_EYDO = v; }
    double ELX() const { return m_ELX; }
    void ELX(double v);
    double ELY() const { return m_ELY; }
    void ELY(double v);
    int EAXEX() const { return m_EAXEX; }
    void EAXEX(int v) { m_EAXEX = v; }
    int EAXEY() const { return m_EAXEY; }
    void EAXEY(int v) { m_EAXEY = v; }
    int ESKTX() const { return m_ESKTX; }
    void ESKTX(int v) { m_ESKTX = v; }
    int ESKTY() const { return m_ESKTY; }
    void ESKTY(int v) { m_ESKTY = v; }
    bool EBOXMIN() const { return m_EBOXMIN; }
    void EBOXMIN(bool v) { m_EBOXMIN = v; }
    bool EBOXMAX() const { return m_EBOXMAX; }
    void EBOXMAX(bool v) { m_EBOXMAX = v; }
    bool EBOYMIN() const { return m_EBOYMIN; }
    void EBOYMIN(bool v) { m_EBOYMIN = v; }
    bool EBOYMAX() const { return m_EBOYMAX; }
    void EBOYMAX(bool v) { m_EBOYMAX = v; }
    const Table& ELXMIN() const { return m_ELXMIN; }
    void ELXMIN(Table v) { m_ELXMIN = std::move(v); }
    const Table& ELYMIN() const { return m_ELYMIN; }
    void ELYMIN(Table v) { m_ELYMIN = std::move(v); }
    const Table& ELXDIFF() const { return m_ELXDIFF; }
    void ELXDIFF(Table v) { m_ELXDIFF = std::move(v); }
    const Table& ELYDIFF() const { return m_ELYDIFF; }
    void ELYDIFF(Table v) { m_ELYDIFF = std::move(v); }
    const Table& ELXIT() const { return m_ELXIT; }
    void ELXIT(Table v) { m_ELXIT = std::move(v); }
    const Table& ELYIT() const { return m_ELYIT; }
    void ELYIT(Table v) { m_ELYIT = std::move(v); }
    // Setting the grid steps also sets the label steps to the same table.
    const Table& ELXGIT() const { return m_ELXGIT; }
    void ELXGIT(Table v) {
        m_ELXGIT = v;
        m_ELXZL = std::move(v);
    }
    const Table& ELYGIT() const { return m_ELYGIT; }
    void ELYGIT(Table v) {
        m_ELYGIT = v;
        m_ELYZL = std::move(v);
    }
    const Table& ELXZL() const { return m_ELXZL; }
    void ELXZL(Table v) { m_ELXZL = std::move(v); }
    const Table& ELYZL() const { return m_ELYZL; }
    void ELYZL(Table v) { m_ELYZL = std::move(v); }
    const std::string& ETEXTX() const { return m_ETEXTX; }
    void ETEXTX(std::string v) { m_ETEXTX = std::move(v); }
    const std::string& ETEXTY() const { return m_ETEXTY; }
    void ETEXTY(std::string v) { m_ETEXTY = std::move(v); }
    const std::string& ESKZX() const { return m_ESKZX; }
    void ESKZX(std::string v) { m_ESKZX = std::move(v); }
    const std::string& ESKZY() const { return m_ESKZY; }
    void ESKZY(std::string v) { m_ESKZY = std::move(v); }
    // Range coupling, held as a whole number (rounded half to even).
    double EXYIT() const { return m_EXYIT; }
    void EXYIT(double v);
    int EPTYP() const { return m_EPTYP; }
    void EPTYP(int v) { m_EPTYP = v; }

    // --- Pen and font -------------------------------------------------------------------------------------
    // Line style (pen style number), width in mm (0: one pixel; never thinner than one pixel), RGB colour as
    // a Long (0: black).
    void LINIENEINSTELLUNGEN(int LINIENART = 0, double LINIENBREITE = 0, std::int32_t FARBE = 0);
    // Base font and text colour; empty/0 arguments give Arial 8, plain, black. Rebuilds the markup font set.
    void SCHRIFTEINSTELLUNGEN(const std::string& SCHRIFTART = "", int SCHRIFTGROESSE = 0, bool FETT = false,
                              bool UNTERSTRICHEN = false, bool KURSIV = false, std::int32_t FARBE = 0);

    // --- Text ----------------------------------------------------------------------------------------------
    // Brace-markup text anchored at (X, Y): KO 1 world coordinates, 2 mm from the drawing's origin (with the
    // scroll offsets), other values device mm. AL turns it (degrees); ARX/ARY choose the anchor point. Drawn
    // only when the anchor lies inside the visibility window narrowed by the text's extent.
    void TEXT(double X, double Y, const std::string& TEXT, int KO = 0, int AL = 0, int ARX = 0, int ARY = 0);

    // --- Transformation, lines, arrows ---------------------------------------------------------------------
    // World point to device mm. False when a scale of 0 made a coordinate fail (after its box; that
    // coordinate is left unchanged).
    bool KOORDTRANS(double X, double Y, double& XP, double& YP);
    bool KOORDTRANSINV(double XP, double YP, double& X, double& Y, int SKTX = 0, int SKTY = 0);
    // The part of a segment inside the clipping window (BOSK 1: the whole drawing; else the plot area); with
    // FB the rectangle spanned by the points, cut to the window, filled with that colour.
    void LINIE(double XP1, double YP1, double XP2, double YP2, std::optional<Color> FB = std::nullopt,
               int BOSK = 0);
    // Arrow head at (XP2, YP2) pointing away from (XP1, YP1); 2.5 mm long, at most half the segment.
    void PFEIL(double XP1, double YP1, double XP2, double YP2);

    // --- Frame ---------------------------------------------------------------------------------------------
    // Loads the frame of G0 (EID, EIDOBJEKT), fits both axes to the data X and Y (world units; empty = the
    // single value 0) and the candidate tables, writes the fitted ends (by the EBO flags) and computed scales
    // back to G0, sets the scroll bars and, unless NR is 1 or 2, draws axes, ticks, grid, labels, titles and
    // the stored objects of G1, G2_1/G2_2 and G3.
    void SKALEN(int NR = 0, const std::vector<double>& X = {}, const std::vector<double>& Y = {});

    // The result of fitting one axis.
    struct AxisFit {
        std::vector<double> ticks; // tick values (exponents on a logarithmic axis)
        std::vector<double> grid;  // grid positions of a logarithmic axis
        int intervals = 0;
        int gridCount = 0;
        int labelCount = 0;
    };
    // Fits one axis: ends from the data (flags), snapped to the candidate ends C, length from the candidate
    // lengths D (linear); tick pattern of a logarithmic axis. min and max in and out.
    static vb::Status ACHSENTEILUNG(int NR, bool boMin, bool boMax, int SKT, const std::vector<double>& data,
                                    double& min, double& max, const Table& C, const Table& D, const Table& IT,
                                    const Table& GIT, const Table& ZL, AxisFit& fit);
    // Completes scales of 0 from the ranges and the plot size; MYMX > 0 imposes MY = MYMX × MX.
    static vb::Status MASSSTAEBE(double XMIN, double XMAX, double YMIN, double YMAX, double ELX, double ELY,
                                 double RL, double RR, double RU, double RO, double MYMX, double& MX,
                                 double& MY);
    const AxisFit& xFit() const { return m_xFit; }
    const AxisFit& yFit() const { return m_yFit; }
    // The decimal sign of tick labels (the user's locale's).
    void decimalSign(char sign) { m_decimalSign = sign; }

    // --- Polylines, hatching, circles ----------------------------------------------------------------------
    // A world-coordinate series in line form EPTYP, with point symbols (PSIT selects, PSTYP chooses), point
    // numbers (PNR), a label (TEXT at LAGETEXT) and arrow heads (LAGEPFEIL). BASIS is the base point of the
    // bar and staircase forms (else (XMIN, YMIN)), in frame coordinates: on a logarithmic axis it is taken as
    // a logarithm already, like XMIN and YMIN. BOL switches segments of form 0 (1 = drawn). The caller's
    // arrays are never changed (logarithms of the points are taken of a copy).
    void POLYGON(const std::vector<double>& X, const std::vector<double>& Y, int PSIT = 0, int PSTYP = 0,
                 int PNR = 0, const std::string& TEXT = "", int LAGETEXT = 0, int LAGEPFEIL = 0,
                 bool FARBEN = false, const std::vector<double>* BOL = nullptr,
                 std::optional<std::pair<double, double>> BASIS = std::nullopt);
    // Ground hatching: ANS repetitions of six strokes of length H1 beside a ground line from (X1, Y1) in
    // direction BE (degrees); KO 2: H1 in mm.
    void GELAENDESCHRAFFUR(double X1, double Y1, double H1, int ANS, double BE, int KO = 0);
    // A circle or arc (AL1..AL2 world angles in radians; AL2 0 = 2π) clipped at the plot area, with end marks
    // (LAGEPFEIL 1..5); BOKREISP draws 10-degree chords; KO 0 device mm, 1 world, 2 mm from the origin.
    void KREIS(double XM, double YM, double R, double AL1 = 0, double AL2 = 0, int LAGEPFEIL = 0,
               bool BOKREISP = false, int KO = 1);

    // --- Symbols -------------------------------------------------------------------------------------------
    // The level triangle at world point (X, Y): level line and triangle of size DH (world units of y), turned
    // by RIWI degrees (device angle); GW 1 adds the groundwater lines, VOLL 1..3 fills halves with fan lines.
    void KOTENDREIECK(double X, double Y, double DH, double RIWI, int GW, int VOLL);
    // Two stacked load areas along the stretch (X[0], Y[0])..(X[1], Y[1]): P[c][e] is load component c
    // (0, 1 the first load's y and x, 2, 3 the second's) at end e; IT intervals. The load scale MSP of the
    // object's G0 row (EID, EIDOBJEKT) is taken, or fitted and stored when it is 0.
    void LASTFLAECHEN(const std::vector<double>& X, const std::vector<double>& Y,
                      const std::array<std::array<double, 2>, 4>& P, int IT);
    // The member (X1, Y1)..(X2, Y2) with, when SY is 1, the double arrow of a section force SHHH mm long:
    // TYP 1 across the member, 2 or 3 along it beside it.
    void SCHNITTKRAFT(double X1, double Y1, double X2, double Y2, double SHHH, int TYP, int SY);

    // --- Helpers of the class (private operations in the original interface; public for the pages' tests) --
    // Ordinate at X of the line through (X1, Y1) and (X2, Y2); 0 with a "Division durch Null!" box when
    // X2 = X1.
    double LININT(double X1, double X2, double X, double Y1, double Y2);
    static double LOG10(double X);
    // Direction of the vector from point 1 to point 2 in [0, 2π), single precision.
    static double RICHTUNGSWINKEL(double X1, double Y1, double X2, double Y2);

    // The loaded frame and scroll offsets (SKALEN sets them; pages and tests may read them).
    const Frame& frame() const { return m_frame; }
    void setFrame(const Frame& frame) { m_frame = frame; }
    double scrollX() const { return m_scrollX; }
    double scrollY() const { return m_scrollY; }
    // The markup font set (slots 1..5 built by SCHRIFTEINSTELLUNGEN).
    const MarkupFontSet& fontSet() const { return m_fonts; }

private:
    static constexpr double kPi = 3.1415927;
    static constexpr double kDegree = 0.017453292;
    static constexpr double kHalfPi = 1.5707964;
    // LINIE and KREIS put this before the error number of their error box.
    static constexpr const char* kNumberedLead = "FehlerNr. ";

    struct Window {
        double L, R, T, B;
    };
    Window clipWindow(int BOSK) const;
    Window plotArea() const;
    void DREHTEXT(const std::string& piece, int angle, double x, double y, int size, const std::string& name);
    void drawSymbol(int number, double x, double y);
    bool loadRow(const char* column, double& value);
    void writeRow(const char* column, double value);
    void scrollBars();
    void drawXAxis(double XP1, double YP1, double XP2, double YP2);
    void drawYAxis(double XP1, double YP1, double XP2, double YP2);
    void storedObjects();
    Color colourOf(double index, bool& ok);
    // End marks of an arc from device angle H1 to H2; `along` is 1 when the arc runs with decreasing device
    // angle (arc mode), -1 when it runs with increasing angle.
    void endMarks(double XP, double YP, double RP, double H1, double H2, double along, int LAGEPFEIL);
    void arcPiece(double XP, double YP, double RP, double from, double to);
    // Point selection of PSIT / PNR for n points.
    static std::vector<int> selectPoints(int v, int n);
    // The points of a POLYGON call in device mm.
    struct DevicePoints {
        std::vector<double> x, y;
        int size() const { return static_cast<int>(x.size()); }
        double X(int i) const { return x[static_cast<std::size_t>(i)]; }
        double Y(int i) const { return y[static_cast<std::size_t>(i)]; }
    };
    // The line forms of POLYGON (EPTYP); each is called with at least one point (two for the bar forms).
    bool polyline(const DevicePoints& p, const std::vector<double>* BOL);
    void barsAlongX(const DevicePoints& p, double yB);
    void barsAlongY(const DevicePoints& p, double xB);
    void pointsOnly(const DevicePoints& p);
    void stepsUpFirst(const DevicePoints& p, double xB, double yB, bool closed);
    void stepsAcrossFirst(const DevicePoints& p, double xB, double yB);
    void stepsBetweenY(const DevicePoints& p, double xB);
    // The label (LAGETEXT) and arrow heads (LAGEPFEIL) of a POLYGON call.
    void polygonLabel(const DevicePoints& p, const std::string& TEXT, int LAGETEXT);
    void polygonArrows(const DevicePoints& p, int LAGEPFEIL);

    DrawingStore& m_store;
    platform::Dialogs& m_dialogs;

    std::int32_t m_EID = 0;
    int m_EIDOBJEKT = 11;
    Canvas* m_surface = nullptr;
    ScrollBar* m_xBar = nullptr;
    ScrollBar* m_yBar = nullptr;
    double m_EXDL = 0, m_EYDO = 0, m_ELX = 0, m_ELY = 0;
    int m_EAXEX = 1, m_EAXEY = 1, m_ESKTX = 0, m_ESKTY = 0;
    bool m_EBOXMIN = false, m_EBOXMAX = false, m_EBOYMIN = false, m_EBOYMAX = false;
    Table m_ELXMIN, m_ELYMIN, m_ELXDIFF, m_ELYDIFF, m_ELXIT, m_ELYIT, m_ELXGIT, m_ELYGIT, m_ELXZL, m_ELYZL;
    std::string m_ETEXTX, m_ETEXTY;
    std::string m_ESKZX = "####0", m_ESKZY = "####0";
    double m_EXYIT = 0;
    int m_EPTYP = 0;

    double m_pxX = 0, m_pxY = 0;
    Frame m_frame;
    double m_scrollX = 0, m_scrollY = 0;
    MarkupFontSet m_fonts;
    AxisFit m_xFit, m_yFit;
    char m_decimalSign = ',';
};

} // namespace drawing

#pragma once

#include "drawing/BraceMarkup.h"
#include "drawing/Canvas.h"
#include "drawing/DrawingStore.h"
#include "drawing/MarkupFontSet.h"
#include "drawing/ScrollBar.h"
#include "platform/Dialogs.h"
#include "vb/VbError.h"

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

    // --- Text
    // -----------------------------------------------------------------------------------------------
    // Brace-markup text anchored at (X, Y): KO 1 world coordinates, 2 mm from the drawing's origin (with the
    // scroll offsets), other values device mm. AL turns it (degrees); ARX/ARY choose the anchor point. Drawn
    // only when the anchor lies inside the visibility window narrowed by the text's extent.
    void TEXT(double X, double Y, const std::string& TEXT, int KO = 0, int AL = 0, int ARX = 0, int ARY = 0);

    // --- Transformation, lines, arrows
    // ---------------------------------------------------------------------- World point to device mm. False
    // when a scale of 0 made a coordinate fail (after its box; that coordinate is left unchanged).
    bool KOORDTRANS(double X, double Y, double& XP, double& YP);
    bool KOORDTRANSINV(double XP, double YP, double& X, double& Y, int SKTX = 0, int SKTY = 0);
    // The part of a segment inside the clipping window (BOSK 1: the whole drawing; else the plot area); with
    // FB the rectangle spanned by the points, cut to the window, filled with that colour.
    void LINIE(double XP1, double YP1, double XP2, double YP2, std::optional<Color> FB = std::nullopt,
               int BOSK = 0);
    // Arrow head at (XP2, YP2) pointing away from (XP1, YP1); 2.5 mm long, at most half the segment.
    void PFEIL(double XP1, double YP1, double XP2, double YP2);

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
    struct Window {
        double L, R, T, B;
    };
    Window clipWindow(int BOSK) const;
    Window plotArea() const;
    // The standard error box; true when the user chose OK (go on).
    bool errorBox(const std::string& title, const vb::Error& error);
    // The box of LINIE and KREIS: the number on a line of its own after "FehlerNr. ".
    bool errorBoxNumbered(const std::string& title, const vb::Error& error);
    void DREHTEXT(const std::string& piece, int angle, double x, double y, int size, const std::string& name);
    void drawSymbol(int number, double x, double y);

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
};

} // namespace drawing

/*
 * Draws the texts, polylines and arcs stored for one drawing object, in that order. For each kind,
 * storedObjects asks the store for the range and number of rows, reads them one by one, sets font
 * or line from the row and hands the values to TEXT, POLYGON or KREIS. The settings call has to
 * come before the drawing call of the same row. A colour index that can't be used brings up a box,
 * and Cancel there ends the whole run, leaving the remaining rows undrawn.
 */
#include "drawing/clsGRAFIK.h"

#include "platform/ErrorBox.h"
#include "vb/VbMath.h"

namespace drawing {

// Converts a stored number to a palette colour; a failed conversion and an unknown index end in
// the same box. ok carries the user's answer: false means stop, true with an error means go on in
// black.
Color clsGRAFIK::colourOf(double index, bool& ok) {
    const auto i = vb::CInt(index);
    auto c = i ? Color::fromIndex(*i) : vb::Expected<Color>(i.error());
    if (!c) {
        ok = platform::errorBox(m_dialogs, c.error(), "Skalen");
        return kBlack;
    }
    ok = true;
    return *c;
}

void clsGRAFIK::storedObjects() {
    if (m_surface == nullptr) {
        return;
    }
    // Rows are those of the drawing object's own data set (EID), like its frame row.
    const auto keys = [this](int lfdnr) {
        return DrawingStore::Keys{{"IDOBJEKT", std::int64_t{m_EIDOBJEKT}},
                                  {"KEN", std::int64_t{0}},
                                  {"LFDNR", std::int64_t{lfdnr}}};
    };
    const DrawingStore::Keys tableKeys{{"IDOBJEKT", std::int64_t{m_EIDOBJEKT}}, {"KEN", std::int64_t{0}}};
    // Every column is read by its own call to the store, and v starts at 0 so that a column the
    // store leaves untouched counts as 0.
    const auto num = [this](const char* table, const DrawingStore::Keys& k, const char* column) {
        double v = 0;
        m_store.readNumber(table, m_EID, k, column, v);
        return v;
    };
    const auto text = [this](const char* table, const DrawingStore::Keys& k, const char* column) {
        std::string v;
        m_store.readText(table, m_EID, k, column, v);
        return v;
    };
    // A number that CInt rejects becomes 0 without a message, unlike a colour index, which goes
    // through colourOf.
    const auto whole = [](double v) { return static_cast<int>(vb::CInt(v).valueOr(0)); };
    int mini = 0, maxi = 0, n = 0;
    bool ok = true;

    // Texts.
    m_store.index("G1", m_EID, tableKeys, "LFDNR", mini, maxi, n);
    // Rows are addressed by LFDNR from 1 to n, so the numbering has to start at 1 and run without
    // gaps.
    for (int i = 1; i <= n; ++i) {
        const auto k = keys(i);
        const std::string SA = text("G1", k, "SA");
        const int SG = whole(num("G1", k, "SG"));
        const bool SF = num("G1", k, "SF") != 0;
        const bool SU = num("G1", k, "SU") != 0;
        const bool SK = num("G1", k, "SK") != 0;
        const Color c = colourOf(num("G1", k, "FB"), ok);
        if (!ok) {
            return;
        }
        SCHRIFTEINSTELLUNGEN(SA, SG, SF, SU, SK, c.toLong());
        const double XP = num("G1", k, "XP");
        const double YP = num("G1", k, "YP");
        // The 1 after the string marks XP and YP as drawing coordinates, which TEXT converts
        // itself, logarithmic axes included.
        TEXT(XP, YP, text("G1", k, "TXT"), 1, whole(num("G1", k, "WI")), whole(num("G1", k, "ARX")),
             whole(num("G1", k, "ARY")));
    }
    SCHRIFTEINSTELLUNGEN("", 0, false, false, false, 0);

    // Polylines with their points.
    m_store.index("G2_1", m_EID, tableKeys, "LFDNR", mini, maxi, n);
    for (int i = 1; i <= n; ++i) {
        const auto k = keys(i);
        const std::string TXT = text("G2_1", k, "TXT");
        const int LA = whole(num("G2_1", k, "LA"));
        const double FB = num("G2_1", k, "FB");
        const double LB = num("G2_1", k, "LB");
        const int PSTYP = whole(num("G2_1", k, "PSTYP"));
        const int PSIT = whole(num("G2_1", k, "PSIT"));
        const int PNR = whole(num("G2_1", k, "PNR"));
        const int LAGETEXT = whole(num("G2_1", k, "LAGETEXT"));
        const int LAGEPFEIL = whole(num("G2_1", k, "LAGEPFEIL"));
        const DrawingStore::Keys pointKeys{
            {"IDOBJEKT", std::int64_t{m_EIDOBJEKT}}, {"LFDNR", std::int64_t{i}}, {"KEN", std::string("W")}};
        int pmin = 0, pmax = 0, count = 0;
        m_store.index("G2_2", m_EID, pointKeys, "PKTNR", pmin, pmax, count);
        // A polyline without points is skipped before its colour is looked up, so it can't raise a
        // colour box.
        if (count < 1) {
            continue;
        }
        std::vector<double> px(static_cast<std::size_t>(count)), py(static_cast<std::size_t>(count));
        bool gap = false;
        for (int p = pmin; p <= pmax; ++p) {
            // Point numbers have to run from 0 to count - 1, as they index the vectors directly.
            // With count = 3 and numbers 1 to 3, number 3 would write past the end.
            if (p < 0 || p >= count) {
                gap = true;
                break;
            }
            auto pk = pointKeys;
            pk.push_back({"PKTNR", std::int64_t{p}});
            px[static_cast<std::size_t>(p)] = num("G2_2", pk, "PX");
            py[static_cast<std::size_t>(p)] = num("G2_2", pk, "PY");
        }
        // If the user continues, the polyline is drawn with the points read so far, and the
        // entries not reached keep their 0.
        if (gap && !platform::errorBox(m_dialogs, vb::runtimeError(vb::kSubscriptOutOfRange), "Skalen")) {
            return;
        }
        const Color c = colourOf(FB, ok);
        if (!ok) {
            return;
        }
        LINIENEINSTELLUNGEN(LA, LB, c.toLong());
        // FARBEN is false so that the colour just set from FB holds and PSTYP picks only the
        // symbol.
        POLYGON(px, py, PSIT, PSTYP, PNR, TXT, LAGETEXT, LAGEPFEIL, false);
    }
    LINIENEINSTELLUNGEN(0, 0, 0);

    // Arcs.
    m_store.index("G3", m_EID, tableKeys, "LFDNR", mini, maxi, n);
    for (int i = 1; i <= n; ++i) {
        const auto k = keys(i);
        const int LA = whole(num("G3", k, "LA"));
        const Color c = colourOf(num("G3", k, "FB"), ok);
        if (!ok) {
            return;
        }
        LINIENEINSTELLUNGEN(LA, num("G3", k, "LB"), c.toLong());
        const double MPX = num("G3", k, "MPX");
        const double MPY = num("G3", k, "MPY");
        // The stored angles are in degrees; KREIS gets radians.
        const double AL1 = num("G3", k, "AL1") * kDegree;
        const double AL2 = num("G3", k, "AL2") * kDegree;
        const double R = num("G3", k, "R");
        KREIS(MPX, MPY, R, AL1, AL2, whole(num("G3", k, "LAGEPFEIL")), false);
    }
    LINIENEINSTELLUNGEN(0, 0, 0);
}

} // namespace drawing

// Page 7 of the window's default footing, of the demo footing STREIFEN and of a cohesive wall, calculated
// through the menu of a run in English and printed by the program, then drawn without windows as
// render-pages draws it: both sheets alike and German, and every value of the force's box recomputed here
// from the rows the calculation stored (the stresses on boundary 2 at their points, the coefficients), the
// weight-alone N gamma from a data set of its own without surcharge and cohesion.
#include "app/HeadlessReport.h"
#include "app/UserRunFixture.h"

#include "drawing/RecordingPrintTarget.h"
#include "frame/DemoProject.h"
#include "layout/PageForm.h"
#include "layout/PageRegistry.h"
#include "pages/QtPageHost.h"
#include "support/TempDir.h"
#include "support/TextOverlap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr double kDegrees = 57.29577951308232;

// The inputs of a single problem of one substructure with the input window's defaults elsewhere.
struct SingleProblem {
    int id;
    const char* name;
    int PTYP;
    double AL, A1R, AD, DE2R, HB, GAZ, C, PH;
    int ANI;
    double DEL;
};

void add(data::Database& db, const SingleProblem& p) {
    ASSERT_TRUE(db.execute("INSERT INTO E1 (ID, KEN, KOM, AKT) VALUES (?, ?, '', 0)", {p.id, p.name}));
    ASSERT_TRUE(
        db.execute("INSERT INTO E2 (ID, PTYP, BVERF, VAR, AL, BE, A1R, B1R, DE1R, AD, DE2R, HB, DEAL, "
                   "DEBE, DEDE, NAL, NBE, NDE) VALUES (?, ?, 0, 0, ?, 90, ?, 0, 0, ?, ?, ?, 5, 5, 5, 1, "
                   "1, 1)",
                   {p.id, p.PTYP, p.AL, p.A1R, p.AD, p.DE2R, p.HB}));
    ASSERT_TRUE(db.execute("INSERT INTO E3 (ID, GAZ, GAX, C, PH, DEPH, NPH) VALUES (?, ?, 0, ?, ?, 5, 1)",
                           {p.id, p.GAZ, p.C, p.PH}));
    ASSERT_TRUE(
        db.execute("INSERT INTO E4 (ID, NN1, NN2, NFZ, DP, WUE, ZUCH, BID) VALUES (?, 5, 5, 0, 0, 0.5, "
                   "20, 0)",
                   {p.id}));
    ASSERT_TRUE(db.execute("INSERT INTO E5 (ID, KZ, ANI, DEL, I9, I7) VALUES (?, 0, ?, ?, 1, 1)",
                           {p.id, p.ANI, p.DEL}));
}

double number(data::Database& db, const std::string& sql, int id) {
    const auto rows = db.query(sql, {id});
    EXPECT_TRUE(rows.ok() && !rows.value().empty() && !rows.value().front().front().isNull()) << sql;
    return rows.ok() && !rows.value().empty() ? rows.value().front().front().asReal() : 0.0;
}

// The force on boundary 2 from the stored rows: per section between two of its points the part where the
// linear normal stress is compressive, its normal stress, shear and the traction's magnitude integrated along
// the wall's length or over the width from the edge (footing, both halves of the footing's width), up to HB
// or HB / 2.
struct Recomputed {
    double magnitude = 0, normal = 0, tangential = 0;
    // On a wall the force: the traction summed as a vector.
    double resultant() const { return std::hypot(normal, tangential); }
};

Recomputed recompute(data::Database& db, int id, bool footing, double HB) {
    const auto rows = db.query("SELECT A2.X, A2.Z, A3.SI2R, A3.TA2R FROM A3 JOIN A2 ON A2.ID = A3.ID AND "
                               "A2.J = A3.J WHERE A3.ID = ? ORDER BY A3.I",
                               {id});
    EXPECT_TRUE(rows.ok());
    const double end = footing ? HB / 2 : HB;
    Recomputed r;
    for (std::size_t k = 1; rows.ok() && k < rows.value().size(); ++k) {
        const auto& a = rows.value()[k - 1];
        const auto& b = rows.value()[k];
        const double s0 = footing ? -a[0].asReal() : a[1].asReal();
        double s1 = footing ? -b[0].asReal() : b[1].asReal();
        if (s0 >= end || s1 <= s0) {
            continue;
        }
        // Normal stress and shear in delta 2's sense (TA2R holds it negated) as linear functions of s.
        const auto normal = [&](double s) {
            return a[2].asReal() + (b[2].asReal() - a[2].asReal()) * (s - s0) / (s1 - s0);
        };
        const auto shear = [&](double s) {
            return -(a[3].asReal() + (b[3].asReal() - a[3].asReal()) * (s - s0) / (s1 - s0));
        };
        const double top = std::min(s1, end);
        double from = s0;
        double to = top;
        const double n0 = normal(from), n1 = normal(to);
        if (n0 < 0 && n1 < 0) {
            continue;
        }
        // Where the normal stress changes sign the compressive side only.
        if (n0 < 0 || n1 < 0) {
            const double root = s0 + (s1 - s0) * a[2].asReal() / (a[2].asReal() - b[2].asReal());
            (n0 < 0 ? from : to) = root;
        }
        // Along a wall its length per unit of depth.
        const double stretch =
            footing ? 1.0
                    : std::hypot(b[0].asReal() - a[0].asReal(), b[1].asReal() - a[1].asReal()) / (s1 - s0);
        const double span = to - from;
        r.normal += (normal(from) + normal(to)) / 2 * span * stretch;
        r.tangential += (shear(from) + shear(to)) / 2 * span * stretch;
        // The magnitude bends where the shear keeps it from 0: Simpson's rule on a fine division.
        constexpr int parts = 2000;
        double sum = 0;
        for (int i = 0; i <= parts; ++i) {
            const double s = from + span * i / parts;
            sum += (i == 0 || i == parts ? 1 : i % 2 == 1 ? 4 : 2) * std::hypot(normal(s), shear(s));
        }
        r.magnitude += sum * span * stretch / (3 * parts);
    }
    const double shares = footing ? 2 : 1;
    return {r.magnitude * shares, r.normal * shares, r.tangential * shares};
}

// The number printed right of the "=" in the row of the force's box (below the coupling points, on the
// printed sheet from 160 mm down) whose label holds the piece `label`; none for "–".
std::optional<double> printedValue(const std::vector<TextRun>& runs, const std::string& label) {
    const auto at = std::find_if(runs.begin(), runs.end(), [&](const TextRun& r) {
        return r.text == label && r.top > 160 && r.right < 175;
    });
    EXPECT_NE(at, runs.end()) << label;
    if (at == runs.end()) {
        return std::nullopt;
    }
    std::vector<TextRun> line;
    for (const TextRun& r : runs) {
        if (std::abs(r.bottom - at->bottom) < 0.3 && r.left > at->left && r.right < 175) {
            line.push_back(r);
        }
    }
    std::sort(line.begin(), line.end(), [](const TextRun& p, const TextRun& q) { return p.left < q.left; });
    const auto equals =
        std::find_if(line.begin(), line.end(), [](const TextRun& r) { return r.text == "="; });
    EXPECT_TRUE(equals != line.end() && equals + 1 != line.end()) << label;
    if (equals == line.end() || equals + 1 == line.end() || (equals + 1)->text == "–") {
        return std::nullopt;
    }
    std::string text = (equals + 1)->text;
    std::replace(text.begin(), text.end(), ',', '.');
    return std::stod(text);
}

// What a sheet draws below its header and footer, which end with the engineer's line.
std::string body(const drawing::RecordingCanvas& sheet) {
    const std::string dump = sheet.dump();
    const auto footer = dump.find("\"Bearbeiter: ");
    return footer == std::string::npos ? dump : dump.substr(dump.find('\n', footer));
}

class SummaryPageForce : public UserRunFixture {};

TEST_F(SummaryPageForce, EveryValueOfTheForceAndTheFootingsNGammaFollowsFromTheStoredRows) {
    systemInfo.language = "en";
    start();
    auto db = window->cnnX();
    ASSERT_TRUE(DemoProject::fill(*db).ok());
    const SingleProblem cases[] = {
        {3, "STREIFEN", 3, -90, 19, 0, 0, 2, 19, 5, 30, 21, 0.4},
        {7, "FUNDAMENT", 3, -90, 10, 0, 0, 1, 20, 0, 30, 31, 0.1},
        // Adhesion of corresponding states: c tan(delta 2) / tan(phi).
        {8, "BINDIG", 1, 0, 0, 10 * std::tan(-20 / kDegrees) / std::tan(30 / kDegrees), -20, 4, 20, 10, 30,
         31, 0.1},
        // The same wall inclined at -10 degrees, with a surcharge.
        {9, "GENEIGT", 1, -10, 10, 10 * std::tan(-20 / kDegrees) / std::tan(30 / kDegrees), -20, 3, 20, 10,
         30, 31, 0.1},
    };
    for (const SingleProblem& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.id != 3) {
            ASSERT_NO_FATAL_FAILURE(add(*db, c));
        }
        // A footing's weight alone, a data set of its own.
        const bool footing = c.PTYP == 3;
        SingleProblem alone = c;
        alone.id = c.id + 100;
        alone.A1R = alone.C = alone.AD = 0;
        if (footing) {
            ASSERT_NO_FATAL_FAILURE(add(*db, alone));
            ASSERT_NO_FATAL_FAILURE(calculateHeadless(db, alone.id, dialogs, ","));
        }

        // The pages of the data set before are closed, as the File menu needs them closed to choose another.
        window->stbMAIN_PanelClick(15);
        ASSERT_NO_FATAL_FAILURE(makeCurrent(*db, c.id));
        ASSERT_NO_FATAL_FAILURE(recalculate());
        layout::PageForm* page = window->pages()->find("mdiSEITE7");
        ASSERT_NE(page, nullptr);
        drawing::RecordingPrintTarget printed;
        dynamic_cast<pages::QtPageHost&>(*window->pageHost()).setPrintTarget(&printed);
        page->DRUCKEN();
        dynamic_cast<pages::QtPageHost&>(*window->pageHost()).setPrintTarget(nullptr);
        ASSERT_EQ(printed.printedSheets().size(), 1u);
        const drawing::RecordingCanvas& sheet = *printed.printedSheets().front();

        // render-pages draws the same sheet (German, in any language of the run).
        TempDir renderDir;
        LoadedPages loaded(db, renderDir);
        ASSERT_TRUE(loaded.registry->loadInputDrawingPage());
        ASSERT_TRUE(loaded.registry->loadResultChain());
        drawing::RecordingPrintTarget rendered;
        const auto sheets = printRecorded(*loaded.host, *loaded.registry->find("mdiSEITE7"), rendered);
        ASSERT_EQ(sheets.size(), 1u);
        EXPECT_EQ(body(sheet), body(*sheets.front()));

        const Recomputed force = recompute(*db, c.id, footing, c.HB);
        const auto runs = textRuns(sheet);
        const double E = number(*db, "SELECT E FROM A5 WHERE ID = ?", c.id);
        // A footing's force sums the stresses' sizes, a wall's their vector.
        EXPECT_NEAR(footing ? force.magnitude : force.resultant(), E, 1e-9 * E)
            << "the stored force is the sum of the stored stresses";
        EXPECT_NEAR(*printedValue(runs, footing ? "Q" : "E"), E, 0.0005);
        EXPECT_NEAR(*printedValue(runs, "normal"), force.normal, 0.0005);
        EXPECT_NEAR(*printedValue(runs, "tangential"), force.tangential, 0.0005);
        EXPECT_NEAR(*printedValue(runs, "Winkel zur Normalen"),
                    std::atan2(force.tangential, force.normal) * kDegrees, 0.005);
        if (!footing) {
            // The notes of an English run's sheet are German as its texts.
            EXPECT_NE(body(sheet).find("m in E nicht angesetzt"), std::string::npos);
            // A wall inclined at alpha (x = z tan(alpha)): the normal part leans by alpha from the
            // horizontal, a tangential part against delta 2's sense acts downwards along the wall, whose
            // length is h / cos(alpha). The force is the resultant of either pair of parts.
            const double alpha = c.AL / kDegrees;
            const double horizontal = force.normal * std::cos(alpha) + force.tangential * std::sin(alpha);
            const double vertical = force.normal * std::sin(alpha) - force.tangential * std::cos(alpha);
            EXPECT_NEAR(*printedValue(runs, "waagerecht (gegen die Wand +)"), horizontal, 0.0005);
            EXPECT_NEAR(*printedValue(runs, "lotrecht (abwärts +)"), vertical, 0.0005);
            EXPECT_NEAR(std::hypot(horizontal, vertical), E, 1e-9 * E);
            EXPECT_NEAR(*printedValue(runs, "Länge der Wand"), c.HB / std::cos(alpha), 0.0005);
            continue;
        }
        const double KGA = number(*db, "SELECT KGA FROM A5 WHERE ID = ?", c.id);
        const double KGA0 = number(*db, "SELECT KGA FROM A5 WHERE ID = ?", alone.id);
        const double lambda = (c.A1R + c.C / std::tan(c.PH / kDegrees)) / (c.GAZ * c.HB);
        const double Kq = number(*db, "SELECT KV FROM A5 WHERE ID = ?", c.id);
        const double Nc = number(*db, "SELECT KCAC FROM A5 WHERE ID = ?", c.id);
        EXPECT_NEAR(*printedValue(runs, " aus dem Feld bei "), KGA, 0.0005);
        EXPECT_NEAR(*printedValue(runs, " = (q + c·cot "), lambda, 0.0005);
        EXPECT_NEAR(*printedValue(runs, " nur Eigengewicht (eigenes Netz)"), KGA0, 0.0005);
        EXPECT_NEAR(*printedValue(runs, "(A/C) + qK"),
                    c.HB * (c.C * Nc + c.A1R * Kq) + 0.5 * c.GAZ * c.HB * c.HB * KGA0, 0.001);
        // The exact force is that of the combined field: Q g = B (c Nc + q Kq) + 1/2 gamma B^2 N gamma at
        // this lambda, larger than with the weight alone's N gamma.
        EXPECT_NEAR(E, c.HB * (c.C * Nc + c.A1R * Kq) + 0.5 * c.GAZ * c.HB * c.HB * KGA, 0.002 * E);
        EXPECT_GT(KGA, KGA0 * 1.3);
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

} // namespace

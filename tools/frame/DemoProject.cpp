#include "DemoProject.h"

#include "calc/LoadAngles.h"
#include "data/Database.h"
#include "data/Transaction.h"

#include <optional>
#include <string>
#include <vector>

namespace {

// One row of E5: coupling of net rows and rays (ANI, DEL) and the rows and rays per coupling (I9, I7).
struct DemoSubstructure {
    int ani;
    double del;
    int i9;
    int i7;
};

struct DemoSet {
    int id;
    const char* name;
    const char* comment;
    bool current;
    // E2
    int ptyp;
    double al;   // wall back / footing base from the z axis [°]
    double be;   // ground surface from the z axis [°] (90: horizontal)
    double a1r;  // surcharge on the ground surface at the singular point [kN/m²]
    double de2r; // angle of the stress on boundary 2 [°]
    double hb;   // wall height or footing width for the coefficients [m]
    // E3
    double gaz; // unit weight [kN/m³]
    double c;   // cohesion [kN/m²]
    double ph;  // friction angle [°]
    // E5, from KZ 0 on
    std::vector<DemoSubstructure> substructures;
    // E2: angle of the stress on boundary 1 [°]; none: a vertical surcharge (calc::verticalSurchargeDE1R)
    std::optional<double> de1r = std::nullopt;
    // E4: the fan-overlap test (DP), the overlap allowed (WUE) and the limit angle (ZUCH)
    double dp = 0;
    double wue = 0.5;
    double zuch = 20;
    // Parameter study: BVERF, the varied angle VAR with its step count, the friction angle step and count,
    // and the reference data set (0: the data set itself).
    int bverf = 0;
    int var = 0;
    int angleSteps = 1;
    double angleStep = 5;
    double deph = 5;
    int nph = 1;
    int bid = 0;
};

// Single problems (BVERF 0) with the input window's defaults for everything the examples do not set. Names
// and comments fit the input window's fields (8 and 50 characters). Each net reaches the wall height or
// footing width HB along boundary 2, so that the weight coefficient is formed without a message.
//
// Wall friction follows the usual engineering directions: on the active side the soil settles along the
// wall, which turns the earth pressure below the wall normal (DE2R negative in this sign convention, so the
// coefficient falls below Rankine's 1/3); on the passive side the soil is pushed up along the wall (DE2R
// positive, the coefficient rises above Rankine's 3).
const std::vector<DemoSet>& demoSets() {
    static const std::vector<DemoSet> sets = {
        // Sand, phi 30, delta = -2/3 phi, traffic load 10 kN/m², wall 5 m high; the net reaches 7.8 m deep.
        {1,
         "AKTIV",
         "Aktiver Erddruck, Wand h = 5 m, Sand",
         true,
         1,
         0,
         90,
         10,
         -20,
         5,
         18,
         0,
         30,
         {{11, 0.5, 1, 1}}},
        // Sand, phi 30, delta = +1/3 phi, wall 3 m deep in the ground; the net reaches 4.8 m deep.
        {2,
         "PASSIV",
         "Passiver Erddruck, Wand h = 3 m, Sand",
         false,
         2,
         0,
         90,
         10,
         10,
         3,
         18,
         0,
         30,
         {{21, 0.5, 1, 1}}},
        // Silty sand, phi 30, c 5 kN/m², footing 2 m wide with a smooth base, embedded 1 m (surcharge
        // 1 m x 19 kN/m³); the net of one edge reaches 2.9 m along the base, past the half width of 1 m that
        // its field covers.
        {3,
         "STREIFEN",
         "Streifenfundament B = 2 m, t = 1 m, glatte Sohle",
         false,
         3,
         -90,
         90,
         19,
         0,
         2,
         19,
         5,
         30,
         {{21, 0.4, 1, 1}}},
        // Ground rising at 20 degrees (beta 110) on a smooth wall, phi 30, traffic load 10 kN/m² acting
        // vertically, the fan-overlap test on: the fan would overlap region 1, so a stress discontinuity
        // takes its place. Two substructures, so that the first has coupling points to the next.
        {4,
         "DISKONT",
         "Aktiver Erddruck, Gelände 20° steigend, Diskontinuität",
         false,
         1,
         0,
         110,
         10,
         0,
         3,
         5,
         0,
         30,
         {{9, 0.5, 2, 1}, {9, 1.0, 2, 1}},
         std::nullopt,
         0,
         0,
         90},
        // The footing of STREIFEN as parameter studies over phi 25 … 35 by 2.5: the load inclination delta 2
        // in four steps of -5° (the load leans so that the coefficients fall), with its influence
        // coefficients against BEZUG, the same study with delta 2 not varied. The longer net keeps the
        // footing width inside it at every inclination.
        // clang-format off
        {5, "STUDIE", "Lastneigung 0 bis -20°, phi 25 bis 35°", false, 3, -90, 90, 19, 0, 2, 19, 5, 25,
         {{21, 0.4, 1, 1}}, std::nullopt, 0, 0.5, 20, 2, 2, 4, -5, 2.5, 4, 6},
        {6, "BEZUG", "Bezugsdatensatz, senkrechte Last", false, 3, -90, 90, 19, 0, 2, 19, 5, 25,
         {{21, 0.4, 1, 1}}, std::nullopt, 0, 0.5, 20, 1, 2, 0, 5, 2.5, 4, 0},
        // clang-format on
    };
    return sets;
}

} // namespace

vb::Status DemoProject::fill(data::Database& project) {
    auto existing = project.query("SELECT COUNT(*) FROM E1");
    if (!existing) {
        return existing.error();
    }
    if (existing.value().front()[0].asInteger() > 0) {
        return {};
    }
    data::Transaction transaction(project);
    if (!transaction.status()) {
        return transaction.status();
    }
    using data::Value;
    for (const auto& s : demoSets()) {
        std::vector<Value> e2 = {Value(s.id),    Value(s.ptyp),
                                 Value(s.bverf), Value(s.var),
                                 Value(s.al),    Value(s.be),
                                 Value(s.a1r),   Value(s.de1r.value_or(calc::verticalSurchargeDE1R(s.be))),
                                 Value(s.de2r),  Value(s.hb)};
        // Steps DEAL, DEBE, DEDE, then counts NAL, NBE, NDE: the varied angle's own, 5° and 1 for the others.
        for (int v = 0; v < 3; ++v) {
            e2.emplace_back(s.var == v ? s.angleStep : 5.0);
        }
        for (int v = 0; v < 3; ++v) {
            e2.emplace_back(s.var == v ? s.angleSteps : 1);
        }
        const std::vector<std::pair<std::string, std::vector<Value>>> rows = {
            {"INSERT INTO E1 (ID, KEN, KOM, AKT) VALUES (?, ?, ?, ?)",
             {Value(s.id), Value(s.name), Value(s.comment), Value::boolean(s.current)}},
            {"INSERT INTO E2 (ID, PTYP, BVERF, VAR, AL, BE, A1R, B1R, DE1R, AD, DE2R, HB, DEAL, DEBE, DEDE, "
             "NAL, NBE, NDE) VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?)",
             // The surcharge on boundary 1 acts vertically unless given.
             e2},
            {"INSERT INTO E3 (ID, GAZ, GAX, C, PH, DEPH, NPH) VALUES (?, ?, 0, ?, ?, ?, ?)",
             {Value(s.id), Value(s.gaz), Value(s.c), Value(s.ph), Value(s.deph), Value(s.nph)}},
            {"INSERT INTO E4 (ID, NN1, NN2, NFZ, DP, WUE, ZUCH, BID) VALUES (?, 5, 5, 0, ?, ?, ?, ?)",
             {Value(s.id), Value(s.dp), Value(s.wue), Value(s.zuch), Value(s.bid != 0 ? s.bid : s.id)}},
        };
        for (const auto& [sql, params] : rows) {
            if (auto done = project.execute(sql, params); !done) {
                return done;
            }
        }
        int kz = 0;
        for (const auto& n : s.substructures) {
            if (auto done = project.execute(
                    "INSERT INTO E5 (ID, KZ, ANI, DEL, I9, I7) VALUES (?, ?, ?, ?, ?, ?)",
                    {Value(s.id), Value(kz++), Value(n.ani), Value(n.del), Value(n.i9), Value(n.i7)});
                !done) {
                return done;
            }
        }
    }
    return transaction.commit();
}

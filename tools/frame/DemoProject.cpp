#include "DemoProject.h"

#include "data/Database.h"
#include "data/Transaction.h"

#include <string>
#include <vector>

namespace {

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
    // E5: one substructure
    int ani;
    double del;
};

// Single problems (BVERF 0) with the input window's defaults for everything the examples do not set.
const std::vector<DemoSet>& demoSets() {
    static const std::vector<DemoSet> sets = {
        {1, "Aktiver Erddruck", "Vertikale Wand, waagerechtes Gelände, Sand", true, 1, 0, 90, 10, 20, 5, 18,
         0, 30, 11, 0.5},
        {2, "Passiver Erddruck", "Vertikale Wand, waagerechtes Gelände, Sand", false, 2, 0, 90, 10, 10, 5, 18,
         0, 30, 11, 0.5},
        {3, "Tragfähigkeit Streifenfundament", "Glatte Sohle, Breite 2 m, Einbindung 1 m, schluffiger Sand",
         false, 3, -90, 90, 18, 0, 2, 19, 5, 30, 11, 0.2},
    };
    return sets;
}

} // namespace

data::Status DemoProject::fill(data::Database& project) {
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
        const std::vector<std::pair<std::string, std::vector<Value>>> rows = {
            {"INSERT INTO E1 (ID, KEN, KOM, AKT) VALUES (?, ?, ?, ?)",
             {Value(s.id), Value(s.name), Value(s.comment), Value::boolean(s.current)}},
            {"INSERT INTO E2 (ID, PTYP, BVERF, VAR, AL, BE, A1R, B1R, DE1R, AD, DE2R, HB, DEAL, DEBE, DEDE, "
             "NAL, "
             "NBE, NDE) VALUES (?, ?, 0, 0, ?, ?, ?, 0, ?, 0, ?, ?, 5, 5, 5, 1, 1, 1)",
             // The stress on boundary 1 acts normal to the ground surface: delta 1 = 90 - beta.
             {Value(s.id), Value(s.ptyp), Value(s.al), Value(s.be), Value(s.a1r), Value(90.0 - s.be),
              Value(s.de2r), Value(s.hb)}},
            {"INSERT INTO E3 (ID, GAZ, GAX, C, PH, DEPH, NPH) VALUES (?, ?, 0, ?, ?, 5, 1)",
             {Value(s.id), Value(s.gaz), Value(s.c), Value(s.ph)}},
            {"INSERT INTO E4 (ID, NN1, NN2, NFZ, DP, WUE, ZUCH, BID) VALUES (?, 5, 5, 0, 0, 0.5, 20, ?)",
             {Value(s.id), Value(s.id)}},
            // One substructure: coupling every row and ray, as the input window sets for a single row.
            {"INSERT INTO E5 (ID, KZ, ANI, DEL, I9, I7) VALUES (?, 0, ?, ?, 1, 1)",
             {Value(s.id), Value(s.ani), Value(s.del)}},
        };
        for (const auto& [sql, params] : rows) {
            if (auto done = project.execute(sql, params); !done) {
                return done;
            }
        }
    }
    return transaction.commit();
}

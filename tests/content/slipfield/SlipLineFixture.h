#pragma once

#include "content/slipfield/ResultPage1Content.h"
#include "layout/PageFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace slipline {

inline data::Value num(double v) {
    return data::Value(v);
}
inline data::Value whole(std::int64_t v) {
    return data::Value(v);
}

// A net from x 0 to 10 m and z 0 to 5 m (A2); one point per evaluation line L at (2L, 2) with the stress
// vector (0.6, 0.8), largest P 150 (line 3); a resultant per line at (2L, 3) with (0.6, 0.8), largest PRES
// 500 (line 7); three zones with centroids (3z, 1) and the weight (0, 1), largest GEWICHT 800 (zone 2); net
// lines 1 (three points) and 3 (two points), line 2 without points.
struct SlipLineFixture : PageFixture {
    explicit SlipLineFixture(int BVERF = 0, bool DK = false, bool BONEU = true)
        : PageFixture(BVERF, DK, BONEU) {
        pages.setContent("mdiSEITE1", std::make_shared<content::slipfield::ResultPage1Content>());
        run.exec("BEGIN");
        int j = 1;
        for (auto [x, z] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {0.0, 5.0}, {10.0, 5.0}}) {
            run.exec("INSERT INTO A2 (ID, J, BEREICH, X, Z) VALUES (7, ?, 1, ?, ?)",
                     {whole(j++), num(x), num(z)});
        }
        for (int L = 1; L <= 7; ++L) {
            run.exec("INSERT INTO A6 (ID, I1, I2, X, Z, PX, PZ, P) VALUES (7, ?, ?, ?, 2, 0.6, 0.8, ?)",
                     {whole(L), whole(L), num(2.0 * L), num(L == 3 ? 150 : 100)});
            run.exec("INSERT INTO A7 (ID, LINIE, XSRES, ZSRES, PXRES, PZRES, PRES) VALUES (7, ?, ?, 3, 0.6, "
                     "0.8, ?)",
                     {whole(L), num(2.0 * L), num(L == 7 ? 500 : 100)});
        }
        for (int zone = 1; zone <= 3; ++zone) {
            run.exec(
                "INSERT INTO A8 (ID, I1, XS, ZS, GEWICHTX, GEWICHTZ, GEWICHT) VALUES (7, ?, ?, 1, 0, 1, ?)",
                {whole(zone), num(3.0 * zone), num(zone == 2 ? 800 : 200)});
        }
        int i2 = 1;
        for (auto [x, z] : {std::pair{0.0, 0.0}, {5.0, 0.0}, {10.0, 0.0}}) {
            run.exec("INSERT INTO A9 (ID, I1, I2, X, Z) VALUES (7, 1, ?, ?, ?)",
                     {whole(i2++), num(x), num(z)});
        }
        run.exec("INSERT INTO A9 (ID, I1, I2, X, Z) VALUES (7, 3, 1, 0, 5), (7, 3, 2, 10, 5)");
        run.exec("COMMIT");
    }

    void switches(int value) {
        for (int n = 1; n <= 11; ++n) {
            run.exec("UPDATE A1 SET BOA" + std::to_string(n) + " = ?", {whole(value)});
        }
    }
    // Row 11 as the first draw of this net leaves it, with the given stress and force scales.
    void storeRow11(double MSP, double MK) {
        run.exec(
            "INSERT INTO G0 (ID, IDOBJEKT, OX, OY, RL, RR, RO, RU, XMIN, XMAX, YMIN, YMAX, MX, MY, MYMX, "
            "MSP, MK) VALUES (7, 11, 1, -1, 5, 5, 5, 5, -1, 19, -1, 5, ?, ?, 1, ?, ?)",
            {num(kMX), num(kMX), num(MSP), num(MK)});
    }
    // Line 4 from (8, 2) to (8, 4); the points of lines 5 to 7 move on by one number.
    void secondPointOnLine4() {
        run.exec("UPDATE A6 SET I2 = I2 + 1 WHERE I2 > 4");
        run.exec("INSERT INTO A6 (ID, I1, I2, X, Z) VALUES (7, 4, 5, 8, 4)");
    }
    std::map<std::string, double> row11() {
        static const char* kColumns[] = {"OX",   "OY",   "RL", "RR", "RO",   "RU",  "XMIN", "XMAX",
                                         "YMIN", "YMAX", "MX", "MY", "MYMX", "MSP", "MK"};
        std::map<std::string, double> out;
        for (const char* c : kColumns) {
            auto rows = run.rows(std::string("SELECT ") + c + " FROM G0 WHERE ID = 7 AND IDOBJEKT = 11");
            if (rows.size() == 1) {
                out[c] = rows[0][0].isNull() ? NAN : rows[0][0].asReal();
            }
        }
        return out;
    }
    layout::PageForm& load() {
        auto page = pages.load("mdiSEITE1");
        EXPECT_TRUE(page);
        return **page;
    }
    drawing::RecordingCanvas& picture() { return host.window("mdiSEITE1").picture(0); }

    static constexpr double kMX = 20.0 / 230.0;
};

} // namespace slipline

#pragma once

#include "content/forcepolygon/ResultPage2Content.h"
#include "layout/PageFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

namespace forcepolygon {

// A data set with forces only where a test stores them: result page 2 on the recording host.
struct ForcePolygonFixture : PageFixture {
    explicit ForcePolygonFixture(int BVERF = 0, bool BONEU = true) : PageFixture(BVERF, false, BONEU) {
        pages.setContent("mdiSEITE2", std::make_shared<content::forcepolygon::ResultPage2Content>());
    }
    void line(int L, double x, double z) {
        run.exec("INSERT INTO A7 (ID, LINIE, PXRES, PZRES) VALUES (7, ?, ?, ?)",
                 {data::Value(static_cast<std::int64_t>(L)), data::Value(x), data::Value(z)});
    }
    void weight(int zone, double x, double z) {
        run.exec("INSERT INTO A8 (ID, I1, GEWICHTX, GEWICHTZ) VALUES (7, ?, ?, ?)",
                 {data::Value(static_cast<std::int64_t>(zone)), data::Value(x), data::Value(z)});
    }
    // Zone 3 of the worked example; the other zones' forces read 0.
    void zone3() {
        line(5, 10, 0);
        line(6, 0, -5);
        line(7, 10, 10);
        weight(3, 0, 15);
    }
    std::map<std::string, double> row(int IDOBJEKT) {
        static const char* kColumns[] = {"OX",   "OY",   "RL",   "RR", "RO", "RU",  "XMIN",
                                         "XMAX", "YMIN", "YMAX", "MX", "MY", "MYMX"};
        std::map<std::string, double> out;
        for (const char* c : kColumns) {
            auto rows = run.rows(std::string("SELECT ") + c + " FROM G0 WHERE ID = 7 AND IDOBJEKT = ?",
                                 {data::Value(static_cast<std::int64_t>(IDOBJEKT))});
            if (rows.size() == 1) {
                out[c] = rows[0][0].isNull() ? NAN : rows[0][0].asReal();
            }
        }
        return out;
    }
    // The result chain from page 1 (which draws nothing here) on.
    layout::PageForm& load() {
        EXPECT_TRUE(pages.loadResultChain());
        return *pages.find("mdiSEITE2");
    }
    drawing::RecordingCanvas& picture(std::size_t index) { return host.window("mdiSEITE2").picture(index); }
};

} // namespace forcepolygon

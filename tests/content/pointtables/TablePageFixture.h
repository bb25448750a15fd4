#pragma once

#include "content/pointtables/TablePages.h"
#include "layout/PageFixture.h"

#include <algorithm>
#include <string>
#include <vector>

// A page fixture whose result pages 3 to 6 have their point tables, with three substructures in E5 and
// A1.KZA 1 (substructure 2 shown). The helpers add result rows of data set 7.
struct TablePageFixture : PageFixture {
    explicit TablePageFixture(int BVERF = 0, bool DK = false) : PageFixture(BVERF, DK) {
        content::pointtables::registerPointTablePages(pages);
        for (int kz = 1; kz <= 3; ++kz) {
            run.exec("INSERT INTO E5 (ID, KZ) VALUES (7, ?)", {data::Value(kz)});
        }
    }
    // A net point: I = J + 100, X = J + 0.25, Z = -J, CHI = 30 + J, the stresses 100 + J ... 500 + J.
    void point(int region, int nst, int j, bool blockEnd = false) {
        run.exec("INSERT INTO A2 (ID, J, I, NST, BEREICH, X, Z, CHI, SIM, SI1, SI3, SI, TAU, BLOCKENDE) "
                 "VALUES (7, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 {data::Value(j), data::Value(j + 100), data::Value(nst), data::Value(region),
                  data::Value(j + 0.25), data::Value(-1.0 * j), data::Value(30.0 + j), data::Value(100.0 + j),
                  data::Value(200.0 + j), data::Value(300.0 + j), data::Value(400.0 + j),
                  data::Value(500.0 + j), data::Value::boolean(blockEnd)});
    }
    // The points `from` to `to` of one net row.
    void points(int region, int nst, int from, int to) {
        run.exec("BEGIN");
        for (int j = from; j <= to; ++j) {
            point(region, nst, j, j == to);
        }
        run.exec("COMMIT");
    }
    // Boundary stresses of point J: P2R 1000 + J, SI2R 2000 + J, TA2R 3000 + J.
    void boundary(int j) {
        run.exec("INSERT INTO A3 (ID, J, P2R, SI2R, TA2R) VALUES (7, ?, ?, ?, ?)",
                 {data::Value(j), data::Value(1000.0 + j), data::Value(2000.0 + j), data::Value(3000.0 + j)});
    }
    // A coupling point of region 1: local number I, global number J.
    void coupling(int nst, int i, int j) {
        run.exec("INSERT INTO A4 (ID, I, J, NST, BEREICH) VALUES (7, ?, ?, ?, 1)",
                 {data::Value(i), data::Value(j), data::Value(nst)});
    }
    void kza(int value) { run.exec("UPDATE A1 SET KZA = ?", {data::Value(value)}); }

    // The texts drawn into the page's table picture.
    std::vector<std::string> pictureTexts(const std::string& page) {
        std::vector<std::string> out;
        for (const auto& op : host.window(page).picture(0).ops("text")) {
            out.push_back(op.text);
        }
        return out;
    }
    bool pictureShows(const std::string& page, const std::string& text) {
        const auto texts = pictureTexts(page);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

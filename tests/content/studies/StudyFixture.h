#pragma once

#include "content/studies/CoefficientGridPage.h"
#include "content/studies/InfluenceCoefficientPage.h"
#include "layout/PageFixture.h"
#include "layout/PageForm.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace study {

inline data::Value num(double v) {
    return data::Value(v);
}
inline data::Value whole(std::int64_t v) {
    return data::Value(v);
}

// A project whose data set 7 is a parameter study, with the contents of pages 8 and 9.
struct StudyFixture : PageFixture {
    explicit StudyFixture(int BVERF = 1, bool BONEU = true) : PageFixture(BVERF, false, BONEU) {
        pages.setContent("mdiSEITE8", grid);
        pages.setContent("mdiSEITE9", influence);
        run.exec(
            "UPDATE E2 SET PTYP = 3, VAR = 0, AL = 0, DEAL = 5, NAL = 2, BE = 90, DE2R = 0 WHERE ID = 7");
        run.exec("INSERT INTO E3 (ID, PH, DEPH, NPH) VALUES (7, 20, 5, 2)");
        run.exec("INSERT INTO E4 (ID, BID) VALUES (7, 7)");
    }
    // Another data set, used as a reference.
    void dataSet(int id, double PH, double DEPH, int NPH) {
        run.exec("INSERT INTO E1 (ID, KEN, AKT) VALUES (?, 'Bezug', 0)", {whole(id)});
        run.exec("INSERT INTO E2 (ID, BVERF, AL, BE, DE2R) VALUES (?, 1, 5, 80, 10)", {whole(id)});
        run.exec("INSERT INTO E3 (ID, PH, DEPH, NPH) VALUES (?, ?, ?, ?)",
                 {whole(id), num(PH), num(DEPH), whole(NPH)});
    }
    // Data set `id` as the reference of data set 7, with its first angle stored for I1 0 … storedLast (none
    // for -1).
    void reference(int id, double PH, double DEPH, int NPH, int storedLast) {
        dataSet(id, PH, DEPH, NPH);
        run.exec("UPDATE E4 SET BID = ? WHERE ID = 7", {whole(id)});
        if (storedLast >= 0) {
            store(id, storedLast, [](int) { return 0; });
        }
    }
    // Stores KGA, KV, KAC = value(i, j) + 0, +1, +2 for I1 0 … I1MAX and I2 0 … lastI2(I1).
    void store(
        int id, int I1MAX, const std::function<int(int)>& lastI2,
        const std::function<double(int, int)>& value = [](int i, int j) { return 1 + i + 0.5 * j; }) {
        for (int i = 0; i <= I1MAX; ++i) {
            for (int j = 0; j <= lastI2(i); ++j) {
                const double v = value(i, j);
                run.exec("INSERT INTO A10 (ID, I1, I2, KGA, KV, KAC) VALUES (?, ?, ?, ?, ?, ?)",
                         {whole(id), whole(i), whole(j), num(v), num(v + 1), num(v + 2)});
            }
        }
    }
    // Data set 7 over NPH + 1 friction angles and NAL + 1 values of alpha, every step stored.
    void study(int NPH, int NAL) {
        run.exec("UPDATE E3 SET NPH = ? WHERE ID = 7", {whole(NPH)});
        run.exec("UPDATE E2 SET NAL = ? WHERE ID = 7", {whole(NAL)});
        store(7, NPH, [NAL](int) { return NAL; });
    }
    layout::PageForm* load(const std::string& name) {
        auto page = pages.load(name);
        EXPECT_TRUE(page) << name;
        return page ? *page : nullptr;
    }

    std::shared_ptr<content::studies::CoefficientGridPage> grid =
        std::make_shared<content::studies::CoefficientGridPage>();
    std::shared_ptr<content::studies::InfluenceCoefficientPage> influence =
        std::make_shared<content::studies::InfluenceCoefficientPage>();
};

inline std::function<int(int)> upTo(int last) {
    return [last](int) { return last; };
}

} // namespace study

#pragma once

#include "RecordingPageHost.h"
#include "layout/PageRegistry.h"
#include "support/TestRun.h"

#include <string>
#include <vector>

// A project with one current data set and no results: rows in E1, E2, A1 and A5 only. The page registry
// runs on a recording host.
struct PageFixture {
    explicit PageFixture(int BVERF = 0, bool DK = false, bool BONEU = true) {
        run.exec("INSERT INTO E1 (ID, KEN, KOM, AKT) VALUES (7, 'Demo 1', 'Stützwand', -1)");
        run.exec("INSERT INTO E2 (ID, BVERF) VALUES (7, ?)", {data::Value(static_cast<std::int64_t>(BVERF))});
        run.exec("INSERT INTO A1 (ID, BONEU, KZA) VALUES (7, ?, 1)",
                 {data::Value(static_cast<std::int64_t>(BONEU ? -1 : 0))});
        run.exec("INSERT INTO A5 (ID, DK) VALUES (7, ?)",
                 {data::Value(static_cast<std::int64_t>(DK ? -1 : 0))});
    }
    // The texts drawn on a page's own surface.
    std::vector<std::string> pageTexts(const std::string& page) {
        std::vector<std::string> out;
        for (const auto& op : host.window(page).page().ops("text")) {
            out.push_back(op.text);
        }
        return out;
    }
    // The texts drawn in a picture of a page, joined in drawing order, each closed by "|".
    std::string pictureText(const std::string& page, std::size_t index) {
        std::string all;
        for (const auto& op : host.window(page).picture(index).ops("text")) {
            all += op.text + "|";
        }
        return all;
    }
    bool shows(const std::string& page, const std::string& text) {
        for (const auto& t : pageTexts(page)) {
            if (t == text) {
                return true;
            }
        }
        return false;
    }

    TestRun run;
    RecordingPageHost host{run.context, run.dialogs};
    layout::PageRegistry pages{host};
};

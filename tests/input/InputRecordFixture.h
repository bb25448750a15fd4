/*
 * Gives the input-window tests a TestRun with its project database and one window at a time over
 * it. A test seeds rows with addReference or run.exec, then builds the window through load,
 * coefficientWindow or open. The helpers that read or set controls come after that, since they use
 * the window pointer as it is. Stored values are read back from the tables and not from the
 * window, so a test can tell what was written from what is shown.
 */
#pragma once

#include "data/Value.h"
#include "data/clsDATEN.h"
#include "input/FlexGridWidget.h"
#include "input/VbCheckBox.h"
#include "input/mdiEINGABE.h"
#include "support/TestRun.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

inline const std::string kNoReference =
    "Es gibt keine Bezugsdatensätze für die Berechnung von Einflußbeiwerten!\n"
    "Es ist zumindest ein Datensatz mit Beiwerten für den Grundfall erforderlich.";

// Input windows over a fresh project database with a German run (decimal comma).
class InputRecordTest : public ::testing::Test {
protected:
    // A new window over the data set that is current now.
    input::mdiEINGABE& load() {
        // The old window is destroyed first; the assignment alone would build the new one while
        // the old one still existed over the same run.context. References to the former window or
        // its controls are invalid from here on.
        window.reset();
        window = std::make_unique<input::mdiEINGABE>(3, run.context);
        return *window;
    }
    // A new window for active earth pressure with method BVERF and varied angle VAR chosen, in this order.
    input::mdiEINGABE& coefficientWindow(int BVERF, int VAR) {
        // Add the references before calling this with method 1 or 2: the choice of the varied
        // angle starts the search, which shows kNoReference and falls back to method 1 when it
        // finds none. BVERF and VAR are used as array indexes, so they must be 0 to 2.
        load();
        window->optPTYP[0]->setChecked(true);
        window->optBVERF[static_cast<std::size_t>(BVERF)]->setChecked(true);
        window->optVAR[static_cast<std::size_t>(VAR)]->setChecked(true);
        return *window;
    }
    // File, Open: data set `id` becomes the only current one, a new window opens it.
    input::mdiEINGABE& open(std::int32_t id) {
        // The flag is cleared in every row first, otherwise the former data set would stay current
        // beside the new one. Both updates precede load, whose window works on the data set
        // current at that time.
        run.exec("UPDATE E1 SET AKT = ?", {data::Value::boolean(false)});
        run.exec("UPDATE E1 SET AKT = ? WHERE ID = ?", {data::Value::boolean(true), data::Value(id)});
        load().OEFFNEN(id);
        return *window;
    }
    // A data set that can serve as reference for problem type `ptyp`, with its friction-angle series.
    void addReference(std::int32_t id, const std::string& name, int ptyp = 1, double ph = 20,
                      double deph = 2.5, int nph = 8, bool withName = true) {
        // Without the name only E2 and E3 get a row, so the values qualify but there is no KEN to
        // list.
        if (withName) {
            run.exec("INSERT INTO E1 (ID, KEN, AKT) VALUES (?, ?, ?)",
                     {data::Value(id), data::Value(name), data::Value::boolean(false)});
        }
        run.exec("INSERT INTO E2 (ID, PTYP, BVERF, VAR, AL, BE) VALUES (?, ?, 1, 0, ?, 90)",
                 {data::Value(id), data::Value(ptyp), data::Value(ptyp == 3 ? -90.0 : 0.0)});
        run.exec("INSERT INTO E3 (ID, PH, DEPH, NPH) VALUES (?, ?, ?, ?)",
                 {data::Value(id), data::Value(ph), data::Value(deph), data::Value(nph)});
    }
    QLineEdit& box(const std::string& name) const {
        auto* found = window->control<QLineEdit>(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    std::string text(const std::string& name) const { return box(name).text().toStdString(); }
    void set(const std::string& name, const std::string& value) {
        box(name).setText(QString::fromStdString(value));
    }
    // The selected button of a group, or -1.
    static int selected(const std::array<QRadioButton*, 3>& group) {
        for (int i = 0; i < 3; ++i) {
            if (group[static_cast<std::size_t>(i)]->isChecked()) {
                return i;
            }
        }
        return -1;
    }
    data::Value stored(const std::string& table, const std::string& column, std::int32_t id) {
        // Table and column go into the SQL text because placeholders can stand only for values. A
        // missing row and a stored Null both come back as Null.
        const auto rows =
            run.rows("SELECT [" + column + "] FROM [" + table + "] WHERE ID = ?", {data::Value(id)});
        return rows.empty() ? data::Value::null() : rows.front().front();
    }
    std::vector<std::string> storedColumn(const std::string& column, std::int32_t id) {
        std::vector<std::string> values;
        for (const auto& row :
             run.rows("SELECT [" + column + "] FROM E5 WHERE ID = ? ORDER BY rowid", {data::Value(id)})) {
            // Null becomes an empty text, which keeps it apart from a stored 0.
            values.push_back(row.front().isNull() ? "" : std::to_string(row.front().asInteger()));
        }
        return values;
    }
    input::FlexGridWidget& grid() const { return *window->msgFLX[0]; }
    void fillGrid(int rows) {
        // Row 0 is the heading, hence one row more than asked for. fillGrid(3) gives the numbers
        // 0, 1, 2 in column 0 and 11, 12, 13 in column 1; a smaller count than before cuts the
        // surplus rows off.
        grid().Rows(rows + 1);
        for (int r = 1; r <= rows; ++r) {
            grid().TextMatrix(r, 0, std::to_string(r - 1));
            grid().TextMatrix(r, 1, std::to_string(10 + r));
            grid().TextMatrix(r, 2, "0,5");
            grid().TextMatrix(r, 3, "1");
            grid().TextMatrix(r, 4, "2");
        }
    }
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (int i = 0; i < window->cboBID->count(); ++i) {
            names.push_back(window->cboBID->itemText(i).toStdString());
        }
        return names;
    }

    // Declared before the window so that it is destroyed after it: the window holds on to
    // run.context.
    TestRun run;
    std::unique_ptr<input::mdiEINGABE> window;
};

#pragma once

#include "calc/CalcServices.h"
#include "calcstore/CalculateDataSet.h"
#include "platform/ProgressSink.h"
#include "platform/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

// Records every progress value.
class RecordingProgress : public platform::ProgressSink {
public:
    void setValue(float value) override { values.push_back(value); }
    std::vector<float> values;
};

struct CalcSubstructure {
    int ANI;
    double DEL;
    int I9;
    int I7;
};

// A project database with one current data set (ID 1): a smooth vertical wall under horizontal ground,
// phi 30, surcharge 10, weightless, one substructure of 5 points 0.5 m apart. Tests change single inputs
// and calculate it as Evaluate does (calculateDataSet); unexpected messages fail the test.
class CalcFixture : public ::testing::Test {
protected:
    using Substructure = CalcSubstructure;

    CalcFixture() : db(createTestDatabase(dir)) {
        dialogs.setFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
        exec("INSERT INTO E1 (ID, KEN, AKT) VALUES (1, 'Test', -1)");
        exec("INSERT INTO E2 (ID, PTYP, BVERF, VAR, AL, BE, A1R, B1R, DE1R, AD, DE2R, HB, DEAL, DEBE, DEDE, "
             "NAL, "
             "NBE, NDE) VALUES (1, 1, 0, 0, 0, 90, 10, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0)");
        exec("INSERT INTO E3 (ID, GAZ, GAX, C, PH, DEPH, NPH) VALUES (1, 0, 0, 0, 30, 0, 0)");
        exec("INSERT INTO E4 (ID, NN1, NN2, NFZ, DP, WUE, ZUCH, BID) VALUES (1, 5, 5, 0, 1, 0, 90, 1)");
        substructures({{5, 0.5, 1, 1}});
    }

    void exec(const std::string& sql, const std::vector<data::Value>& params = {}) {
        const auto status = db->execute(sql, params);
        ASSERT_TRUE(status.ok()) << sql;
    }
    // One input value of the data set.
    void set(const std::string& table, const std::string& column, double value) {
        exec("UPDATE [" + table + "] SET [" + column + "]=? WHERE ID=1", {value});
    }
    void substructures(const std::vector<Substructure>& rows) {
        exec("DELETE FROM E5");
        int kz = 0;
        for (const auto& row : rows) {
            exec("INSERT INTO E5 (ID, KZ, ANI, DEL, I9, I7) VALUES (1, ?, ?, ?, ?, ?)",
                 {kz++, row.ANI, row.DEL, row.I9, row.I7});
        }
    }

    // The net as the input window proposes it, every question answered OK: 31 points 0.1 m apart, no overlap
    // (a discontinuity beyond 0.5 degrees), changes of chi above 20 degrees asked about.
    void windowNet() {
        dialogs.answerEverything(platform::MsgResult::Ok);
        set("E4", "DP", 0);
        set("E4", "WUE", 0.5);
        set("E4", "ZUCH", 20);
        substructures({{31, 0.1, 1, 1}});
    }

    bool calculate() { return calculate(progress); }
    // Calculates with `progressSink` in place of the recording one.
    bool calculate(platform::ProgressSink& progressSink) {
        calc::CalcServices services{dialogs, progressSink, ",", SPRACHE, studyThreads};
        return calcstore::calculateDataSet(db, services).calculated;
    }

    using Rows = std::vector<std::vector<data::Value>>;

    Rows rows(const std::string& sql) {
        auto result = db->query(sql);
        EXPECT_TRUE(result.ok()) << sql;
        return result.ok() ? *result : Rows{};
    }
    // Every result row of the data set, table by table.
    std::vector<Rows> results() {
        std::vector<Rows> all;
        for (const char* table : {"A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10"}) {
            all.push_back(rows(std::string("SELECT * FROM ") + table + " WHERE ID=1 ORDER BY rowid"));
        }
        return all;
    }
    double value(const std::string& sql) {
        const auto r = rows(sql);
        return r.empty() ? 0.0 : r.front().front().asReal();
    }
    double a5(const std::string& column) { return value("SELECT [" + column + "] FROM A5 WHERE ID=1"); }
    int count(const std::string& sqlWhere) {
        return static_cast<int>(value("SELECT COUNT(*) FROM " + sqlWhere));
    }

    // The run's language of the calculation's messages (1 English).
    int SPRACHE = 3;
    // The threads a parameter study computes on (0: one per core).
    unsigned studyThreads = 0;
    TempDir dir;
    std::shared_ptr<data::Database> db;
    platform::ScriptedDialogs dialogs;
    RecordingProgress progress;
};

// The calculation's degree factor and right angle (single-precision constants).
inline constexpr double kDeg = 0.01745329238474369;
inline constexpr double kHalfPi = 3.141592502593994 / 2;

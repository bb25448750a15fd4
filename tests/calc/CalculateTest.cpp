// The numerics need no database: a calculation builds its results in memory (calc::calculate).
#include "calc/Calculate.h"
#include "calc/CalcFixture.h"
#include "calcstore/CalcInputsReader.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A smooth vertical wall under level ground with weight, phi 30, surcharge 10, 9 points 0.5 m apart: the
// fixture's data set, its inputs as read from the database.
class CalculateInMemory : public CalcFixture {
protected:
    CalculateInMemory() {
        set("E3", "GAZ", 20);
        set("E2", "HB", 2);
        substructures({{9, 0.5, 1, 1}});
        calc::CalcServices services{dialogs, progress, ","};
        inputs = *calcstore::CalcInputsReader(*db, 1, services).read();
    }

    calc::Calculation calculateInMemory() {
        calc::CalcServices services{dialogs, progress, ","};
        return calc::calculate(inputs, services);
    }

    calc::CalcInputs inputs;
};

// Rankine (1857): sigma_h = K (q + gamma z) with K = 1/3 at phi 30, so KV = KGA = 1/3. The net, its lines,
// the evaluation lines and the sub-bodies come out as the project database then holds them, value for value.
TEST_F(CalculateInMemory, ASingleProblemComputesAsOnTheDatabase) {
    const calc::Calculation calculation = calculateInMemory();
    ASSERT_TRUE(calculation.results);
    const calc::ResultSet& r = *calculation.results;
    ASSERT_TRUE(r.summaryRow());
    const calc::NetSummary& summary = *r.summaryRow();
    ASSERT_TRUE(summary.KGA.has_value());
    EXPECT_NEAR(*summary.KGA, 1.0 / 3, 1e-4);
    EXPECT_NEAR(*summary.KV, 1.0 / 3, 5e-7);
    for (const calc::NetRow& row : r.net()) {
        EXPECT_TRUE(row.BEREICH == 0 || (row.ALIN && row.BLIN)) << "J " << row.J;
    }
    EXPECT_EQ(r.subBodies().size(), 3U);

    ASSERT_TRUE(calculate());
    for (const auto& [column, kept] : {std::pair{"KGA", summary.KGA},
                                       {"KV", summary.KV},
                                       {"E", summary.E},
                                       {"KCAC", summary.KCAC},
                                       {"MAXDECH", summary.MAXDECH}}) {
        const auto stored = rows(std::string("SELECT [") + column + "] FROM A5 WHERE ID=1").at(0).at(0);
        EXPECT_EQ(stored.isNull() ? std::nullopt : std::optional<double>(stored.asReal()), kept) << column;
    }
    EXPECT_EQ(count("A2 WHERE ID=1"), static_cast<int>(r.net().size()));
    EXPECT_EQ(count("A2 WHERE ID=1 AND ALIN IS NOT NULL"),
              std::count_if(r.net().begin(), r.net().end(),
                            [](const calc::NetRow& row) { return row.ALIN.has_value(); }));
    EXPECT_EQ(count("A6 WHERE ID=1"), static_cast<int>(r.evaluationRows().size()));
    for (const calc::ResultantRow& row : r.resultants()) {
        EXPECT_EQ(value("SELECT PRES FROM A7 WHERE ID=1 AND LINIE=" + std::to_string(row.LINIE)),
                  row.resultant.PRES)
            << row.LINIE;
    }
    for (const calc::SubBodyRow& row : r.subBodies()) {
        EXPECT_EQ(value("SELECT GEWICHT FROM A8 WHERE ID=1 AND I1=" + std::to_string(row.I1)),
                  row.body.GEWICHT)
            << row.I1;
    }
    EXPECT_EQ(count("A9 WHERE ID=1"), static_cast<int>(r.netLines().size()));
}

// A calculation that fails gives back no results: the data set's stored ones stay as they were.
TEST_F(CalculateInMemory, ARefusedInputGivesBackNoResults) {
    ASSERT_TRUE(calculateInMemory().results);
    inputs.PH = 95;
    dialogs.expectMessage("Berechnung nicht m", platform::MsgResult::Ok);
    EXPECT_FALSE(calculateInMemory().results);
    EXPECT_EQ(dialogs.pending(), 0U);
}

} // namespace

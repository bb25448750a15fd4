// The numerics need no database: a calculation on a store held in memory.
#include "calc/CalcFixture.h"
#include "calc/InMemoryCalcStore.h"
#include "calc/clsBERECHNEN.h"
#include "calcstore/CalcInputsReader.h"

#include <gtest/gtest.h>

namespace {

// A smooth vertical wall under level ground with weight, phi 30, surcharge 10, 9 points 0.5 m apart: the
// fixture's data set, its inputs as read from the database.
class CalcOnAFakeStore : public CalcFixture {
protected:
    CalcOnAFakeStore() {
        set("E3", "GAZ", 20);
        set("E2", "HB", 2);
        substructures({{9, 0.5, 1, 1}});
        calc::CalcServices services{dialogs, progress, ","};
        inputs = *calcstore::CalcInputsReader(*db, 1, services).read();
    }

    bool calculateOnTheFake() {
        calc::CalcServices services{dialogs, progress, ","};
        calc::clsBERECHNEN calculation(services, fake, inputs);
        return calculation.BERECHNUNG();
    }

    calc::CalcInputs inputs;
    InMemoryCalcStore fake;
};

// Rankine (1857): sigma_h = K (q + gamma z) with K = 1/3 at phi 30, so KV = KGA = 1/3. The net, its lines,
// the evaluation lines and the sub-bodies come out as through the project database, value for value.
TEST_F(CalcOnAFakeStore, ASingleProblemComputesAsOnTheDatabase) {
    ASSERT_TRUE(calculateOnTheFake());
    const auto& r = fake.results;
    ASSERT_TRUE(r.A5.at("KGA").has_value());
    EXPECT_NEAR(*r.A5.at("KGA"), 1.0 / 3, 1e-4);
    EXPECT_NEAR(*r.A5.at("KV"), 1.0 / 3, 5e-7);
    for (const calc::NetRow& row : r.A2) {
        EXPECT_TRUE(row.BEREICH == 0 || (row.ALIN && row.BLIN)) << "J " << row.J;
    }
    EXPECT_EQ(r.A8.size(), 3U);

    ASSERT_TRUE(calculate());
    for (const auto& [column, value] : r.A5) {
        const auto stored = rows("SELECT [" + column + "] FROM A5 WHERE ID=1").at(0).at(0);
        EXPECT_EQ(stored.isNull() ? std::nullopt : std::optional<double>(stored.asReal()), value) << column;
    }
    EXPECT_EQ(count("A2 WHERE ID=1"), static_cast<int>(r.A2.size()));
    EXPECT_EQ(count("A2 WHERE ID=1 AND ALIN IS NOT NULL"),
              std::count_if(r.A2.begin(), r.A2.end(),
                            [](const calc::NetRow& row) { return row.ALIN.has_value(); }));
    EXPECT_EQ(count("A6 WHERE ID=1"), static_cast<int>(r.A6.size()));
    for (const auto& [line, resultant] : r.A7) {
        EXPECT_EQ(value("SELECT PRES FROM A7 WHERE ID=1 AND LINIE=" + std::to_string(line)), resultant.PRES)
            << line;
    }
    for (const auto& [zone, body] : r.A8) {
        EXPECT_EQ(value("SELECT GEWICHT FROM A8 WHERE ID=1 AND I1=" + std::to_string(zone)), body.GEWICHT)
            << zone;
    }
    std::size_t points = 0;
    for (const auto& line : r.A9) {
        points += line.second.size();
    }
    EXPECT_EQ(count("A9 WHERE ID=1"), static_cast<int>(points));
}

// A calculation that fails leaves the fake's results as they were, as the database store's rollback does.
TEST_F(CalcOnAFakeStore, ARefusedInputLeavesTheResultsAsTheyWere) {
    ASSERT_TRUE(calculateOnTheFake());
    const auto kga = fake.results.A5.at("KGA");
    inputs.PH = 95;
    dialogs.expectMessage("Berechnung nicht m", platform::MsgResult::Ok);
    EXPECT_FALSE(calculateOnTheFake());
    EXPECT_EQ(fake.results.A5.at("KGA"), kga);
    EXPECT_EQ(dialogs.pending(), 0U);
}

} // namespace

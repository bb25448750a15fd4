// The order of data-set names: German letters with their base letters, without regard to case, on every
// connection and in every list of names.
#include "data/NameCollation.h"
#include "data/DataSetRows.h"
#include "data/Database.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using data::NameCollation;

int sign(int value) {
    return (value > 0) - (value < 0);
}

TEST(NameCollation, ComparesUmlautsWithTheirBaseLettersAndIgnoresCase) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    const Case cases[] = {
        {"Ärger", "Zaun", -1},    // Ä with A, not after Z
        {"Öl", "Ofen", 1},        // "ol" after "ofen": Ö is O, not oe
        {"Übung", "Uhr", -1},     // "ubung" before "uhr"
        {"Straße", "Strasse", 1}, // equal as letters; the bytes break the tie
        {"Maß", "Mast", -1},      // "mass" before "mast"
        {"wand", "Wand", 1},      // equal without case; upper case first
        {"Wand", "WAND B", -1},   // a shorter name first
        {"Äpfel", "Apfel", 1},    // the plain letter before the umlaut of an equal name
        {"Café", "Cafe", 1},      {"Zaun", "ärger", 1}, {"", "A", -1}, {"Wand", "Wand", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sign(NameCollation::compare(c.a, c.b)), c.expected) << c.a << " / " << c.b;
        EXPECT_EQ(sign(NameCollation::compare(c.b, c.a)), -c.expected) << c.b << " / " << c.a;
    }
}

TEST(NameCollation, EveryConnectionSortsTheDataSetListsByIt) {
    TempDir dir;
    auto db = createTestDatabase(dir);
    const std::vector<std::string> stored = {"Zaun", "Übergang", "ärger", "Ofen",     "Öl",
                                             "Mast", "Maß",      "apfel", "Böschung", "Bz"};
    for (std::size_t i = 0; i < stored.size(); ++i) {
        ASSERT_TRUE(db->execute("INSERT INTO E1 (ID, KEN, AKT) VALUES (?, ?, 0)",
                                {data::Value(static_cast<std::int64_t>(i + 1)), data::Value(stored[i])}));
    }
    const std::vector<std::string> expected = {"apfel", "ärger", "Böschung", "Bz",       "Maß",
                                               "Mast",  "Ofen",  "Öl",       "Übergang", "Zaun"};
    for (const auto& list : {data::DataSetRows::selectable(*db), data::DataSetRows::transferable(*db)}) {
        ASSERT_TRUE(list.ok());
        std::vector<std::string> names;
        for (const auto& row : list.value()) {
            names.push_back(row.KEN);
        }
        EXPECT_EQ(names, expected);
    }
    // A connection opened anew knows the order too, also in a plain query.
    db.reset();
    auto reopened = data::Database::open(dir.file("VELK.mdb"));
    ASSERT_TRUE(reopened.ok());
    auto first = reopened.value()->query("SELECT [KEN] FROM [E1] ORDER BY " +
                                         NameCollation::orderedByName("KEN") + " LIMIT 1");
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(first.value().front()[0].asText(), "apfel");
}

} // namespace

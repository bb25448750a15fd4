// The calculation's inputs are read once from E2 to E5: as stored, an empty field as 0 and noted as empty,
// a study's own inputs for a study only, those of its varied angle alone.
#include "calcstore/CalcInputsReader.h"
#include "frame/DemoProject.h"
#include "platform/ProgressSink.h"
#include "platform/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class CalcInputsReading : public ::testing::Test {
protected:
    CalcInputsReading() : db(createTestDatabase(dir)) {
        dialogs.setFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
        EXPECT_TRUE(DemoProject::fill(*db).ok());
    }
    void change(const std::string& sql) { ASSERT_TRUE(db->exec(sql).ok()) << sql; }
    std::optional<calc::CalcInputs> read(int id) {
        return calcstore::CalcInputsReader(*db, id, calc::CalcServices{dialogs, progress, ","}).read();
    }

    TempDir dir;
    std::shared_ptr<data::Database> db;
    platform::ScriptedDialogs dialogs;
    platform::NullProgressSink progress;
};

// The discontinuity example: two substructures of 9 points, KZ 0 and 1.
TEST_F(CalcInputsReading, ASingleProblemAsStored) {
    const auto in = read(4);
    ASSERT_TRUE(in);
    EXPECT_EQ(in->BVERF, 0);
    EXPECT_EQ(in->PTYP, 1);
    EXPECT_EQ(in->BE, 110.0);
    EXPECT_EQ(in->A1R, 10.0);
    EXPECT_EQ(in->HB, 3.0);
    EXPECT_EQ(in->PH, 30.0);
    EXPECT_EQ(in->GAZ, 5.0);
    EXPECT_EQ(in->ZUCH, 90.0);
    EXPECT_EQ(in->KZMIN, 1);
    EXPECT_EQ(in->KZMAX, 2);
    EXPECT_EQ(in->ANZKZ, 2);
    EXPECT_EQ(in->ANI, (std::vector<std::int16_t>{0, 9, 9}));
    EXPECT_EQ(in->DEL, (std::vector<double>{0, 0.5, 1.0}));
    EXPECT_EQ(in->I9, (std::vector<std::int16_t>{0, 2, 2}));
    // A single problem reads none of a study's inputs, though the data set holds them.
    EXPECT_EQ(in->DEV, 0.0F);
    EXPECT_EQ(in->NV, 0);
    EXPECT_EQ(in->NPH, 0);
    EXPECT_TRUE(in->empty.empty());
}

// The load inclination study varies delta 2 (VAR 2) from 0 in 4 steps of -5, phi from 25 in 4 steps of 2.5.
TEST_F(CalcInputsReading, AStudyReadsItsVariedAngleAlone) {
    change("UPDATE E2 SET DEAL='text', NBE=1e6 WHERE ID=5");
    const auto in = read(5);
    ASSERT_TRUE(in);
    EXPECT_EQ(in->BVERF, 2);
    EXPECT_EQ(in->VAR, 2);
    EXPECT_EQ(in->DEV, -5.0F);
    EXPECT_EQ(in->NV, 4);
    EXPECT_EQ(in->V, 0.0F);
    EXPECT_EQ(in->DEPH, 2.5F);
    EXPECT_EQ(in->NPH, 4);
}

// An empty field and a missing row read as 0 and are noted; E5 by the substructure's k = KZ + 1.
TEST_F(CalcInputsReading, EmptyFieldsAreNoted) {
    change("UPDATE E2 SET A1R=NULL WHERE ID=4; DELETE FROM E4 WHERE ID=4; UPDATE E5 SET I7=NULL WHERE ID=4 "
           "AND KZ=1");
    const auto in = read(4);
    ASSERT_TRUE(in);
    EXPECT_EQ(in->A1R, 0.0);
    EXPECT_TRUE(in->isEmpty("E2", "A1R"));
    EXPECT_FALSE(in->isEmpty("E2", "ID"));
    EXPECT_TRUE(in->isEmpty("E4", "ID"));
    EXPECT_TRUE(in->isEmpty("E4", "ZUCH"));
    EXPECT_EQ(in->ZUCH, 0.0);
    EXPECT_TRUE(in->isEmpty("E5", "I7", 2));
    EXPECT_FALSE(in->isEmpty("E5", "I7", 1));
    EXPECT_FALSE(in->isEmpty("E5", "I9", 2));
}

// A value the calculation cannot read ends the reading with the refusal naming it.
TEST_F(CalcInputsReading, AnUnreadableValueIsRefused) {
    change("UPDATE E5 SET DEL='x' WHERE ID=4 AND KZ=1");
    dialogs.expectMessage(
        "Berechnung nicht möglich: der Datensatz „DISKONT“ enthält in „Δl“ (Geometrie › Struktur "
        "und Unterstrukturen, Lfd. Nr. 1) den Text „x“",
        platform::MsgResult::Ok);
    EXPECT_FALSE(read(4));
    EXPECT_EQ(dialogs.pending(), 0U);
}

} // namespace

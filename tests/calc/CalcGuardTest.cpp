#include "calc/CalcFixture.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <sys/wait.h>

namespace {

using Ok = platform::MsgResult;
using Rows = std::vector<std::vector<data::Value>>;

// A case's description as a test name.
std::string testName(const char* what) {
    std::string name;
    for (const char* p = what; *p; ++p) {
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    }
    return name;
}

class CalcGuard : public CalcFixture {
protected:
    // Every result row of the data set, table by table.
    std::vector<Rows> results() {
        std::vector<Rows> all;
        for (const char* table : {"A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10"}) {
            all.push_back(rows(std::string("SELECT * FROM ") + table + " WHERE ID=1 ORDER BY rowid"));
        }
        return all;
    }
    void change(const std::string& sql) { ASSERT_TRUE(db->exec(sql).ok()) << sql; }
    void expectIntact() {
        const auto check = rows("PRAGMA integrity_check");
        ASSERT_EQ(check.size(), 1U);
        EXPECT_EQ(check.front().front().asText(), "ok");
    }
};

struct RefusedCase {
    const char* what;
    const char* change;
    const char* message;
};

class RefusedInput : public CalcGuard, public ::testing::WithParamInterface<RefusedCase> {};

// What the net cannot compute soundly is refused with a message naming the field and its value, before any
// result of the earlier calculation is touched.
TEST_P(RefusedInput, IsNamedAndLeavesEveryResultRowAsItWas) {
    const auto& c = GetParam();
    ASSERT_TRUE(calculate());
    const auto before = results();
    change(c.change);
    dialogs.expectMessage(std::string("Berechnung nicht möglich: ") + c.message, Ok::Ok, true);
    EXPECT_FALSE(calculate());
    EXPECT_EQ(dialogs.pending(), 0U);
    EXPECT_EQ(results(), before);
    expectIntact();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedInput,
    ::testing::Values(
        RefusedCase{"a chain that does not continue",
                    "UPDATE E3 SET GAZ=20; DELETE FROM E5; INSERT INTO E5 (ID, KZ, ANI, DEL, I9, I7) VALUES "
                    "(1, 0, 9, 0.5, 2, 1), (1, 1, 9, 0.5, 2, 1)",
                    "DEL des Teilkörpers 2 ist 0,5, muss I9 × DEL des Teilkörpers 1 = 2 × 0,5 = 1 sein."},
        RefusedCase{"DEL 0", "UPDATE E5 SET DEL=0", "DEL des Teilkörpers 1 ist 0, muss größer als 0 sein."},
        RefusedCase{"DEL negative", "UPDATE E5 SET DEL=-0.1",
                    "DEL des Teilkörpers 1 ist -0,1, muss größer als 0 sein."},
        RefusedCase{"DEL empty", "UPDATE E5 SET DEL=NULL", "DEL des Teilkörpers 1 ist leer."},
        RefusedCase{"NN1 negative", "UPDATE E4 SET NN1=-1", "NN1 ist -1, darf nicht negativ sein."},
        RefusedCase{"NN2 negative", "UPDATE E4 SET NN2=-2", "NN2 ist -2, darf nicht negativ sein."},
        RefusedCase{"PTYP 0", "UPDATE E2 SET PTYP=0", "PTYP ist 0, möglich sind 1, 2 und 3."},
        RefusedCase{"PTYP 4", "UPDATE E2 SET PTYP=4", "PTYP ist 4, möglich sind 1, 2 und 3."},
        RefusedCase{"BVERF 3", "UPDATE E2 SET BVERF=3", "BVERF ist 3, möglich sind 0, 1 und 2."},
        RefusedCase{"VAR of a study", "UPDATE E2 SET BVERF=1, VAR=5", "VAR ist 5, möglich sind 0, 1 und 2."},
        RefusedCase{"DE2R +phi, active", "UPDATE E2 SET DE2R=30",
                    "PH ist 30, muss größer als |DE2R| = 30 sein."},
        RefusedCase{"DE2R -phi, passive", "UPDATE E2 SET DE2R=-30, PTYP=2",
                    "PH ist 30, muss größer als |DE2R| = 30 sein."},
        RefusedCase{"BE 50", "UPDATE E2 SET BE=50", "PH ist 30, muss größer als |BE - 90| = 40 sein."},
        RefusedCase{"PH 90", "UPDATE E3 SET PH=90", "PH ist 90, muss kleiner als 90 sein."},
        RefusedCase{"a study up to PH 90", "UPDATE E2 SET BVERF=1; UPDATE E3 SET DEPH=30, NPH=3",
                    "PH erreicht in der Parameterstudie 90, muss kleiner als 90 bleiben."},
        RefusedCase{"PH negative", "UPDATE E3 SET PH=-30", "PH ist -30, darf nicht negativ sein."},
        RefusedCase{"a study down to negative PH", "UPDATE E2 SET BVERF=1; UPDATE E3 SET DEPH=-20, NPH=3",
                    "PH erreicht in der Parameterstudie -10, darf nicht negativ werden."},
        RefusedCase{"HB negative", "UPDATE E2 SET HB=-1", "HB ist -1, darf nicht negativ sein."},
        RefusedCase{"C negative", "UPDATE E3 SET C=-5", "C ist -5, darf nicht negativ sein."},
        RefusedCase{"no E2 row", "DELETE FROM E2", "die Tabelle E2 enthält keine Zeile dieses Datensatzes."},
        RefusedCase{"no E3 row", "DELETE FROM E3", "die Tabelle E3 enthält keine Zeile dieses Datensatzes."},
        RefusedCase{"no E4 row", "DELETE FROM E4", "die Tabelle E4 enthält keine Zeile dieses Datensatzes."},
        RefusedCase{"PH empty", "UPDATE E3 SET PH=NULL", "PH (Tabelle E3) ist leer."},
        RefusedCase{"BE empty", "UPDATE E2 SET BE=NULL", "BE (Tabelle E2) ist leer."}),
    [](const auto& param) { return testName(param.param.what); });

struct AllowedCase {
    const char* what;
    const char* change;
};

class AllowedInput : public CalcGuard, public ::testing::WithParamInterface<AllowedCase> {};

// Edges of what the net computes soundly pass the check and calculate without a message.
TEST_P(AllowedInput, CalculatesWithoutAMessage) {
    const auto& c = GetParam();
    change(c.change);
    EXPECT_TRUE(calculate());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_GT(count("A2 WHERE ID=1"), 0);
    EXPECT_TRUE(std::isfinite(a5("E")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AllowedInput,
    ::testing::Values(
        AllowedCase{"HB 0 without weight", "UPDATE E2 SET HB=0"},
        AllowedCase{"weight upwards", "UPDATE E3 SET GAZ=-20"},
        AllowedCase{"a chain that continues",
                    "UPDATE E3 SET GAZ=20; DELETE FROM E5; INSERT INTO E5 (ID, KZ, ANI, DEL, I9, I7) VALUES "
                    "(1, 0, 9, 0.5, 2, 1), (1, 1, 9, 1.0, 2, 1), (1, 2, 9, 2.0, 2, 1)"},
        AllowedCase{"a soil without friction", "UPDATE E3 SET PH=0, C=10; UPDATE E2 SET PTYP=3, AL=-90"},
        AllowedCase{"NN1 and NN2 0 stand for 5", "UPDATE E4 SET NN1=0, NN2=0"},
        AllowedCase{"an empty load or volume force reads as 0",
                    "UPDATE E2 SET B1R=NULL; UPDATE E3 SET GAX=NULL"}),
    [](const auto& param) { return testName(param.param.what); });

// A change of chi above ZUCH is asked once per calculation: after OK the net goes on without a further
// question, in a single problem and over a whole parameter study, and MAXDECH still records the largest
// change. Cancel ends the calculation.
TEST_F(CalcGuard, TheDirectionQuestionIsAskedOncePerCalculation) {
    set("E4", "ZUCH", 0);
    set("E3", "GAZ", 20);
    set("E2", "HB", 1);
    set("E3", "DEPH", 5);
    set("E3", "NPH", 2);
    for (int bverf : {0, 1}) {
        SCOPED_TRACE(bverf);
        set("E2", "BVERF", bverf);
        const auto shown = dialogs.shown().size();
        dialogs.expectMessage("zuch = 0 ch3-ch1 = ", Ok::Ok);
        EXPECT_TRUE(calculate());
        EXPECT_EQ(dialogs.shown().size(), shown + 1);
        EXPECT_EQ(dialogs.pending(), 0U);
        if (bverf == 0) {
            EXPECT_GT(a5("MAXDECH"), 0.0);
        } else {
            EXPECT_EQ(count("A10 WHERE ID=1"), 3);
        }
    }
    const auto shown = dialogs.shown().size();
    dialogs.expectMessage("zuch = 0 ch3-ch1 = ", Ok::Cancel);
    EXPECT_FALSE(calculate());
    EXPECT_EQ(dialogs.shown().size(), shown + 1);
}

// A result column that cannot be written fails the calculation with the data-error message, once.
TEST_F(CalcGuard, AnUnwritableResultColumnFailsTheCalculation) {
    exec("ALTER TABLE A5 DROP COLUMN MAXDECH");
    dialogs.expectMessage("Wert ", Ok::Ok);
    EXPECT_FALSE(calculate());
    ASSERT_EQ(dialogs.shown().size(), 1U);
    EXPECT_EQ(dialogs.shown()[0].title, "Datenfehler");
    EXPECT_NE(dialogs.shown()[0].text.find("Spalte MAXDECH der Tabelle A5"), std::string::npos);
    expectIntact();
}

// A value that is no finite number is never stored: its write fails with the data-error message naming the
// column, and the writes after it are refused without a further message.
TEST_F(CalcGuard, ANonFiniteValueIsNotWritten) {
    calc::CalcServices services{dialogs, progress, ","};
    calc::DatabaseCalcStore store(db, services);
    ASSERT_TRUE(store.begin());
    ASSERT_TRUE(store.deleteResults());
    dialogs.expectMessage("Wert ", Ok::Ok);
    EXPECT_FALSE(store.writeResultDouble("E", -std::numeric_limits<double>::infinity()));
    EXPECT_TRUE(store.failed());
    EXPECT_FALSE(store.writeResultDouble("KGA", 1.0));
    calc::NetRow point;
    point.X = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(store.writeNetPoint(point));
    // What was written before stays; the calculation has failed all the same (BERECHNUNG asks failed()).
    EXPECT_TRUE(store.commit());
    ASSERT_EQ(dialogs.shown().size(), 1U);
    EXPECT_NE(dialogs.shown()[0].text.find("Spalte E der Tabelle A5"), std::string::npos);
    EXPECT_EQ(count("A5 WHERE ID=1"), 0);
    EXPECT_EQ(count("A2 WHERE ID=1"), 0);
}

// The driver reports each case of the calculation as its exit code, with the messages on standard error:
// 0 only for a calculation that succeeded and left finite numbers only.
TEST_F(CalcGuard, DriverExitsWithZeroOnlyForASoundResult) {
    const std::string tool = std::string(VELK_BINARY_DIR) + "/bin/calc-dataset";
    const std::string err = dir.file("stderr.txt");
    const auto runTool = [&](std::string& text) {
        const std::string command = "\"" + tool + "\" \"" + db->path() + "\" 1 2>\"" + err + "\"";
        const int status = std::system(command.c_str());
        std::ifstream in(err);
        std::stringstream all;
        all << in.rdbuf();
        text = all.str();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    std::string text;
    set("E4", "ZUCH", 0);
    EXPECT_EQ(runTool(text), 0);
    EXPECT_EQ(text.find("zuch"), text.rfind("zuch")) << text;
    set("E2", "BVERF", 3);
    EXPECT_EQ(runTool(text), 1);
    EXPECT_NE(text.find("Berechnung nicht möglich: BVERF ist 3"), std::string::npos) << text;
    set("E2", "BVERF", 0);
    // A value the calculation cannot see going in: a trigger makes it infinite.
    exec("CREATE TRIGGER inf AFTER INSERT ON A5 BEGIN UPDATE A5 SET ALP0 = 9e999 WHERE ID = NEW.ID; END");
    EXPECT_EQ(runTool(text), 1);
    EXPECT_NE(text.find("not finite"), std::string::npos) << text;
    expectIntact();
}

} // namespace

#include "data/Schema.h"
#include "input/FlexGridWidget.h"
#include "inputcore/MeasurementFile.h"
#include "inputcore/clsFLX.h"
#include "support/TestRun.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace {

using platform::MsgResult;

constexpr const char* kTitle = "MSFlexGrid / Importieren";

// One import configuration (a VELK_VE1 row); empty texts are stored as Null.
struct Configuration {
    Configuration(std::string name_, int zl_, std::string datum_ = "", std::string uhrzeit_ = "",
                  std::string kenz1nr_ = "", std::string kenz1kz_ = "", std::string tzs_ = "",
                  std::string tzz_ = "")
        : name(std::move(name_)), zl(zl_), datum(std::move(datum_)), uhrzeit(std::move(uhrzeit_)),
          kenz1nr(std::move(kenz1nr_)), kenz1kz(std::move(kenz1kz_)), tzs(std::move(tzs_)),
          tzz(std::move(tzz_)) {}
    std::string name;
    int zl;
    std::string datum;
    std::string uhrzeit;
    std::string kenz1nr;
    std::string kenz1kz;
    std::string tzs;
    std::string tzz;
};

// One measured value (a VELK_VE2 row).
struct Measured {
    Measured(std::string spalte_, std::optional<int> position_, std::string praefix_ = "",
             std::string suffix_ = "", std::optional<double> faktor_ = 1.0)
        : spalte(std::move(spalte_)), position(position_), praefix(std::move(praefix_)),
          suffix(std::move(suffix_)), faktor(faktor_) {}
    std::string spalte;
    std::optional<int> position;
    std::string praefix;
    std::string suffix;
    std::optional<double> faktor;
};

// The columns of the test form's grid: index, date, time, elapsed time and two measured values, with the
// import keys "D", "Z", "T" and "P".
enum Column { kIndex, kDate, kTime, kElapsed, kT, kP };

// A test form with one input grid and the presets database of the run.
class ClsFlxImportTest : public ::testing::Test {
protected:
    ClsFlxImportTest() {
        const std::string path = run.dir.file("VORGABE.mdb");
        EXPECT_TRUE(data::createDatabaseFromSchema(path, data::SchemaKind::Vorgabe).ok());
        auto opened = data::Database::open(path);
        EXPECT_TRUE(opened.ok());
        presets = *opened;
        run.context.cnnX_V = presets;
        form.resize(600, 300);
        grid.setGeometry(0, 0, 580, 280);
        bind('.');
    }

    // Binds a new grid object with the decimal sign of the run.
    void bind(char decimalSign) {
        flx = std::make_unique<inputcore::clsFLX>(
            inputcore::GridServices{&run.dialogs, decimalSign, "dd.MM.yy", "HH:mm", nullptr});
        flx->importServices(&run.context, [this](bool busy) { pointer.push_back(busy); });
        flx->EFLX(&grid);
        flx->ELSB({15, 15, 15, 15, 15, 15});
        flx->ELSTYP({1, 4, 5, 6, 0, 0});
        flx->ELSELEK({"", "D", "Z", "", "T", "P"});
    }

    // A new grid object on an emptied grid, without configurations, for the next case of a table.
    void restart(char decimalSign) {
        ASSERT_TRUE(presets->execute("DELETE FROM VELK_VE1").ok());
        ASSERT_TRUE(presets->execute("DELETE FROM VELK_VE2").ok());
        grid.Enabled(true);
        grid.Rows(1);
        bind(decimalSign);
        run.dialogs = platform::ScriptedDialogs();
        run.dialogs.setFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
        pointer.clear();
    }

    void configure(const Configuration& c, const std::vector<Measured>& values, int idk = 7) {
        const auto text = [](const std::string& t) { return t.empty() ? data::Value() : data::Value(t); };
        ASSERT_TRUE(presets->execute("INSERT INTO VELK_VE1 (IDK, AKVK, ZL, DATUM, UHRZEIT, KENZ1NR, KENZ1KZ, "
                                     "TZS, TZZ) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                     {idk, c.name, c.zl, text(c.datum), text(c.uhrzeit), text(c.kenz1nr),
                                      text(c.kenz1kz), text(c.tzs), text(c.tzz)}));
        for (std::size_t m = 0; m < values.size(); ++m) {
            const Measured& v = values[m];
            ASSERT_TRUE(presets->execute(
                "INSERT INTO VELK_VE2 (IDK, MNR, SPALTE, POSITION, PRAEFIX, SUFFIX, FAKTOR, FORMAT) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, '#0.0')",
                {idk, static_cast<int>(m), v.spalte, v.position ? data::Value(*v.position) : data::Value(),
                 text(v.praefix), text(v.suffix), v.faktor ? data::Value(*v.faktor) : data::Value()}));
        }
    }

    // The measurement file with the bytes given.
    std::string file(const std::string& bytes) {
        const std::string path = run.dir.file("messung.txt");
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // The cells of one row from column kDate on, joined by "|".
    std::string row(std::int32_t r) const {
        std::string out;
        for (std::int32_t c = kDate; c < grid.Cols(); ++c) {
            out += (c > kDate ? "|" : "") + grid.TextMatrix(r, c);
        }
        return out;
    }
    // Column c of every data row, joined by blanks.
    std::string column(std::int32_t c) const {
        std::string out;
        for (std::int32_t r = 1; r < grid.Rows(); ++r) {
            out += (r > 1 ? " " : "") + grid.TextMatrix(r, c);
        }
        return out;
    }

    bool imported(const std::string& bytes, const std::string& name = "Logger") {
        const auto result = flx->IMPORTIEREN(name, file(bytes));
        EXPECT_TRUE(result.ok());
        EXPECT_FALSE(pointer.empty() || pointer.back()) << "the default pointer again";
        return result.ok() && *result;
    }

    TestRun run;
    std::shared_ptr<data::Database> presets;
    QWidget form;
    input::FlexGridWidget grid{&form};
    std::unique_ptr<inputcore::clsFLX> flx;
    std::vector<bool> pointer;
};

// Date, time, T and P of three cycles; T and P as an electronics writes them.
const std::vector<Measured> kFourValues = {{"D", 2}, {"Z", 3}, {"T", 4}, {"P", 5, "", "", std::nullopt}};

TEST_F(ClsFlxImportTest, EachLayoutWritesOneRowPerCycleAndCleansTheValues) {
    struct Case {
        const char* layout;
        Configuration configuration;
        std::vector<Measured> values;
        std::string bytes;
    };
    const Case cases[] = {
        {"line per value: the count, the cycle number, then one value a line",
         {"Logger", 6, "JJJJ-MM-TT", "hh:mm:ss"},
         kFourValues,
         "5\r\n0\r\n2004-05-17\r\n12:00:00\r\n12.5\r\n-,5\r\n"
         "5\r\n1\r\n2004-05-17\r\n12:01:30\r\n13.0\r\n,25\r\n"
         "5\r2\r2004-05-17\r12:03:00\r13.5\r1\r"},
        {"line per cycle after the marker line; the last value stops two characters short",
         {"Logger", 4, "JJJJ-MM-TT", "hh:mm:ss", "", "DATA", "<TAB>"},
         {{"D", 0}, {"Z", 1}, {"T", 2}, {"P", 3, "", "", std::nullopt}},
         "Messung 17\r\nDATA follows\r\n"
         "2004-05-17\t12:00:00\t12.5\t-,5;;\r\n"
         "2004-05-17\t12:01:30\t13.0\t,25;;\r\n"
         "2004-05-17\t12:03:00\t13.5\t1;;\r\n"},
        {"single line: cycles ended by the cycle separator, after one skipped cycle",
         {"Logger", 4, "JJJJ-MM-TT", "hh:mm:ss", "1", "", ";", "<BLANK>"},
         {{"D", 0}, {"Z", 1}, {"T", 2}, {"P", 3, "", "", std::nullopt}},
         "skipped;0;0;0xx 2004-05-17;12:00:00;12.5;-,5xx 2004-05-17;12:01:30;13.0;,25xx "
         "2004-05-17;12:03:00;13.5;1xx 2004-05-17;12:04:00;14.5;2xx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        restart('.');
        configure(c.configuration, c.values);
        pointer.clear();
        EXPECT_TRUE(imported(c.bytes));
        EXPECT_EQ(pointer, (std::vector<bool>{true, false}));
        ASSERT_EQ(grid.Rows(), 4) << "the grid's one empty row is written first";
        EXPECT_EQ(row(1), "17.05.04|12:00:00|0|12.5|-0.5");
        EXPECT_EQ(row(2), "17.05.04|12:01:30|1.5|13.0|0.25");
        EXPECT_EQ(row(3), "17.05.04|12:03:00|1.5|13.5|1");
        EXPECT_EQ(column(kIndex), "0 1 2");
        EXPECT_EQ(grid.TextMatrix(0, kT), "I5") << "the header row is kept";
    }
}

TEST_F(ClsFlxImportTest, FurtherCyclesFollowTheRowsTheGridHasInEveryLayout) {
    struct Case {
        Configuration configuration;
        std::string bytes;
    };
    const Case cases[] = {
        {{"Logger", 4}, "3\r0\r1.5\r2.5\r3\r1\r3.5\r4.5\r"},
        {{"Logger", 2, "", "", "", "", ";"}, "1.5;2.5xx\r3.5;4.5xx\r"},
    };
    for (const auto& c : cases) {
        restart('.');
        const int first = c.configuration.zl == 4 ? 2 : 0;
        configure(c.configuration, {{"T", first}, {"P", first + 1}});
        grid.Rows(3);
        grid.TextMatrix(1, kT, "kept 1");
        grid.TextMatrix(2, kT, "kept 2");
        EXPECT_TRUE(imported(c.bytes));
        EXPECT_EQ(column(kT), "kept 1 kept 2 1.5 3.5");
        EXPECT_EQ(column(kP), "  2.5 4.5");
    }
}

TEST_F(ClsFlxImportTest, ADisabledGridReadsNothing) {
    configure({"Logger", 4}, {{"T", 2}});
    grid.Enabled(false);
    EXPECT_FALSE(imported("3\r0\r1.5\r2.5\r"));
    EXPECT_EQ(pointer, std::vector<bool>{false});
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(1, kT), "");
}

// One value into row 1, imported through the line-per-cycle layout: "x;<value>##".
TEST_F(ClsFlxImportTest, CompletionStepsCleanTheValuesInTheUsersNotation) {
    struct Case {
        char decimalSign;
        Measured value;
        std::string datum;
        std::string uhrzeit;
        std::string text;
        std::string expected;
        const char* message; // nullptr: none
    };
    const char* kDateLayout = "Es wurde für diese Konfiguration ein ungültiges Datumsformat im Menü "
                              "Elektronikvorgaben eingegeben!";
    const char* kTimeLayout = "Es wurde für diese Konfiguration ein ungültiges Zeitformat im Menü "
                              "Elektronikvorgaben eingegeben!";
    const Case cases[] = {
        {'.', {"D", 1}, "JJJJ-MM-TT", "", "2004-05-17", "17.05.04", nullptr},
        {'.', {"D", 1}, "TT/MM/JJ", "", "17/05/04", "17.05.04", nullptr},
        {'.', {"D", 1}, "JJJJ-XX-TT", "", "2004-05-17", "2004-05-17", kDateLayout},
        {'.', {"Z", 1}, "", "hhmmss", "120530", "12:05:30", nullptr},
        {'.', {"Z", 1}, "", "hh:mm", "12:05", "12:05", kTimeLayout},
        {'.', {"T", 1}, "", "", "-,5", "-0.5", nullptr},
        {'.', {"T", 1}, "", "", ",25", "0.25", nullptr},
        {',', {"T", 1}, "", "", "-,5", "-0,5", nullptr},
        {',', {"T", 1}, "", "", ",25", "0,25", nullptr},
        {',', {"T", 1}, "", "", "1.5", "1,5", nullptr},
        {'.', {"T", 1}, "", "", "1,5", "1.5", nullptr},
        {',', {"T", 1, "", "", 2.0}, "", "", "1,5", "3", nullptr},
        {',', {"T", 1, "", "", 2.0}, "", "", "1.25", "2,5", nullptr},
        {'.', {"T", 1, "", "", 0.001}, "", "", "1234.5678", "1.235", nullptr},
        {',', {"T", 1, "", "", std::nullopt}, "", "", "1,5", "1,5", nullptr},
        {'.', {"T", 1, "", "", std::nullopt}, "", "", "12.5", "12.5", nullptr},
        {'.', {"T", 1, "T=", "s"}, "", "", "T=12.5s", "12.5", nullptr},
        {'.', {"T", 1, "T=", "s"}, "", "", "s", "s", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " in column " + c.value.spalte);
        restart(c.decimalSign);
        configure({"Logger", 2, c.datum, c.uhrzeit, "", "", ";"}, {c.value});
        if (c.message != nullptr) {
            run.dialogs.expectMessage(c.message, MsgResult::Ok, true);
        }
        EXPECT_TRUE(imported("x;" + c.text + "##\r\n"));
        const int column = c.value.spalte == "D" ? kDate : (c.value.spalte == "Z" ? kTime : kT);
        EXPECT_EQ(grid.TextMatrix(1, column), c.expected);
        EXPECT_EQ(run.dialogs.pending(), 0u);
    }
}

TEST_F(ClsFlxImportTest, AValueWhoseKeyNoColumnHasGoesToColumnZeroAndTheLastMatchingColumnWins) {
    flx->ELSTYP({0, 4, 5, 6, 0, 0});
    flx->ELSELEK({"", "D", "Z", "", "T", "T"});
    configure({"Logger", 3, "", "", "", "", ";"}, {{"X", 0}, {"T", 1}});
    EXPECT_TRUE(imported("7.5;8.5;xx\r\n"));
    EXPECT_EQ(grid.TextMatrix(1, kIndex), "7.5");
    EXPECT_EQ(grid.TextMatrix(1, kT), "");
    EXPECT_EQ(grid.TextMatrix(1, kP), "8.5");
}

TEST_F(ClsFlxImportTest, AValueThatIsNoNumberWhenScaledIsAFailureForTheCaller) {
    configure({"Logger", 2, "", "", "", "", ";"}, {{"T", 1, "", "", 2.0}});
    const auto result = flx->IMPORTIEREN("Logger", file("x;abc##\r\n"));
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().number, 13);
    EXPECT_EQ(pointer.back(), false);
}

// Line per value, four lines a cycle: the count 3, the cycle number, T and P.
TEST_F(ClsFlxImportTest, DamagedCyclesAreReportedAndSkippedOrEndTheImport) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* message;
        MsgResult answer;
        bool result;
        const char* t; // column T of the data rows
    };
    const char* kStructure = "Elektronikvorgaben passen nicht zur Struktur der Elektronikdatei!";
    const Case cases[] = {
        {"a first cycle out of step", "x\r3\r0\r1.5\r2.5\r3\r1\r3.5\r4.5\r", kStructure, MsgResult::Ok, true,
         "1.5 3.5"},
        {"a first cycle out of step, cancelled", "x\r3\r0\r1.5\r2.5\r", kStructure, MsgResult::Cancel, false,
         ""},
        {"a cycle short of a line: the next sound cycle takes its row",
         "3\r0\r1.5\r2.5\r3\r1\r3.5\r3\r2\r5.5\r6.5\r3\r3\r7.5\r8.5\r",
         "ZyklusNr. 1 der Elektronikdatei ist beschädigt!", MsgResult::Ok, true, "1.5 7.5"},
        {"a cycle number going back: the next sound cycle takes its row",
         "3\r0\r1.5\r2.5\r3\r1\r3.5\r4.5\r3\r0\r9.5\r9.5\r3\r3\r7.5\r8.5\r",
         "ZyklusNr. 2 der Elektronikdatei ist beschädigt!", MsgResult::Ok, true, "1.5 3.5 7.5"},
        {"a cycle number going back, cancelled", "3\r0\r1.5\r2.5\r3\r1\r3.5\r4.5\r3\r0\r9.5\r9.5\r",
         "ZyklusNr. 2 der Elektronikdatei ist beschädigt!", MsgResult::Cancel, false, "1.5 3.5"},
        {"missing cycles", "3\r0\r1.5\r2.5\r3\r2\r3.5\r4.5\r",
         "Es fehlen ein oder mehrere Zyklen nach ZyklusNr. 0 !", MsgResult::Ok, true, "1.5 3.5"},
        {"missing cycles, cancelled: the rows written stay", "3\r0\r1.5\r2.5\r3\r2\r3.5\r4.5\r",
         "Es fehlen ein oder mehrere Zyklen nach ZyklusNr. 0 !", MsgResult::Cancel, false, "1.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart('.');
        configure({"Logger", 4}, {{"T", 2}, {"P", 3}});
        run.dialogs.expectMessage(c.message, c.answer, true);
        EXPECT_EQ(imported(c.bytes), c.result);
        EXPECT_EQ(column(kT), c.t);
        ASSERT_FALSE(run.dialogs.shown().empty());
        EXPECT_EQ(run.dialogs.shown().back().title, kTitle);
        EXPECT_EQ(run.dialogs.shown().back().buttons, platform::MsgButtons::OkCancel);
    }
}

TEST_F(ClsFlxImportTest, AMissingSeparatorDamagesItsCycleInBothSeparatorLayouts) {
    struct Case {
        Configuration configuration;
        std::string bytes;
    };
    const Case cases[] = {
        {{"Logger", 3, "", "", "", "", ";"}, "1.5;2.5;xx\r\n3.5;4.5 xx\r\n5.5;6.5;xx\r\n"},
        {{"Logger", 3, "", "", "", "M", ";", "|"}, "M|1.5;2.5;xx|3.5;4.5 xx|5.5;6.5;xx|"},
    };
    for (const auto& c : cases) {
        for (const MsgResult answer : {MsgResult::Ok, MsgResult::Cancel}) {
            SCOPED_TRACE(c.bytes);
            restart('.');
            configure(c.configuration, {{"T", 0}, {"P", 1}});
            run.dialogs.expectMessage("ZyklusNr. 1 ist beschädigt!", answer, true);
            const bool ok = answer == MsgResult::Ok;
            EXPECT_EQ(imported(c.bytes), ok);
            EXPECT_EQ(column(kT), ok ? "1.5 5.5" : "1.5 3.5") << "the next cycle takes the damaged one's row";
            EXPECT_EQ(column(kP), ok ? "2.5 6.5" : "2.5 ");
        }
    }
}

TEST_F(ClsFlxImportTest, ImportsThatFindNoDataEndWithFalseAndChangeNothing) {
    struct Case {
        const char* what;
        Configuration configuration;
        std::string bytes;
        const char* name;
        const char* t; // column T of the data rows
    };
    const Case cases[] = {
        {"an unknown configuration", {"Logger", 4}, "3\r0\r1.5\r2.5\r", "Sonde", "kept"},
        {"no values per cycle", {"Logger", 0}, "3\r0\r1.5\r2.5\r", "Logger", "kept"},
        {"line per value: no marker",
         {"Logger", 4, "", "", "", "START"},
         "3\r0\r1.5\r2.5\r",
         "Logger",
         "kept"},
        {"line per value: fewer cycles than to skip",
         {"Logger", 4, "", "", "2"},
         "3\r0\r1.5\r2.5\r",
         "Logger",
         "kept"},
        {"line per cycle: no marker",
         {"Logger", 2, "", "", "", "START", ";"},
         "1.5;2.5xx\r",
         "Logger",
         "kept"},
        {"single line: an empty file", {"Logger", 2, "", "", "0", "", ";", "|"}, "", "Logger", "kept"},
        {"single line: no marker", {"Logger", 2, "", "", "", "M", ";", "|"}, "|1.5;2.5xx|", "Logger", "kept"},
        {"single line: the last value shorter than two characters",
         {"Logger", 2, "", "", "", "M", ";", "|"},
         "M|1.5;2|",
         "Logger",
         "1.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart('.');
        configure(c.configuration, {{"T", c.configuration.zl == 4 ? 2 : 0}, {"P", 1}});
        grid.TextMatrix(1, kT, "kept");
        const std::string header = row(0);
        EXPECT_FALSE(imported(c.bytes, c.name));
        EXPECT_EQ(row(0), header);
        EXPECT_EQ(column(kT), c.t);
        EXPECT_TRUE(run.dialogs.shown().empty());
    }
}

TEST_F(ClsFlxImportTest, ASingleLineCycleWithoutItsSeparatorIsNotImported) {
    configure({"Logger", 2, "", "", "", "M", ";", "|"}, {{"T", 0}, {"P", 1}});
    EXPECT_TRUE(imported("M|1.5;2.5xx|3.5;4.5xx"));
    EXPECT_EQ(column(kT), "1.5");
}

TEST_F(ClsFlxImportTest, AMarkerLineEndingItsCycleLeavesRowOneAndStartsWithTheNextCycle) {
    configure({"Logger", 4, "", "", "", "ENDE"}, {{"T", 2}, {"P", 3}});
    grid.TextMatrix(1, kT, "kept");
    EXPECT_TRUE(imported("3\r0\r1.5\rENDE\r3\r1\r3.5\r4.5\r"));
    EXPECT_EQ(column(kT), "kept 3.5");
}

// Rows and cycle numbers are 16-bit: the import stops with its message before the first value beyond either
// limit and completes the rows read (the result is False: the file was not read to its end).
TEST_F(ClsFlxImportTest, TheImportStopsWithItsMessageAtTheGridsRowAndCycleLimits) {
    struct Case {
        const char* what;
        Configuration configuration;
        std::int32_t rowsBefore;
        std::string bytes;
        std::vector<const char*> messages; // each answered OK
        std::int32_t rowsAfter;
        const char* lastT; // column T of the last row
    };
    std::string skipped;
    for (int z = 0; z < 32767; ++z) {
        skipped += "x|";
    }
    const char* kBeyond32768 =
        "ZyklusNr. 32768 überschreitet die höchste Zyklusnummer 32767! Der Import endet vor diesem Zyklus.";
    const Case cases[] = {
        {"line per cycle: the last row is 32767",
         {"Logger", 2, "", "", "", "", ";"},
         32766,
         "1.5;2.5xx\r3.5;4.5xx\r5.5;6.5xx\r7.5;8.5xx\r",
         {"Das Gitter faßt nicht mehr als 32767 Zeilen! Der Import endet vor ZyklusNr. 2."},
         32768,
         "3.5"},
        {"line per value: a cycle number beyond the limit",
         {"Logger", 4},
         2,
         "3\r0\r1.5\r2.5\r3\r40000\r3.5\r4.5\r3\r40001\r5.5\r6.5\r",
         {"Es fehlen ein oder mehrere Zyklen nach ZyklusNr. 0 !", kBeyond32768},
         2,
         "1.5"},
        {"single line: the cycles skipped reach the limit",
         {"Logger", 2, "", "", "32767", "", ";", "|"},
         2,
         skipped + "1.5;2.5xx|3.5;4.5xx|5.5;6.5xx|",
         {kBeyond32768},
         2,
         "1.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart('.');
        const int first = c.configuration.zl == 4 ? 2 : 0;
        configure(c.configuration, {{"T", first}, {"P", first + 1}});
        grid.Rows(c.rowsBefore);
        for (const char* message : c.messages) {
            run.dialogs.expectMessage(message, MsgResult::Ok, true);
        }
        EXPECT_FALSE(imported(c.bytes));
        EXPECT_EQ(run.dialogs.pending(), 0u);
        ASSERT_EQ(run.dialogs.shown().size(), c.messages.size());
        EXPECT_EQ(run.dialogs.shown().back().title, kTitle);
        EXPECT_EQ(run.dialogs.shown().back().buttons, platform::MsgButtons::Ok);
        ASSERT_EQ(grid.Rows(), c.rowsAfter);
        const std::int32_t last = c.rowsAfter - 1;
        EXPECT_EQ(grid.TextMatrix(last, kT), c.lastT);
        EXPECT_EQ(grid.TextMatrix(last, kIndex), std::to_string(last - 1)) << "the rows read are completed";
    }
}

TEST(MeasurementFile, LinesEndAtACarriageReturnAndTheTextIsReadAsWindowsLatin) {
    TempDir dir;
    const std::string path = dir.file("m.txt");
    std::ofstream(path, std::ios::binary) << "a\r\nb\nc\r\rT=20\xB0"
                                             "C";
    auto file = inputcore::MeasurementFile::open(path);
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->readLine(), "a");
    EXPECT_EQ(file->readLine(), "b\nc") << "a line feed alone does not end a line";
    EXPECT_EQ(file->readLine(), "");
    EXPECT_EQ(file->readLine(), "T=20°C");
    EXPECT_EQ(file->readLine(), std::nullopt);
    EXPECT_FALSE(inputcore::MeasurementFile::open(dir.file("none.txt")).has_value());
}

} // namespace

#include "data/Schema.h"
#include "data/Database.h"
#include "data/JetType.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>

namespace {

using data::SchemaKind;

struct TableCase {
    SchemaKind kind;
    const char* table;
    const char* columns; // in stored order, blank-separated
    // The declared type of each column, in the same order: I Integer (16-bit), L Long, S Single, D Double,
    // B Boolean, T Text or Memo.
    const char* types;
};

// The column lists the program and the export/import rely on, position by position.
const TableCase kTables[] = {
    {SchemaKind::Project, "E1", "ID KEN KOM AKT", "LTTB"},
    {SchemaKind::Project, "E2", "ID PTYP BVERF VAR AL BE A1R B1R DE1R AD DE2R HB DEAL DEBE DEDE NAL NBE NDE",
     "LIIIDDDDDDDDSSSIII"},
    {SchemaKind::Project, "E3", "ID GAZ GAX C PH DEPH NPH", "LDDDDSI"},
    {SchemaKind::Project, "E4", "ID NN1 NN2 NFZ DP WUE ZUCH BID", "LIIIIDDL"},
    {SchemaKind::Project, "E5", "ID KZ ANI DEL I9 I7", "LIIDII"},
    {SchemaKind::Project, "A1", "ID BONEU BOA1 BOA2 BOA3 BOA4 BOA5 BOA6 BOA7 BOA8 BOA9 BOA10 BOA11 BOA12 KZA",
     "LBIIIIIIIIIIIII"},
    {SchemaKind::Project, "A2", "ID J I NST BEREICH X Z CHI SIM SI1 SI3 SI TAU IDBLOCK BLOCKENDE ALIN BLIN",
     "LIIIIDDDDDDDDIBII"},
    {SchemaKind::Project, "A3", "ID J I P2R SI2R TA2R", "LIIDDD"},
    {SchemaKind::Project, "A4", "ID J I NST BEREICH X Z CHI SIM", "LIIIIDDDD"},
    {SchemaKind::Project, "A5",
     "ID CH2R SIM2R DCH DDCH NFZ I7 ALP0 ALP1 ALP2 ALP3 DK E KGA KV KCAC KCAF KC2P MAXDECH Y DELB HBGANZ "
     "KGA0 ANIB EANDERE",
     "LDDDDIIDDDDBDDDDDDDIDBDID"},
    {SchemaKind::Project, "A6", "ID PUNKTNR I1 I2 X Z SI1 SI3 CHI PX PZ P", "LIIIDDDDDSSD"},
    {SchemaKind::Project, "A7", "ID LINIE PXRES PZRES XPRES ZPRES XSRES ZSRES PRES", "LISSSSSSD"},
    {SchemaKind::Project, "A8", "ID I1 FLAECHE GEWICHTX GEWICHTZ GEWICHT XS ZS", "LISDDDSS"},
    {SchemaKind::Project, "A9", "ID I1 I2 X Z", "LIIDD"},
    {SchemaKind::Project, "A10", "ID I1 I2 PH V KGA KV KAC GRUND DELB HBGANZ ANIB KGA0", "LIIDSSSSTDBIS"},
    {SchemaKind::Project, "G0", "ID IDOBJEKT OX OY RL RR RO RU XMIN XMAX YMIN YMAX MX MY MYMX MSP MK",
     "LIIISSSSSSSSSSSSS"},
    {SchemaKind::Project, "G1", "ID IDOBJEKT KEN LFDNR SA TXT SG WI ARX ARY SF SU SK FB XP YP",
     "LIIITTIIIIBBBLSS"},
    {SchemaKind::Project, "G2_1", "ID IDOBJEKT KEN LFDNR TXT LA PSTYP PSIT PNR LAGETEXT LAGEPFEIL FB LB",
     "LIIITIIIIIILS"},
    {SchemaKind::Project, "G2_2", "ID IDOBJEKT LFDNR PKTNR KEN PX PY", "LIIITSS"},
    {SchemaKind::Project, "G3", "ID IDOBJEKT KEN LFDNR LA LAGEPFEIL FB LB MPX MPY AL1 AL2 R",
     "LIIIIILSSSSSS"},
    {SchemaKind::Archiv, "ADMIN", "BENUTZER PROG PROJEKTSPFAD PROJEKT BEARBEITER", "TTTTT"},
    {SchemaKind::Vorgabe, "VELK_VE1", "IDK AKVK ZL DATUM UHRZEIT KENZ1NR KENZ1KZ TZS TZZ", "LTITTTTTT"},
    {SchemaKind::Vorgabe, "VELK_VE2", "IDK MNR SPALTE POSITION PRAEFIX SUFFIX FAKTOR FORMAT", "LITITTST"},
};

char typeLetter(std::optional<data::JetType> type) {
    using data::JetType;
    if (!type) {
        return '?';
    }
    switch (*type) {
    case JetType::Integer:
        return 'I';
    case JetType::Long:
        return 'L';
    case JetType::Single:
        return 'S';
    case JetType::Double:
        return 'D';
    case JetType::Boolean:
        return 'B';
    case JetType::Text:
    case JetType::Memo:
        return 'T';
    case JetType::Date:
        return 'A';
    }
    return '?';
}

std::string storedColumns(data::Database& db, const std::string& table) {
    auto rows = db.query("SELECT name FROM pragma_table_info(?) ORDER BY cid", {data::Value(table)});
    std::string joined;
    if (rows) {
        for (const auto& row : *rows) {
            joined += (joined.empty() ? "" : " ") + row[0].asText();
        }
    }
    return joined;
}

TEST(Schema, EveryTableHoldsItsColumnsInTheirOrderWithTheirTypes) {
    TempDir dir;
    auto project = createTestDatabase(dir, "VELK.mdb", SchemaKind::Project);
    auto archiv = createTestDatabase(dir, "ARCHIV.mdb", SchemaKind::Archiv);
    auto vorgabe = createTestDatabase(dir, "VORGABE.mdb", SchemaKind::Vorgabe);
    for (const auto& c : kTables) {
        auto& db = c.kind == SchemaKind::Project  ? *project
                   : c.kind == SchemaKind::Archiv ? *archiv
                                                  : *vorgabe;
        EXPECT_EQ(storedColumns(db, c.table), c.columns) << c.table;
        std::istringstream names(c.columns);
        std::string types;
        for (std::string column; names >> column;) {
            types += typeLetter(data::jetColumnType(c.table, column));
        }
        EXPECT_EQ(types, c.types) << c.table;
    }
    // No table beyond those listed.
    auto count = [](data::Database& db) {
        auto rows = db.query("SELECT count(*) FROM sqlite_master WHERE type = 'table'");
        return rows ? (*rows)[0][0].asInteger() : -1;
    };
    EXPECT_EQ(count(*project), 20);
    EXPECT_EQ(count(*archiv), 1);
    EXPECT_EQ(count(*vorgabe), 2);
}

TEST(Schema, CreatingReplacesAnExistingFile) {
    TempDir dir;
    auto first = createTestDatabase(dir);
    ASSERT_TRUE(first->execute("INSERT INTO E1 (ID) VALUES (1)"));
    first->close();
    auto again = createTestDatabase(dir);
    auto rows = again->query("SELECT count(*) FROM E1");
    ASSERT_TRUE(rows.ok());
    EXPECT_EQ((*rows)[0][0].asInteger(), 0);
    EXPECT_FALSE(
        data::createDatabaseFromSchema(dir.file("no/such/folder/VELK.mdb"), SchemaKind::Project).ok());
}

TEST(Schema, TheBuildPlacesTheEmptyTemplateBesideTheProgram) {
    const std::string path = std::string(VELK_BINARY_DIR) + "/bin/VELK.mdb";
    ASSERT_TRUE(std::filesystem::exists(path));
    auto db = data::Database::open(path, data::Database::Mode::ReadOnly);
    ASSERT_TRUE(db.ok());
    EXPECT_EQ(storedColumns(**db, "E1"), "ID KEN KOM AKT");
    auto rows = (*db)->query("SELECT count(*) FROM A2");
    ASSERT_TRUE(rows.ok());
    EXPECT_EQ((*rows)[0][0].asInteger(), 0);
}

} // namespace

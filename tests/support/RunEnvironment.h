#pragma once

#include "data/Database.h"
#include "data/Schema.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/FileSystem.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Settings.h"
#include "platform/SystemInfo.h"
#include "run/FrameLauncher.h"
#include "run/RunServices.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// Records the frame program's starts.
class RecordingFrameLauncher : public run::FrameLauncher {
public:
    bool start(const std::string& program) override {
        started.push_back(program);
        return true;
    }
    std::vector<std::string> started;
};

// A complete run environment in a temporary folder:
//   <root>/prog/bin           the program folder with the empty template VELK.mdb
//   <root>/prog/TELMARO       the frame program (an empty file is enough to be found)
//   <root>/prog/BENUTZER      the working copies
//   <root>/db                 ARCHIV.mdb with the user's ADMIN row, VORGABE.mdb
//   <root>/projekte/P         the project database VELK.mdb
// Dialogs are scripted; an unexpected dialog fails the test.
class RunEnvironment : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        root = dir.path().string();
        programFolder = root + "/prog/bin";
        databaseFolder = root + "/db";
        projectsFolder = root + "/projekte";
        fs::create_directories(programFolder);
        fs::create_directories(databaseFolder);
        fs::create_directories(projectsFolder + "/P");
        create(programFolder + "/VELK.mdb", data::SchemaKind::Project);
        create(projectDatabase(), data::SchemaKind::Project);
        create(databaseFolder + "/ARCHIV.mdb", data::SchemaKind::Archiv);
        create(databaseFolder + "/VORGABE.mdb", data::SchemaKind::Vorgabe);
        touch(root + "/prog/TELMARO");
        settings.setValue("TELMARO", "Extras", "Datenbankpfad", databaseFolder);
        addAdminRow("TESTER", projectsFolder, "P", "Ing. Muster");
        dialogs.setFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
    }

    // A fresh database of the kind: a copy of one made from the schema once per test program (making one
    // from the schema costs a disk sync per table).
    static void create(const std::string& path, data::SchemaKind kind);
    static void touch(const std::string& path);

    std::shared_ptr<data::Database> open(const std::string& path) {
        auto db = data::Database::open(path);
        EXPECT_TRUE(db.ok()) << path;
        return db.ok() ? db.value() : nullptr;
    }
    void exec(const std::string& path, const std::string& sql, const std::vector<data::Value>& params = {}) {
        auto db = open(path);
        ASSERT_TRUE(db);
        auto done = db->execute(sql, params);
        ASSERT_TRUE(done.ok()) << (done.ok() ? "" : done.error().description);
    }
    std::vector<std::vector<data::Value>> query(const std::string& path, const std::string& sql) {
        auto db = open(path);
        if (!db) {
            return {};
        }
        auto rows = db->query(sql);
        EXPECT_TRUE(rows.ok());
        return rows.ok() ? rows.value() : std::vector<std::vector<data::Value>>{};
    }

    void addAdminRow(const std::string& user, const std::string& projects, const std::string& project,
                     const std::string& engineer) {
        exec(databaseFolder + "/ARCHIV.mdb",
             "INSERT INTO ADMIN (BENUTZER, PROG, PROJEKTSPFAD, PROJEKT, BEARBEITER) VALUES (?, ?, ?, ?, ?)",
             {data::Value(user), data::Value("TELMARO"), data::Value(projects), data::Value(project),
              data::Value(engineer)});
    }
    // Adds a data set to the project database.
    void addDataSet(const std::string& db, int id, const std::string& name, const data::Value& comment,
                    bool current) {
        exec(db, "INSERT INTO E1 (ID, KEN, KOM, AKT) VALUES (?, ?, ?, ?)",
             {data::Value(id), data::Value(name), comment, data::Value::boolean(current)});
    }
    std::string prog() {
        const auto rows =
            query(databaseFolder + "/ARCHIV.mdb", "SELECT PROG FROM ADMIN WHERE BENUTZER='TESTER'");
        return rows.empty() ? std::string("<no row>") : rows.front()[0].asText();
    }
    std::string projectDatabase() const { return projectsFolder + "/P/VELK.mdb"; }
    std::string workingCopy() const { return root + "/prog/BENUTZER/TESTER/VELK.mdb"; }
    static bool exists(const std::string& path) { return std::filesystem::exists(path); }

    // The run's services over the fixture's fakes.
    run::RunServices services() {
        return run::RunServices{dialogs,       settings, systemInfo, fileSystem, launcher,
                                programFolder, {},       &clock,     &desktop,   &clipboard};
    }

    TempDir dir;
    std::string root;
    std::string programFolder;
    std::string databaseFolder;
    std::string projectsFolder;
    platform::ScriptedDialogs dialogs;
    platform::MemorySettings settings;
    platform::FakeSystemInfo systemInfo;
    platform::FaultyFileSystem fileSystem;
    RecordingFrameLauncher launcher;
    platform::FakeClock clock;
    platform::FakeDesktop desktop;
    platform::MemoryClipboard clipboard;
};

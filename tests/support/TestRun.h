#pragma once

#include "data/DataContext.h"
#include "data/Database.h"
#include "platform/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <memory>
#include <string>
#include <vector>

// A run for tests of everything that reads or writes through clsDATEN: a fresh project database in a
// temporary folder as the working copy, scripted dialogs (an unexpected dialog fails the test) and the
// decimal sign ",".
struct TestRun {
    TestRun();

    // Runs SQL on the working copy; the test fails when it cannot.
    void exec(const std::string& sql, const std::vector<data::Value>& params = {});
    std::vector<std::vector<data::Value>> rows(const std::string& sql,
                                               const std::vector<data::Value>& params = {});

    TempDir dir;
    std::shared_ptr<data::Database> db;
    platform::ScriptedDialogs dialogs;
    data::DataContext context;
};

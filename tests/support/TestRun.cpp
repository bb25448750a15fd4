/*
 * Wires a fresh database and scripted dialogs into one context and reports SQL errors as non-fatal
 * test failures, so the test carries on.
 */
#include "support/TestRun.h"

#include "support/TestDatabase.h"

#include <gtest/gtest.h>

// dir is declared before db and so exists when the database is created in it.
TestRun::TestRun() : db(createTestDatabase(dir)) {
    dialogs.setFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
    context.cnnX = db;
    context.dialogs = &dialogs;
    context.DEZIMALPUNKT = ",";
    context.DATENBANKPFAD = dir.path().string();
    context.PROJEKTSPFAD = dir.path().string();
    context.PROJEKT = "P1";
}

void TestRun::exec(const std::string& sql, const std::vector<data::Value>& params) {
    auto st = db->execute(sql, params);
    if (!st) {
        ADD_FAILURE() << sql << ": " << st.error().description;
    }
}

std::vector<std::vector<data::Value>> TestRun::rows(const std::string& sql,
                                                    const std::vector<data::Value>& params) {
    auto r = db->query(sql, params);
    if (!r) {
        ADD_FAILURE() << sql << ": " << r.error().description;
        // The caller goes on with no rows, so it must check the size before indexing.
        return {};
    }
    return *r;
}

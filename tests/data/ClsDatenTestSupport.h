#pragma once

#include "data/clsDATEN.h"
#include "support/TestRun.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A test run with helpers to make table objects and to look at the rows directly.
class ClsDatenTest : public ::testing::Test {
protected:
    std::unique_ptr<data::clsDATEN> table(const std::string& name, std::int32_t id = 7) {
        auto t = std::make_unique<data::clsDATEN>(run.context);
        t->ETABELLE(name);
        t->ESPIDW(id);
        return t;
    }
    std::int64_t count(const std::string& sql) { return run.rows(sql).at(0).at(0).asInteger(); }

    TestRun run;
};

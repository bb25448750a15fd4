#pragma once

#include "data/DataContext.h"
#include "data/Database.h"
#include "drawing/RecordingPrintTarget.h"
#include "layout/PageForm.h"
#include "layout/PageRegistry.h"
#include "pages/HeadlessPageHost.h"
#include "platform/Dialogs.h"
#include "platform/StderrDialogs.h"
#include "support/TempDir.h"

#include <memory>
#include <vector>

// Makes data set `id` of `db` the only current data set.
void makeCurrent(data::Database& db, int id);

// Calculates data set `id` of `db` without windows, as the only current data set; messages go to `dialogs`,
// numbers are written with `decimalSign`. A failed calculation fails the test.
void calculateHeadless(const std::shared_ptr<data::Database>& db, int id, platform::Dialogs& dialogs,
                       const char* decimalSign);
// As above, with messages written to the error output.
void calculateHeadless(const std::shared_ptr<data::Database>& db, int id, const char* decimalSign);

// Prints `page` through `host` onto `target` and returns the sheets it printed (owned by `target`).
std::vector<const drawing::RecordingCanvas*>
printRecorded(pages::HeadlessPageHost& host, layout::PageForm& page, drawing::RecordingPrintTarget& target);

// A data set's pages drawn without windows, with the program's contents, over `db` of project "P" in `dir`;
// the test loads them.
struct LoadedPages {
    LoadedPages(std::shared_ptr<data::Database> db, const TempDir& dir);

    platform::StderrDialogs dialogs;
    data::DataContext context;
    std::unique_ptr<pages::HeadlessPageHost> host;
    std::unique_ptr<layout::PageRegistry> registry;
};

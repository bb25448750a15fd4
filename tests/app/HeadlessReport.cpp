/*
 * Calculates data sets and prints their pages without windows, so that tests can inspect the drawn
 * output. Calculation first makes the data set current and resets its results flag, then runs over
 * the database store. LoadedPages builds a page host and registry over a database, and
 * printRecorded sends one page through such a host.
 */
#include "app/HeadlessReport.h"

#include "calc/CalcServices.h"
#include "calc/DatabaseCalcStore.h"
#include "calc/clsBERECHNEN.h"
#include "pages/PageContents.h"
#include "platform/ProgressSink.h"
#include "run/ResultsFlag.h"

#include <gtest/gtest.h>

#include <utility>

void makeCurrent(data::Database& db, int id) {
    // One statement rewrites every row: with id 4, row 4 gets -1 and the others 0; an unmatched id
    // leaves none current.
    ASSERT_TRUE(db.execute("UPDATE [E1] SET [AKT] = CASE WHEN [ID]=? THEN -1 ELSE 0 END", {id}));
}

void calculateHeadless(const std::shared_ptr<data::Database>& db, int id, platform::Dialogs& dialogs,
                       const char* decimalSign) {
    // A fatal assertion only leaves makeCurrent itself, so this wrapper is needed to stop here
    // too.
    ASSERT_NO_FATAL_FAILURE(makeCurrent(*db, id));
    // As Evaluate does: the results flag set, and the slip-line field's elements switched as the user chose.
    ASSERT_TRUE(run::ResultsFlag::reset(*db, id).ok()) << "data set " << id;
    platform::NullProgressSink progress;
    calc::CalcServices services{dialogs, progress, decimalSign};
    calc::DatabaseCalcStore store(db, services);
    calc::clsBERECHNEN calculation(services, store);
    ASSERT_TRUE(calculation.BERECHNUNG()) << "data set " << id;
}

void calculateHeadless(const std::shared_ptr<data::Database>& db, int id, const char* decimalSign) {
    platform::StderrDialogs dialogs;
    calculateHeadless(db, id, dialogs, decimalSign);
}

std::vector<const drawing::RecordingCanvas*>
printRecorded(pages::HeadlessPageHost& host, layout::PageForm& page, drawing::RecordingPrintTarget& target) {
    host.setPrintTarget(&target);
    page.DRUCKEN();
    // The target belongs to the caller, so the host must not keep its address.
    host.setPrintTarget(nullptr);
    return target.printedSheets();
}

LoadedPages::LoadedPages(std::shared_ptr<data::Database> db, const TempDir& dir) {
    context.cnnX = std::move(db);
    // The context points into this object, which must therefore stay in place.
    context.dialogs = &dialogs;
    context.DEZIMALPUNKT = ",";
    context.DATENBANKPFAD = dir.path().string();
    context.PROJEKT = "P";
    host = std::make_unique<pages::HeadlessPageHost>(
        context, dialogs, pages::HeadlessPageHost::Values{"P", "Ing. Muster", ",", "dd.mm.yyyy"});
    registry = std::make_unique<layout::PageRegistry>(*host);
    pages::addPageContents(*registry);
}

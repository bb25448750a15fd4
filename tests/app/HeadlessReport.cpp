#include "app/HeadlessReport.h"

#include "calc/CalcServices.h"
#include "calc/DatabaseCalcStore.h"
#include "calc/clsBERECHNEN.h"
#include "platform/ProgressSink.h"
#include "platform/StderrDialogs.h"

#include <gtest/gtest.h>

void calculateHeadless(const std::shared_ptr<data::Database>& db, int id, const char* decimalSign) {
    ASSERT_TRUE(db->execute("UPDATE [E1] SET [AKT] = CASE WHEN [ID]=? THEN -1 ELSE 0 END", {id}));
    platform::StderrDialogs dialogs;
    platform::NullProgressSink progress;
    calc::CalcServices services{dialogs, progress, decimalSign};
    calc::DatabaseCalcStore store(db, services);
    calc::clsBERECHNEN calculation(services, store);
    ASSERT_TRUE(calculation.BERECHNUNG()) << "data set " << id;
}

std::vector<const drawing::RecordingCanvas*>
printRecorded(pages::HeadlessPageHost& host, layout::PageForm& page, drawing::RecordingPrintTarget& target) {
    host.setPrintTarget(&target);
    page.DRUCKEN();
    host.setPrintTarget(nullptr);
    return target.printedSheets();
}

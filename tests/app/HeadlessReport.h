#pragma once

#include "data/Database.h"
#include "drawing/RecordingPrintTarget.h"
#include "layout/PageForm.h"
#include "pages/HeadlessPageHost.h"

#include <memory>
#include <vector>

// Calculates data set `id` of `db` without windows, as the only current data set; numbers are written with
// `decimalSign`. A failed calculation fails the test.
void calculateHeadless(const std::shared_ptr<data::Database>& db, int id, const char* decimalSign);

// Prints `page` through `host` onto `target` and returns the sheets it printed (owned by `target`).
std::vector<const drawing::RecordingCanvas*>
printRecorded(pages::HeadlessPageHost& host, layout::PageForm& page, drawing::RecordingPrintTarget& target);

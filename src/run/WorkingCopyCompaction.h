#pragma once

#include "vb/Expected.h"

#include <cstdint>
#include <string>

namespace run {

class ProgramRun;

// Extras, Compact: rewrites the run's working copy without its free pages. SQLite writes the compacted copy
// into a temporary file beside the working copy (VACUUM INTO), the main connection closes, a rename puts the
// temporary file over the working copy in one step and a new connection opens on the same path; every
// table access object follows it through the run's DataContext. A failure at any step leaves the working copy
// as it was, open, and no temporary file behind. The changed flag is not touched: the project database is
// untouched until the next Save.
class WorkingCopyCompaction {
public:
    // The sizes of the report: before (B) and after (A) in megabytes of 10^6 bytes and the reduction R in
    // percent, each rounded to one decimal, half to even, in single precision. R is 0 when B is.
    struct Sizes {
        float before = 0;
        float after = 0;
        float reduction = 0;
    };

    static Sizes sizes(std::uintmax_t bytesBefore, std::uintmax_t bytesAfter);
    // The temporary file: the working copy's file name up to its first ".mdb" (any case) followed by
    // "TEMP.mdb", in the working copy's folder.
    static std::string temporaryPath(const std::string& workingCopy, char separator);
    // The report: German for SPRACHE 3, English for 1; numbers written as CStr with the run's decimal sign.
    static std::string reportText(int sprache, const Sizes& sizes, char decimalSign);

    // Compacts the working copy of `run`.
    static vb::Expected<Sizes> compact(ProgramRun& run);
};

} // namespace run

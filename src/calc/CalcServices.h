#pragma once

#include "calc/CalcTexts.h"
#include "platform/Dialogs.h"
#include "platform/Language.h"
#include "platform/ProgressSink.h"
#include "vb/VbError.h"

#include <string>

namespace calc {

// What every calculation routine needs from outside the calculation: the message boxes, the progress bar
// and the run's decimal sign. The calculation run creates one and passes it by reference to every routine;
// it holds no state of its own.
//
//     platform::ScriptedDialogs dialogs;
//     platform::NullProgressSink progress;
//     calc::CalcServices services{dialogs, progress, ","};
struct CalcServices {
    platform::Dialogs& dialogs;
    platform::ProgressSink& progress;
    // The user's decimal sign, used wherever a message joins a number into its text.
    std::string decimalSign = ",";
    // The run's language (SPRACHE, platform/Language.h).
    int SPRACHE = platform::kGerman;
    // The number of threads a parameter study computes its grid points on; 0: one per core the process may
    // run on.
    unsigned studyThreads = 0;

    // A Double as a text join shows it ("zuch = " & ZUCH): vb::CStr with the run's decimal sign.
    std::string numberText(double x) const;
    // The calculation's message `id` in the run's language, its placeholders filled with `args`.
    std::string text(CalcText id, std::initializer_list<std::string_view> args = {}) const;
    // An input as the input window labels it, in the run's language; `k` names the substructure (1 …) of
    // an E5 column.
    std::string field(const char* table, const char* column, int k = 0) const;
    // Shows "Berechnung nicht möglich: " with `reason`, in the run's language; False.
    bool impossible(const std::string& reason) const;
};

} // namespace calc

#pragma once

#include <string>

namespace run {
class ProgramRun;
}
namespace runctx {
class WindowHost;
}

namespace shell {

// Panel 11 (Ctrl+P on a page): prints a range of the data set's report as one document. When result pages
// are loaded without the input drawing page, it is loaded first (hidden), so the report starts with sheet 1.
// The print dialog offers the numbers the pages' headers print, 1 to the highest of them, proposes the active
// page (page 1 when the active child window is no page) and the file proposedFile names; Cancel ends
// silently, and without pages nothing opens. The chosen printer goes to the pages' print target; then the
// pages of the range print, in the headers' order, each on its sheets of one job (DocumentPrintTarget),
// every sheet numbered within the document and a page of substructures with every substructure; the job ends
// after the last page: a printer that writes a file writes one file. Result pages 1 to 7 of a parameter
// study cannot print and are left out without a box; only a range of such pages alone shows the first one's
// refusal. Cancel in a page's error box aborts the whole document. A failure of the command's own steps (the
// input drawing page's load, the document's end) shows the error box titled `title`.
class PrintCommand {
public:
    static void run(runctx::WindowHost& host, const std::string& title);
    // The file the print dialog proposes to a printer that writes one: the data set's name (characters no
    // file name takes made "_") with ".pdf", in the folder the last print to a file wrote to or, before the
    // first (or where that folder is gone), in the project's folder. A print to a file keeps its folder.
    static std::string proposedFile(const run::ProgramRun& run, const std::string& dataSet);
};

} // namespace shell

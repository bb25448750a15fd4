#pragma once

namespace runctx {
class WindowHost;
}

namespace shell {

// Panel 11 (Ctrl+P on a page): prints a range of the loaded pages. The print dialog offers the page numbers
// 1 to k of the page order SEITENFOLGE and proposes the active page (page 1 when the active child window is
// no page); Cancel ends silently, and without pages nothing opens. The chosen printer goes to the pages'
// print target; then each page of the range, in ascending order, prints itself (DRUCKEN) as a job of its
// own, a page that refuses showing its own message while the next one goes on. A printer that writes a
// file gets one file per page: the chosen name with "-" and the page's number before the extension (a
// single page keeps the chosen name).
class PrintCommand {
public:
    static void run(runctx::WindowHost& host);
};

} // namespace shell

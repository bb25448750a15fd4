#pragma once

#include <cstdint>
#include <string>

namespace runctx {
class WindowHost;
}

namespace input {

class mdiEINGABE;

// The input window's panels of the status-bar toolbar: panel 8 stores the open input as a data set, panel 9
// discards it. Both end with the window unloaded, panels 8 and 9 hidden and the File, Evaluate and Extras
// menus enabled; a store that does not happen leaves all of that as it was.
class InputToolbar {
public:
    // Binds the commands of panels 8 and 9.
    static void bind(runctx::WindowHost& host);

    // Panel 8. The name of txtKEN picks the data set: an existing one is overwritten after the question
    // (keeping its ID), otherwise the highest ID + 1 is taken. The input window's pre-store step runs first
    // (the command CommandTable::kPreStore, passed while none is bound). The store is one transaction:
    // the old E1 row, the rows a deleted data set left under a new ID, mdiEINGABE.OK, the other data sets'
    // AKT and the stored results' BONEU; a failure rolls all of it back. False when nothing was stored.
    static bool store(runctx::WindowHost& host);
    // Panel 9.
    static void discard(runctx::WindowHost& host);

private:
    static void close(runctx::WindowHost& host, mdiEINGABE& window);
};

} // namespace input

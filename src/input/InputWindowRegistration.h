#pragma once

namespace runctx {
class WindowHost;
}

namespace input {

class mdiEINGABE;

// Shows the input window as a child window of the main window, loading it first when none is loaded: there
// is at most one. The window has no close button; only unload() and the end of the run close it.
mdiEINGABE& showInputWindow(runctx::WindowHost& host);

// File, Open's half in the input window: shows it and fills it (OEFFNEN) from the current data set with an
// ID above 0, which Open has made the only one. Bound as CommandTable::kOpenInput.
void openInputWindow(runctx::WindowHost& host);

// The loaded input window; null when none is loaded.
mdiEINGABE* loadedInputWindow(runctx::WindowHost& host);

// Binds the command CommandTable::kShowInput (File, New and Open show the window through it) and the
// input window's panels of the toolbar.
void registerInput(runctx::WindowHost& host);

// The check before a store: the loaded input window's PreStore(); true when no input window is loaded.
// Bound as CommandTable::kPreStore, which records it as the table's verdict.
bool preStoreCheck(runctx::WindowHost& host);

} // namespace input

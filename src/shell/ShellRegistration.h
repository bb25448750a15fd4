#pragma once

namespace runctx {
class WindowHost;
}

namespace shell {

// Registers the shell's windows and command handlers with the main window. The program calls it once,
// before the start-up: the start screen (which carries the program-wide progress bar) and, as they come,
// the handlers of the menu items and status-bar buttons.
void registerShell(runctx::WindowHost& host);

} // namespace shell

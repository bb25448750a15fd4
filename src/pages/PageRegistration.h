#pragma once

namespace runctx {
class WindowHost;
}

namespace pages {

// Gives the main window its page registry over the Qt page host. The program calls it once, before the
// start-up, beside the shell's registration.
void registerPages(runctx::WindowHost& host);

} // namespace pages

#pragma once

#include <string>

namespace runctx {
class WindowHost;
}

namespace shell {

// The File menu's data-set commands: New, Open, Select, Export-Import and Delete. Each reports a failure in
// the error box titled with its menu item's caption at that moment.
class FileCommands {
public:
    static void bind(runctx::WindowHost& host);

    static void mnuNEU_Click(runctx::WindowHost& host);
    static void mnuOEFFNEN_Click(runctx::WindowHost& host);
    static void mnuAUSWAHL_Click(runctx::WindowHost& host);
    static void mnuEXPIMP_Click(runctx::WindowHost& host);
    static void mnuLOESCHEN_Click(runctx::WindowHost& host);
};

} // namespace shell

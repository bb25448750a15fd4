#pragma once

namespace runctx {
class WindowHost;
}

namespace shell {

// The Extras menu: only Compact (mnuKOMPRIMIEREN) acts; its other items stay disabled.
class ExtrasCommands {
public:
    static void bind(runctx::WindowHost& host);
    // Compacts the working copy and reports the sizes in an information box titled with the item's
    // caption; a failure shows the error box under the same title, and no report follows.
    static void mnuKOMPRIMIEREN_Click(runctx::WindowHost& host);
};

} // namespace shell

#pragma once

namespace runctx {

class WindowHost;

// Enables or disables the File, Evaluate and Extras menus together, as the input window and the data-set
// commands lock them while a data set is being entered.
void enableMainMenus(WindowHost& host, bool enabled);

} // namespace runctx

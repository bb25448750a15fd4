#pragma once

#include <string>

namespace runctx {
class WindowHost;
}

namespace pages {

// Loads the input drawing page and the result chain of the current data set through the two entry points,
// shows each loaded page in page order maximised, lets it paint and saves the main window's image as
// <folder>/<form>.png. A development and test aid (VELK_SHOW_PAGES), until the Evaluate commands show the
// pages. False when a load failed or an image could not be written.
bool savePageSnapshots(runctx::WindowHost& host, const std::string& folder);

} // namespace pages

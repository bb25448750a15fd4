#pragma once

#include <string>

class QWidget;

// Saves a widget as "<name>.png" in the folder that VELK_SCREENSHOT_DIR names, so that a person can look at
// a state a test set up (run the test under a real X server for real fonts and window frames). Without the
// variable it does nothing. Returns the file written, or an empty text.
std::string saveScreenshot(QWidget& widget, const std::string& name);
// The same for the whole screen, for a state made of several top-level windows (a modal box over the main
// window). Under the offscreen platform the picture may be empty.
std::string saveScreenScreenshot(const std::string& name);

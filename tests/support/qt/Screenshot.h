#pragma once

#include <string>

class QWidget;

// Saves a widget as "<name>.png" in the folder that VELK_SCREENSHOT_DIR names, so that a person can look at
// a state a test set up (run the test under a real X server for real fonts and window frames). Without the
// variable it does nothing. Returns the file written, or an empty text.
std::string saveScreenshot(QWidget& widget, const std::string& name);

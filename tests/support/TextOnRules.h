#pragma once

#include "drawing/RecordingCanvas.h"

#include <limits>
#include <string>
#include <vector>

// Text runs that touch a rule on a recorded surface: a vertical rule (a vertical line, or a box's side)
// less than `gap` mm beside a run's ink box along its height, or a horizontal rule (a horizontal line, or a
// box's top or bottom) through the ink box. Only what lies left of `right` mm counts (a page's table part).
// Each finding as a line of text for a test's failure message.
std::vector<std::string> textsTouchingRules(const drawing::RecordingCanvas& surface, double gap,
                                            double right = std::numeric_limits<double>::infinity());
// The texts that show a number as a negative zero ("-0", "-0,000", "-0.0°"), each as it stands.
std::vector<std::string> negativeZeros(const drawing::RecordingCanvas& surface);

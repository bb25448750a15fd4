#pragma once

class QWidget;

namespace input {

// The control a key typed into the window of `inside` reaches first: the application's focus widget, or,
// where the display gave no window the activation (a bare display without a window manager, after a message
// box closed), the window's own focus widget, to which Qt hands the keys that arrive at the window all the
// same. Null when the window has none.
QWidget* keyboardFocus(const QWidget& inside);

} // namespace input

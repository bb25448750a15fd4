#pragma once

#include <string>
#include <vector>

class QWidget;

// The captions under a window that are cut: a label, check box, option button, push button or group box
// title whose text (at the widget's font) is wider than the room the widget gives it, or a widget that
// reaches out of its parent, which cuts it off. Each entry names the widget and its caption, e.g.
// "chkBOA3 \"Unteren Rand\": needs 96 px, has 90". Hidden widgets count as well (they show in other states).
std::vector<std::string> cutCaptions(QWidget& window);
// Shows the window, then each page of its tab widget (if it has one): every cut caption of each state is a
// test failure, and each state is saved as the picture "captions-<name>[-tabN]". Closes the window.
void expectWholeCaptions(QWidget& window, const std::string& name);

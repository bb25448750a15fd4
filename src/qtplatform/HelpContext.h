#pragma once

class QWidget;

namespace qtplatform {

// A window's or control's topic number in the program's help (HelpContextID), kept as a property of the
// widget. Help opens at the focused control's topic, else at its window's.
void setHelpContextID(QWidget& widget, int topic);
// The widget's own topic; 0 when it has none.
int helpContextID(const QWidget& widget);

} // namespace qtplatform

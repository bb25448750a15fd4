#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QKeyEvent;
class QMouseEvent;
class QTabWidget;
class QWidget;

namespace input {

// Runs the check of the field being edited before a key or a mouse press can take the focus from it or show
// another tab, so that nothing moves behind the check's message: a refused value uses the key or the press
// up and keeps its tab, its focus and its text. Checked this way:
//  - a press anywhere in the field's top-level window on a control that takes the focus on a click (another
//    field, a button, the grid, the child window's frame), seen at the window before Qt moves the focus;
//  - a left press on a tab header: the tab is changed here (the press goes no further, so the focus passes
//    to the new tab, or stays with a field above the tabs), after the check of a field on the shown tab;
//  - the wheel over the tab headers, for a field on the shown tab;
//  - Tab and Shift+Tab; Page Up and Page Down for a field on the shown tab (the window's keys then change
//    the tab);
//  - Ctrl+Tab and Ctrl+Shift+Tab, the tabs' own keys: the next or previous tab (wrapping) after the check
//    of a field on the shown tab. The main window never sees them while the focus is in the window, so they
//    do not bring another child window to the front.
// It watches the whole application while it lives: an application event filter sees a press at the
// top-level window before the widget under it takes the focus, and a key before the main window's child
// area takes Ctrl+Tab for itself.
class FieldLeavingGate : public QObject {
public:
    struct Calls {
        // The checked field that has the focus (a checked text box or the open cell editor), or null.
        std::function<QWidget*()> editedField;
        // Runs the field's check as when the focus leaves it: true when it is refused (after its message,
        // the field focused again on its tab).
        std::function<bool(QWidget& field)> refuses;
    };

    // `window` is the input window, `tabs` its tab control.
    FieldLeavingGate(QWidget& window, QTabWidget& tabs, Calls calls);
    ~FieldLeavingGate() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True when the event is used up.
    bool press(QObject* watched, const QMouseEvent& event);
    bool key(QObject* watched, const QKeyEvent& event);
    // A left press on header `index` (-1: beside the tabs).
    bool headerPress(int index);
    // Shows tab `index` unless the field being edited on the shown tab is refused.
    void changeTab(int index);
    // Whether the field being edited may be left: true without one, or when its check passes.
    // `onShownTab`: only a field on the shown tab is checked (a change of tab leaves the fields above the
    // tabs where they are).
    bool mayLeave(bool onShownTab);

    QPointer<QWidget> m_window;
    QPointer<QTabWidget> m_tabs;
    Calls m_calls;
    bool m_checking = false;
};

} // namespace input

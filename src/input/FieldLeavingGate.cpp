#include "input/FieldLeavingGate.h"

#include "input/KeyboardFocus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <QWindow>

namespace input {

namespace {

bool takesClickFocus(const QWidget& widget) {
    return (widget.focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus;
}

// The widget a press on `widget` gives the focus to, as Qt chooses it: the first enabled widget from there
// up to the window that takes the focus on a click (its focus proxy, if it has one); none when the search
// reaches the window or a widget that has the focus already.
QWidget* focusTakenBy(QWidget* widget) {
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        QWidget* proxy = w;
        while (proxy->focusProxy() != nullptr) {
            proxy = proxy->focusProxy();
        }
        if (w->isEnabled() && takesClickFocus(*w) && takesClickFocus(*proxy)) {
            return proxy;
        }
        if (w->isWindow() || proxy->hasFocus()) {
            return nullptr;
        }
    }
    return nullptr;
}

} // namespace

FieldLeavingGate::FieldLeavingGate(QWidget& window, QTabWidget& tabs, Calls calls)
    : m_window(&window), m_tabs(&tabs), m_calls(std::move(calls)) {
    QCoreApplication::instance()->installEventFilter(this);
}

FieldLeavingGate::~FieldLeavingGate() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool FieldLeavingGate::eventFilter(QObject* watched, QEvent* event) {
    if (m_checking || m_window == nullptr || m_tabs == nullptr) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return press(watched, *static_cast<QMouseEvent*>(event));
    case QEvent::KeyPress:
        return key(watched, *static_cast<QKeyEvent*>(event));
    case QEvent::Wheel:
        // The wheel over the headers turns the tabs.
        return watched == m_tabs->tabBar() && !mayLeave(true);
    default:
        return false;
    }
}

bool FieldLeavingGate::press(QObject* watched, const QMouseEvent& event) {
    QTabBar* bar = m_tabs->tabBar();
    const bool left = event.button() == Qt::LeftButton;
    if (watched == bar) {
        // A press handed to the header row straight away (not through the window).
        return left && headerPress(bar->tabAt(event.position().toPoint()));
    }
    QWidget* top = m_window->window();
    if (watched != top->windowHandle()) {
        return false;
    }
    // The press as the window will hand it on: to the widget under it, which may take the focus first.
    const QPoint at = event.position().toPoint();
    QWidget* target = top->childAt(at);
    if (target == nullptr) {
        target = top;
    }
    if (left && (target == bar || bar->isAncestorOf(target))) {
        const int index = bar->tabAt(bar->mapFrom(top, at));
        if (index >= 0) {
            return headerPress(index);
        }
    }
    if (QWidget::mouseGrabber() != nullptr || QApplication::activePopupWidget() != nullptr) {
        return false;
    }
    QWidget* field = m_calls.editedField();
    QWidget* next = focusTakenBy(target);
    if (field == nullptr || next == nullptr || next == field) {
        return false;
    }
    return !mayLeave(false);
}

bool FieldLeavingGate::headerPress(int index) {
    if (index >= 0 && index != m_tabs->currentIndex()) {
        changeTab(index);
    }
    return index >= 0;
}

bool FieldLeavingGate::key(QObject* watched, const QKeyEvent& event) {
    // A key goes first to the control that has the focus, then to its parents: it is judged once. Without
    // an active window (no window manager gave it back after a message box) the keys still reach the
    // window's focus widget.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget != keyboardFocus(*m_window) || !m_window->isAncestorOf(widget)) {
        return false;
    }
    const bool ctrl = event.modifiers().testFlag(Qt::ControlModifier);
    const bool alt = event.modifiers().testFlag(Qt::AltModifier);
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (ctrl) {
            const bool back = event.key() == Qt::Key_Backtab || event.modifiers().testFlag(Qt::ShiftModifier);
            const int count = m_tabs->count();
            if (count > 0) {
                changeTab((m_tabs->currentIndex() + (back ? count - 1 : 1)) % count);
            }
            return true;
        }
        return !alt && !mayLeave(false);
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return !mayLeave(true);
    default:
        return false;
    }
}

void FieldLeavingGate::changeTab(int index) {
    const QPointer<FieldLeavingGate> alive(this);
    if (mayLeave(true) && alive != nullptr && m_tabs != nullptr) {
        m_tabs->setCurrentIndex(index);
    }
}

bool FieldLeavingGate::mayLeave(bool onShownTab) {
    QWidget* field = m_calls.editedField();
    if (field == nullptr) {
        return true;
    }
    if (onShownTab) {
        const QWidget* shown = m_tabs->currentWidget();
        if (shown == nullptr || !shown->isAncestorOf(field)) {
            return true;
        }
    }
    // The check may show a message and wait for it: no event is judged meanwhile, and the window may
    // go away while it waits.
    const QPointer<FieldLeavingGate> alive(this);
    const auto refuses = m_calls.refuses;
    m_checking = true;
    const bool refused = refuses(*field);
    if (alive == nullptr) {
        return false;
    }
    m_checking = false;
    return !refused;
}

} // namespace input

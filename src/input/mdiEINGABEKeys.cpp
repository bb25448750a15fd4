#include "data/DataContext.h"
#include "input/FieldLeavingGate.h"
#include "input/FlexGridWidget.h"
#include "input/KeyboardFocus.h"
#include "input/LineEditCellEditor.h"
#include "input/mdiEINGABE.h"
#include "inputcore/BlockPlacement.h"
#include "inputcore/InputChecks.h"
#include "inputcore/clsFLX.h"
#include "qtplatform/PictureBox.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

namespace input {

namespace {

constexpr int kKeyPageUp = 33;
constexpr int kKeyPageDown = 34;
constexpr int kKeyC = 67;
constexpr int kKeyQ = 81;
constexpr int kKeyS = 83;
constexpr int kKeyV = 86;
constexpr int kShift = 1;
constexpr int kCtrl = 2;
constexpr int kAlt = 4;
// The OK panel of the main window's status bar.
constexpr int kStorePanel = 8;

// The runtime's key code of a key-down: the page keys and the letters; 0 for the rest.
int keyDownCode(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_PageUp:
        return kKeyPageUp;
    case Qt::Key_PageDown:
        return kKeyPageDown;
    default:
        return event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z ? event.key() : 0;
    }
}

int shiftBits(Qt::KeyboardModifiers modifiers) {
    return (modifiers.testFlag(Qt::ShiftModifier) ? kShift : 0) |
           (modifiers.testFlag(Qt::ControlModifier) ? kCtrl : 0) |
           (modifiers.testFlag(Qt::AltModifier) ? kAlt : 0);
}

// The ANSI code a typed key gives (13 for Enter); 0 for keys that type nothing.
int keyPressCode(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        return 13;
    }
    // A chord with Ctrl or Alt types nothing (platforms differ in the text they give it).
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        return 0;
    }
    const QString text = event.text();
    return text.size() == 1 && text[0].unicode() < 256 ? text[0].unicode() : 0;
}

bool isKeypadDecimal(const QKeyEvent& event) {
    return event.modifiers().testFlag(Qt::KeypadModifier) &&
           (event.key() == Qt::Key_Period || event.key() == Qt::Key_Comma);
}

} // namespace

void mdiEINGABE::setMainWindowCalls(std::function<void()> quit, std::function<void(int)> panelClick) {
    m_quit = std::move(quit);
    m_panelClick = std::move(panelClick);
}

void mdiEINGABE::Form_KeyDown(int KeyCode, int Shift) {
    const int count = SSTab->count();
    if (KeyCode == kKeyPageUp) {
        SSTab->setCurrentIndex(SSTab->currentIndex() == count - 1 ? 0 : SSTab->currentIndex() + 1);
    } else if (KeyCode == kKeyPageDown) {
        SSTab->setCurrentIndex(SSTab->currentIndex() == 0 ? count - 1 : SSTab->currentIndex() - 1);
    }
    if (KeyCode == kKeyQ && (Shift & kAlt) != 0 && m_quit) {
        m_quit();
        return; // the quit may have unloaded the window
    }
    // Copy and paste only when a grid has the focus.
    const auto focusedGrid = [this]() -> int {
        for (std::size_t i = 0; i < msgFLX.size(); ++i) {
            if (keyboardFocus(*this) == msgFLX[i]) {
                return static_cast<int>(i);
            }
        }
        return -1;
    };
    if (KeyCode == kKeyC && (Shift & kCtrl) != 0 && focusedGrid() >= 0) {
        m_flx[static_cast<std::size_t>(focusedGrid())]->BEARBEITEN(-1, 0);
    }
    if (KeyCode == kKeyS && (Shift & kCtrl) != 0 && m_panelClick) {
        m_panelClick(kStorePanel);
        return; // the store may have unloaded the window
    }
    if (KeyCode == kKeyV && (Shift & kCtrl) != 0 && focusedGrid() >= 0) {
        m_flx[static_cast<std::size_t>(focusedGrid())]->EINFUEGEN(-1);
    }
}

void mdiEINGABE::Form_Resize() {
    const auto* frame = qobject_cast<const QMdiSubWindow*>(parentWidget());
    if (isMinimized() || (frame != nullptr && frame->isMinimized())) {
        return;
    }
    auto* fraKEN = control<QFrame>("fraKEN");
    if (fraKEN == nullptr) {
        return;
    }
    const double dpi = std::max(1, logicalDpiX());
    const auto toTwips = [dpi](int size) { return size * 1440.0 / dpi; };
    const auto toPixels = [dpi](double size) { return static_cast<int>(std::lround(size * dpi / 1440.0)); };
    const inputcore::BlockPlacement place =
        inputcore::placeBlocks(toTwips(width()), toTwips(SSTab->width()), toTwips(fraKEN->height()));
    SSTab->move(toPixels(place.ssTabLeft), toPixels(place.ssTabTop));
    fraKEN->move(toPixels(place.fraKENLeft), toPixels(place.fraKENTop));
}

void mdiEINGABE::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void mdiEINGABE::installEventHooks() {
    // Key preview: the window sees every key before the control that has the focus.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
    for (std::size_t i = 0; i < msgFLX.size(); ++i) {
        connectGridEvents(static_cast<int>(i));
    }
    // The check before a key or a press moves anything; the focus hook below stays for the focus moved by
    // code (and by events handed to a control straight away).
    m_leavingGate = std::make_unique<FieldLeavingGate>(
        *this, *SSTab,
        FieldLeavingGate::Calls{
            [this] { return fieldBeingEdited(); },
            [this](QWidget& field) { return !m_validating && !m_unloading && checkLeaving(field); }});
}

void mdiEINGABE::connectGridEvents(int index) {
    const auto i = static_cast<std::size_t>(index);
    FlexGridWidget* grid = msgFLX[i];
    inputcore::clsFLX& flx = *m_flx[i];
    grid->viewport()->installEventFilter(this);
    grid->viewport()->setMouseTracking(true);
    if (i < m_picFLX.size()) {
        m_picFLX[i]->setMouseTracking(true);
    }
    connect(grid, &QAbstractItemView::clicked, this, [this, &flx] {
        if (focusKept()) {
            return;
        }
        flx.EINFUEGEN(0);
        VORBELEGEN(SSTab->currentIndex());
    });
    const auto scrolled = [this, i, &flx] {
        // An open cell editor is committed after its column's rules, as when it is left; a refused value
        // keeps it open (and a scroll while its message is up commits nothing).
        const bool open = i < m_editors.size() && m_editors[i]->Visible();
        if (!open || (!m_validating && !checkLeaving(*m_txtFLX[i]))) {
            flx.EINFUEGEN(0);
        }
        (void)flx.BESCHRIFTEN(); // the header reports its own failures
    };
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
    connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
    const std::string suffix = "(" + std::to_string(index) + ")";
    const auto button = [&](const char* name, auto handler) {
        if (auto* b = control<QPushButton>(name + suffix)) {
            connect(b, &QPushButton::clicked, this, [this, handler] {
                if (!focusKept()) {
                    handler();
                }
            });
        }
    };
    button("cmdH", [&flx] {
        flx.EINFUEGEN(0);
        flx.ZEILEEINFUEGEN();
    });
    button("cmdW", [&flx] {
        flx.EINFUEGEN(0);
        flx.ZEILEENTFERNEN();
    });
    button("cmdK", [&flx] { flx.BEARBEITEN(-1, 0); });
    button("cmdE", [&flx] { flx.EINFUEGEN(-1); });
}

bool mdiEINGABE::replaceKeypadDecimal(QObject* watched, const QKeyEvent& event) {
    const QString sign = QString::fromStdString(m_context.DEZIMALPUNKT);
    if (sign.isEmpty() || event.text() == sign) {
        return false;
    }
    const int key = sign == QStringLiteral(",") ? Qt::Key_Comma : Qt::Key_Period;
    QKeyEvent typed(QEvent::KeyPress, key, event.modifiers() & ~Qt::KeypadModifier, sign);
    QCoreApplication::sendEvent(watched, &typed);
    return true;
}

bool mdiEINGABE::gridKeyPress(QObject* watched, int keyCode) {
    for (std::size_t i = 0; i < msgFLX.size(); ++i) {
        if (watched == msgFLX[i] && keyCode != 0) {
            m_flx[i]->BEARBEITEN(static_cast<std::int16_t>(keyCode), 0);
            VORBELEGEN(SSTab->currentIndex());
            return true; // a typed key does not search the grid
        }
    }
    for (std::size_t i = 0; i < m_txtFLX.size() && i < m_flx.size(); ++i) {
        if (watched == m_txtFLX[i] && keyCode != 0) {
            // Enter leaves the cell as a move of the focus does: its column's rules first, and a refused
            // value uses the key up, the editor kept open with its text selected.
            if (keyCode == 13 && checkLeaving(*m_txtFLX[i])) {
                return true;
            }
            m_flx[i]->EINFUEGEN(static_cast<std::int16_t>(keyCode));
            VORBELEGEN(SSTab->currentIndex());
            return keyCode == 13;
        }
    }
    return false;
}

bool mdiEINGABE::gridMouseEvent(QObject* watched, QEvent* event) {
    for (std::size_t i = 0; i < msgFLX.size(); ++i) {
        FlexGridWidget* grid = msgFLX[i];
        const bool onGrid = watched == grid->viewport();
        const bool onHeader = i < m_picFLX.size() && watched == m_picFLX[i];
        if (!onGrid && !onHeader) {
            continue;
        }
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        const int left = onGrid ? grid->viewport()->x() : 0;
        const auto x = static_cast<float>(grid->toTwips(left + at.x()));
        const auto y = static_cast<float>(grid->toTwips(at.y()));
        inputcore::clsFLX& flx = *m_flx[i];
        switch (event->type()) {
        case QEvent::MouseMove:
            flx.TOOLTIP(x, y);
            break;
        case QEvent::MouseButtonPress:
            if (onGrid && !focusKept()) {
                flx.BEARBEITEN(-2, x);
            }
            break;
        case QEvent::MouseButtonRelease:
            if (onGrid && !focusKept()) {
                flx.EINFUEGEN(-2);
            }
            break;
        case QEvent::MouseButtonDblClick:
            if (onGrid && !focusKept()) {
                flx.BEARBEITEN(0, 0);
            }
            break;
        default:
            break;
        }
    }
    return false;
}

bool mdiEINGABE::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (isKeypadDecimal(key) && replaceKeypadDecimal(watched, key)) {
            return true;
        }
        // The preview runs once, at the control that has the focus (a key it ignores goes on to its
        // parents, which the window watches too).
        const QWidget* focus = keyboardFocus(*this);
        if (focus != nullptr && watched != focus) {
            return false;
        }
        // Guards against the window going away under a quit or a store.
        const QPointer<QObject> alive(this);
        Form_KeyDown(keyDownCode(key), shiftBits(key.modifiers()));
        return alive != nullptr && gridKeyPress(watched, keyPressCode(key));
    }
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        auto* field = qobject_cast<QWidget*>(watched);
        const bool checked =
            field != nullptr && (inputcore::isCheckedField(field->objectName().toStdString()) ||
                                 (!m_txtFLX.empty() && field == m_txtFLX[0]));
        // Any move to another control leaves the field, inside the window or out of it (Tab past the last
        // field, a click on the main window or a panel); a message box, a menu, another window or the
        // close taking the focus do not.
        const QWidget* next = QApplication::focusWidget();
        const bool leaves = next != nullptr && next != field;
        if (checked && leaves && !m_unloading && reason != Qt::ActiveWindowFocusReason &&
            reason != Qt::PopupFocusReason) {
            focusLeaving(*field);
        }
        // The cohesion has no check of its own; leaving it renews the adhesion's proposal.
        if (leaves && !m_unloading && field != nullptr && field->objectName() == QStringLiteral("txtC")) {
            proposeAD();
        }
        return false;
    }
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return gridMouseEvent(watched, event);
    default:
        return QWidget::eventFilter(watched, event);
    }
}

} // namespace input

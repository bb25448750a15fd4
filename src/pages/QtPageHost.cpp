#include "pages/QtPageHost.h"

#include "layout/PageKeyboard.h"
#include "layout/PageRegistry.h"
#include "pages/QtForcePolygonSettings.h"
#include "pages/QtInfluenceChartSettings.h"
#include "pages/QtPageContextDialog.h"
#include "pages/QtPageWindow.h"
#include "pages/QtSlipLineFieldSettings.h"
#include "pages/QtSubstructureChooser.h"
#include "platform/Dialogs.h"
#include "platform/ErrorBox.h"
#include "platform/ProductInfo.h"
#include "qtplatform/QtCanvas.h"
#include "run/ProgramRun.h"
#include "runctx/StatusPanel.h"
#include "runctx/WindowHost.h"
#include "vb/VbError.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace pages {

QtPageHost::QtPageHost(runctx::WindowHost& host) : m_host(host) {
    m_discardedSheet.setPaper(true);
    // The right press on the table pictures of pages 3 to 7; the chooser's owner is the main window.
    setSettingsDialog("frmKONTEXT3bis71", [this](QWidget*) { QtSubstructureChooser::open(m_host); });
    // The right press on the force polygon picture of page 2.
    setSettingsDialog("frmKONTEXT21", [this](QWidget*) { QtForcePolygonSettings::open(m_host); });
    // The right press on page 1's slip-line field picture.
    setSettingsDialog("frmKONTEXT11", [this](QWidget*) { QtSlipLineFieldSettings::open(m_host); });
    // The right press on page 9's influence chart.
    setSettingsDialog("frmKONTEXT93", [this](QWidget*) { QtInfluenceChartSettings::open(m_host); });
    QObject::connect(
        m_host.mdiArea(), &QMdiArea::subWindowActivated, &m_receiver, [this](QMdiSubWindow* activated) {
            layout::PageRegistry* registry = m_host.pages();
            if (activated == nullptr || registry == nullptr) {
                return;
            }
            for (layout::PageForm* page : registry->loaded()) {
                if (auto* w = window(page->Name()); w != nullptr && w->subWindow() == activated) {
                    page->Form_Activate();
                }
            }
        });
}

QtPageHost::~QtPageHost() = default;

data::DataContext& QtPageHost::context() {
    return m_host.run().context();
}

platform::Dialogs& QtPageHost::dialogs() {
    return m_host.run().dialogs();
}

platform::Clock& QtPageHost::clock() {
    return m_host.run().clock();
}

platform::ProgressSink& QtPageHost::progress() {
    return m_host.run().progress();
}

drawing::Canvas& QtPageHost::printer() {
    return m_discardedSheet;
}

drawing::PrintTarget& QtPageHost::printTarget() {
    return m_otherTarget != nullptr ? *m_otherTarget : m_printTarget;
}

void QtPageHost::showSettingsDialog(const std::string& dialog) {
    if (const auto it = m_settingsDialogs.find(dialog); it != m_settingsDialogs.end() && it->second) {
        it->second(m_host.dialogOwner());
    }
}

std::int16_t keyCodeOf(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Escape:
        return layout::kKeyEscape;
    case Qt::Key_PageUp:
        return layout::kKeyPageUp;
    case Qt::Key_PageDown:
        return layout::kKeyPageDown;
    default:
        break;
    }
    // Qt's letter keys are the upper-case letters whatever the case typed.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        return static_cast<std::int16_t>(qtKey);
    }
    return 0;
}

std::int16_t shiftOf(Qt::KeyboardModifiers modifiers) {
    std::int16_t shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= layout::kShiftMask;
    if (modifiers & Qt::ControlModifier)
        shift |= layout::kCtrlMask;
    if (modifiers & Qt::AltModifier)
        shift |= layout::kAltMask;
    return shift;
}

double QtPageHost::frameWidth() const {
    return m_host.mdiArea()->viewport()->width() / qtplatform::QtCanvas::kScreenPixelsPerMm;
}

double QtPageHost::frameHeight() const {
    return m_host.mdiArea()->viewport()->height() / qtplatform::QtCanvas::kScreenPixelsPerMm;
}

vb::Expected<std::string> QtPageHost::BEARBEITER() {
    return m_host.run().BEARBEITER();
}

std::string QtPageHost::PROJEKT() const {
    return m_host.run().PROJEKT();
}

std::string QtPageHost::DEZIMALPUNKT() const {
    return m_host.run().DEZIMALPUNKT();
}

std::string QtPageHost::shortDatePicture() const {
    return shortDatePictureOf(QLocale::system().dateFormat(QLocale::ShortFormat));
}

std::string shortDatePictureOf(const QString& qtFormat) {
    // Day and month names have no picture here: such a locale gets the German short date.
    if (qtFormat.contains(QStringLiteral("MMM")) || qtFormat.contains(QStringLiteral("ddd")) ||
        qtFormat.isEmpty()) {
        return "dd.mm.yyyy";
    }
    std::string picture = qtFormat.toStdString();
    std::replace(picture.begin(), picture.end(), 'M', 'm');
    return picture;
}

void QtPageHost::stbMAIN_PanelClick(int panel) {
    m_host.stbMAIN_PanelClick(panel);
}

void QtPageHost::setPanelVisible(int panel, bool visible) {
    if (auto* p = m_host.stbMAIN(panel)) {
        p->setVisible(visible);
    }
}

void QtPageHost::mnuBEENDEN_Click() {
    m_host.mnuBEENDEN_Click();
}

void QtPageHost::doEvents() {
    for (auto* w : m_windows) {
        w->refresh();
    }
    // Painting and timers only: a key or click handled here could unload the pages still being drawn or
    // start a second command inside this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

std::unique_ptr<layout::PageWindow> QtPageHost::createWindow(const layout::PageDefinition& page) {
    const std::string name = page.name;
    auto w = std::make_unique<QtPageWindow>(page, m_host.mdiArea(), [this, name] {
        if (layout::PageRegistry* registry = m_host.pages()) {
            registry->unload(name);
        }
    });
    QtPageWindow* raw = w.get();
    raw->setKeyHandler([this, name](int key, Qt::KeyboardModifiers modifiers) {
        layout::PageRegistry* registry = m_host.pages();
        layout::PageForm* form = registry != nullptr ? registry->find(name) : nullptr;
        if (form == nullptr) {
            return;
        }
        // The handler has no box of its own: a failing load of a paging target reaches the standard box.
        if (auto s = layout::PageKeyboard(*registry, *this)
                         .Form_KeyDown(*form, keyCodeOf(key), shiftOf(modifiers));
            !s) {
            platform::errorBox(dialogs(), s.error(), platform::ProductInfo::productName);
        }
    });
    raw->setMouseHandler([this, name](std::size_t index, int button) {
        layout::PageRegistry* registry = m_host.pages();
        if (layout::PageForm* form = registry != nullptr ? registry->find(name) : nullptr) {
            form->picBILD_MouseDown(index, static_cast<std::int16_t>(button));
        }
    });
    raw->setClickHandler([this, name] { Form_Click(name); });
    m_windows.push_back(raw);
    QObject::connect(raw, &QObject::destroyed, &m_receiver,
                     [this, raw] { m_windows.erase(std::find(m_windows.begin(), m_windows.end(), raw)); });
    return w;
}

QtPageWindow* QtPageHost::window(const std::string& page) const {
    for (auto* w : m_windows) {
        if (w->page() != nullptr && w->page()->objectName().toStdString() == page) {
            return w;
        }
    }
    return nullptr;
}

layout::PageForm* QtPageHost::activePage() const {
    const QWidget* active = m_host.activeChild();
    layout::PageRegistry* registry = m_host.pages();
    if (active == nullptr || registry == nullptr) {
        return nullptr;
    }
    for (layout::PageForm* page : registry->loaded()) {
        if (const QtPageWindow* w = window(page->Name()); w != nullptr && w->page() == active) {
            return page;
        }
    }
    return nullptr;
}

void QtPageHost::Form_Click(const std::string& name) {
    layout::PageRegistry* registry = m_host.pages();
    layout::PageForm* page = registry != nullptr ? registry->find(name) : nullptr;
    if (page == nullptr) {
        return;
    }
    try {
        if (!m_contextDialog) {
            m_contextDialog =
                new QtPageContextDialog(m_host.run().SPRACHE(), dialogs(),
                                        [this]() -> layout::PageContextTarget* { return activePage(); });
        }
        page->Form_Click(m_contextDialog->model());
        m_contextDialog->present();
    } catch (const std::exception& e) {
        dialogs().messageBox(vb::errorBoxText(vb::Error{vb::kInvalidCall, e.what()}),
                             platform::MsgButtons::Ok, platform::MsgIcon::Exclamation,
                             layout::frmKONTEXT::kTitle);
    }
}

QtPageContextDialog* QtPageHost::contextDialog() const {
    return m_contextDialog.data();
}

} // namespace pages

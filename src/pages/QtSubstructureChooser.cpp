#include "pages/QtSubstructureChooser.h"

#include "platform/Dialogs.h"
#include "run/ProgramRun.h"
#include "runctx/WindowHost.h"
#include "vb/VbError.h"

#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include <cmath>
#include <exception>

namespace pages {

namespace {

int px(double twips) {
    return static_cast<int>(std::lround(twips / 15.0));
}

QRect twipsRect(double left, double top, double width, double height) {
    return {px(left), px(top), px(width), px(height)};
}

} // namespace

QtSubstructureChooser::QtSubstructureChooser(runctx::WindowHost& host)
    : QDialog(host.dialogOwner()), m_host(host) {
    setObjectName(QStringLiteral("frmKONTEXT3bis71"));
    setModal(true);
    setWindowTitle(QStringLiteral("Kontextmenü Unterstruktur"));
    const QFont plain(QStringLiteral("Arial"), 9);
    setFont(plain);
    setFixedSize(px(3915), px(2895));

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("fraKZ"));
    frame->setGeometry(twipsRect(120, 120, 3675, 2055));
    auto* label = new QLabel(QStringLiteral("Auswahl angezeigte Unterstruktur"), frame);
    label->setObjectName(QStringLiteral("lblKZ"));
    QFont bold = plain;
    bold.setBold(true);
    label->setFont(bold);
    label->setGeometry(twipsRect(240, 240, 2910, 225));
    m_liKZ = new QListWidget(frame);
    m_liKZ->setObjectName(QStringLiteral("liKZ"));
    m_liKZ->setGeometry(twipsRect(240, 480, 3255, 1410));
    m_list = std::make_unique<qtplatform::QtListControl>(*m_liKZ);

    auto* buttons = new QFrame(this);
    buttons->setObjectName(QStringLiteral("fraSCHALTFLAECHEN"));
    buttons->setGeometry(twipsRect(120, 2280, 3645, 495));
    m_cmdOK = new QPushButton(QStringLiteral("OK"), buttons);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setGeometry(twipsRect(120, 0, 1600, 400));
    m_cmdABBRECHEN = new QPushButton(QStringLiteral("Abbrechen"), buttons);
    m_cmdABBRECHEN->setObjectName(QStringLiteral("cmdABBRECHEN"));
    m_cmdABBRECHEN->setGeometry(twipsRect(1920, 0, 1600, 400));
    connect(m_cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(m_cmdABBRECHEN, &QPushButton::clicked, this, [this] { reject(); });

    run::ProgramRun& run = m_host.run();
    if (layout::PageRegistry* registry = m_host.pages()) {
        m_core = std::make_unique<layout::frmKONTEXT3bis71>(run.context(), run.dialogs(), *registry);
        try {
            m_core->Form_Load(*m_list);
        } catch (const std::exception& e) {
            run.dialogs().messageBox(vb::errorBoxText(vb::Error{vb::kInvalidCall, e.what()}),
                                     platform::MsgButtons::Ok, platform::MsgIcon::Exclamation,
                                     layout::frmKONTEXT3bis71::kTitle);
        }
    }
}

// The table objects are released with the core when the dialog unloads.
QtSubstructureChooser::~QtSubstructureChooser() = default;

void QtSubstructureChooser::open(runctx::WindowHost& host) {
    QtSubstructureChooser chooser(host);
    chooser.exec();
}

void QtSubstructureChooser::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    place();
}

void QtSubstructureChooser::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    place();
}

void QtSubstructureChooser::place() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen != nullptr && !isMinimized()) {
        const QRect s = screen->geometry();
        move(s.width() / 10, s.height() / 10);
    }
}

void QtSubstructureChooser::cmdOK_Click() {
    bool close = true;
    try {
        close = m_core == nullptr || m_core->cmdOK_Click(*m_list);
    } catch (const std::exception& e) {
        m_host.run().dialogs().messageBox(vb::errorBoxText(vb::Error{vb::kInvalidCall, e.what()}),
                                          platform::MsgButtons::Ok, platform::MsgIcon::Exclamation,
                                          layout::frmKONTEXT3bis71::kTitle);
    }
    if (close) {
        accept();
    }
}

} // namespace pages

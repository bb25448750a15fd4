#include "pages/QtSubstructureChooser.h"

#include "platform/Dialogs.h"
#include "qtplatform/CaptionFit.h"
#include "qtplatform/FormDesign.h"
#include "run/ProgramRun.h"
#include "runctx/WindowHost.h"
#include "vb/VbError.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <exception>

namespace pages {

using qtplatform::FormDesign;

QtSubstructureChooser::QtSubstructureChooser(runctx::WindowHost& host)
    : QDialog(host.dialogOwner()), m_host(host) {
    setObjectName(QStringLiteral("frmKONTEXT3bis71"));
    setModal(true);
    setWindowTitle(QStringLiteral("Kontextmenü Unterstruktur"));
    setFont(FormDesign::arial(9, false));
    setFixedSize(FormDesign::pixels(*this, 3915), FormDesign::pixels(*this, 2895));

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("fraKZ"));
    frame->setGeometry(FormDesign::rect(*this, 120, 120, 3675, 2055));
    auto* label = new QLabel(QStringLiteral("Auswahl angezeigte Unterstruktur"), frame);
    label->setObjectName(QStringLiteral("lblKZ"));
    label->setFont(FormDesign::arial(9, true));
    label->setGeometry(FormDesign::rect(*this, 240, 240, 2910, 225));
    m_liKZ = new QListWidget(frame);
    m_liKZ->setObjectName(QStringLiteral("liKZ"));
    m_liKZ->setGeometry(FormDesign::rect(*this, 240, 480, 3255, 1410));
    m_list = std::make_unique<qtplatform::QtListControl>(*m_liKZ);

    auto* buttons = new QFrame(this);
    buttons->setObjectName(QStringLiteral("fraSCHALTFLAECHEN"));
    buttons->setGeometry(FormDesign::rect(*this, 120, 2280, 3645, 495));
    m_cmdOK = new QPushButton(QStringLiteral("OK"), buttons);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setGeometry(FormDesign::rect(*this, 120, 0, 1600, 400));
    m_cmdABBRECHEN = new QPushButton(QStringLiteral("Abbrechen"), buttons);
    m_cmdABBRECHEN->setObjectName(QStringLiteral("cmdABBRECHEN"));
    m_cmdABBRECHEN->setGeometry(FormDesign::rect(*this, 1920, 0, 1600, 400));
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
    qtplatform::CaptionFit::fit(*this);
    QDialog::showEvent(event);
    place();
}

void QtSubstructureChooser::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    place();
}

void QtSubstructureChooser::place() {
    FormDesign::placeOnScreen(*this, 0.1, 0.1);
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

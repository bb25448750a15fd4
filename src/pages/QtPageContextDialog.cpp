#include "pages/QtPageContextDialog.h"

#include "platform/Dialogs.h"
#include "qtplatform/BusyCursor.h"
#include "qtplatform/CaptionFit.h"
#include "qtplatform/FormDesign.h"
#include "vb/VbError.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>

#include <exception>

namespace pages {

using qtplatform::FormDesign;

QtPageContextDialog::QtPageContextDialog(int SPRACHE, platform::Dialogs& dialogs,
                                         std::function<layout::PageContextTarget*()> activePage)
    : QDialog(nullptr), m_model(SPRACHE), m_dialogs(dialogs), m_activePage(std::move(activePage)) {
    const layout::PageContextTexts& t = m_model.texts();
    setObjectName(QStringLiteral("frmKONTEXT"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(FormDesign::text(t.caption));
    setFont(FormDesign::arial(9, false));
    setFixedSize(FormDesign::pixels(*this, 3915), FormDesign::pixels(*this, 3765));

    m_fraSKALEN = new QGroupBox(FormDesign::text(t.fraSKALEN), this);
    m_fraSKALEN->setObjectName(QStringLiteral("fraSKALEN"));
    m_fraSKALEN->setFont(FormDesign::arial(9.75, true));
    m_fraSKALEN->setGeometry(FormDesign::rect(*this, 120, 75, 3675, 2955));
    // Explicitly not bold: the frame's bold would otherwise pass on to its controls.
    const QFont plain = FormDesign::arial(9, false);
    const std::string* colourTexts[2] = {&t.cmdFARBEN0, &t.cmdFARBEN1};
    for (int i = 0; i < 2; ++i) {
        m_cmdFARBEN[i] = new QPushButton(FormDesign::text(*colourTexts[i]), m_fraSKALEN);
        m_cmdFARBEN[i]->setObjectName(QStringLiteral("cmdFARBEN%1").arg(i));
        m_cmdFARBEN[i]->setFont(plain);
        m_cmdFARBEN[i]->setAutoDefault(false);
        m_cmdFARBEN[i]->setGeometry(FormDesign::rect(*this, 360, i == 0 ? 480 : 1080, 2295, 375));
        connect(m_cmdFARBEN[i], &QPushButton::clicked, this,
                [this, i] { m_model.cmdFARBEN_Click(static_cast<std::size_t>(i), m_dialogs); });
    }
    m_chkBOKF = new QCheckBox(FormDesign::text(t.chkBOKF), m_fraSKALEN);
    m_chkBOKF->setObjectName(QStringLiteral("chkBOKF"));
    m_chkBOKF->setFont(plain);
    m_chkBOKF->setGeometry(FormDesign::rect(*this, 240, 1680, 2415, 375));
    m_chkBOKFS = new QCheckBox(FormDesign::text(t.chkBOKFS), m_fraSKALEN);
    m_chkBOKFS->setObjectName(QStringLiteral("chkBOKFS"));
    m_chkBOKFS->setFont(plain);
    m_chkBOKFS->setGeometry(FormDesign::rect(*this, 240, 2280, 3135, 375));
    connect(m_chkBOKF, &QCheckBox::clicked, this, [this](bool ticked) {
        m_model.chkBOKF(ticked);
        showModel();
    });
    connect(m_chkBOKFS, &QCheckBox::clicked, this, [this](bool ticked) { m_model.chkBOKFS(ticked); });

    auto* buttons = new QFrame(this);
    buttons->setObjectName(QStringLiteral("fraSCHALTFLAECHEN"));
    buttons->setGeometry(FormDesign::rect(*this, 120, 3150, 3645, 495));
    m_cmdOK = new QPushButton(FormDesign::text(t.cmdOK), buttons);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setGeometry(FormDesign::rect(*this, 90, 30, 1600, 400));
    m_cmdABBRECHEN = new QPushButton(FormDesign::text(t.cmdABBRECHEN), buttons);
    m_cmdABBRECHEN->setObjectName(QStringLiteral("cmdABBRECHEN"));
    m_cmdABBRECHEN->setGeometry(FormDesign::rect(*this, 1920, 30, 1600, 400));
    connect(m_cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(m_cmdABBRECHEN, &QPushButton::clicked, this, [this] { close(); });
    showModel();
    qtplatform::CaptionFit::fit(*this);
}

void QtPageContextDialog::present() {
    show();
    place();
    raise();
    activateWindow();
    // Headless and under some window managers the dialog is not activated again: the switches follow the
    // tags here as well.
    Form_Activate();
}

bool QtPageContextDialog::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        Form_Activate();
    }
    return QDialog::event(e);
}

void QtPageContextDialog::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    place();
}

void QtPageContextDialog::place() {
    if (!isMinimized()) {
        move(FormDesign::pixels(*this, 1134), FormDesign::pixels(*this, 1984.5));
    }
}

void QtPageContextDialog::Form_Activate() {
    m_model.Form_Activate();
    showModel();
}

void QtPageContextDialog::showModel() {
    m_chkBOKF->setChecked(m_model.chkBOKF());
    m_chkBOKFS->setChecked(m_model.chkBOKFS());
    m_chkBOKFS->setEnabled(m_model.chkBOKFSEnabled());
}

void QtPageContextDialog::cmdOK_Click() {
    {
        qtplatform::BusyCursor busy;
        try {
            m_model.cmdOK_Click(m_activePage ? m_activePage() : nullptr, m_dialogs);
        } catch (const std::exception& e) {
            // Nothing escapes the button: an unexpected failure shows the dialog's box too.
            m_dialogs.messageBox(vb::errorBoxText(vb::Error{vb::kInvalidCall, e.what()}),
                                 platform::MsgButtons::Ok, platform::MsgIcon::Exclamation,
                                 layout::frmKONTEXT::kTitle);
        }
    }
    close();
}

} // namespace pages

#include "pages/PictureSettingsForm.h"

#include "layout/PictureSettingsDialog.h"
#include "platform/ErrorBox.h"
#include "qtplatform/BusyCursor.h"
#include "qtplatform/FormDesign.h"
#include "qtplatform/QtCanvas.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <cmath>
#include <exception>

namespace pages {

namespace {

int px(double mm) {
    return static_cast<int>(std::lround(mm * qtplatform::QtCanvas::kScreenPixelsPerMm));
}

const char* const kMarginNames[] = {"RL", "RR", "RO", "RU"};

} // namespace

QRect PictureSettingsForm::pixels(MmRect mm) {
    return {px(mm.left), px(mm.top), px(mm.width), px(mm.height)};
}

QLabel* PictureSettingsForm::addLabel(QWidget* parent, const char* name, const QString& caption, MmRect mm,
                                      bool bold) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(pixels(mm));
    if (bold) {
        l->setFont(qtplatform::FormDesign::arial(9, true));
    }
    return l;
}

PictureSettingsForm::PictureSettingsForm(QWidget* owner, const QString& title, const QStringList& tabs,
                                         double clientHeight, double buttonsTop)
    : QDialog(owner) {
    setModal(true);
    setWindowTitle(title);
    setFont(qtplatform::FormDesign::arial(9, false));
    setFixedSize(px(68.3), px(clientHeight));

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab"));
    m_tabs->setGeometry(pixels({0, 0, 68.5, 97.6}));
    for (int i = 0; i < tabs.size(); ++i) {
        auto* holder = new QWidget;
        auto* page = new QFrame(holder);
        page->setObjectName(QStringLiteral("fraREITER%1").arg(i));
        // The tab's own area starts below the tab row; the page lies 2.1 mm in from the control's edge.
        page->setGeometry(px(2.1), px(1.0), px(64.3), px(89.2));
        m_tabs->addTab(holder, tabs.at(i));
        m_pages.push_back(page);
    }

    auto* buttons = new QFrame(this);
    buttons->setObjectName(QStringLiteral("fraSCHALTFLAECHEN"));
    buttons->setGeometry(pixels({1.6, buttonsTop, 64.3, 8.7}));
    m_cmdOK = new QPushButton(QStringLiteral("OK"), buttons);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setGeometry(pixels({1.6, 0.5, 28.2, 7.1}));
    m_cmdOK->setDefault(true);
    m_cmdABBRECHEN = new QPushButton(QStringLiteral("Abbrechen"), buttons);
    m_cmdABBRECHEN->setObjectName(QStringLiteral("cmdABBRECHEN"));
    m_cmdABBRECHEN->setGeometry(pixels({33.9, 0.5, 28.2, 7.1}));
    m_cmdABBRECHEN->setAutoDefault(false);
    connect(m_cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    // Esc is the dialog's reject: the cancel button.
    connect(m_cmdABBRECHEN, &QPushButton::clicked, this, [this] { reject(); });
}

PictureSettingsForm::~PictureSettingsForm() = default;

PictureSettingsForm::MarginRow PictureSettingsForm::addMarginRow(QWidget* page, int which,
                                                                 const QString& caption, const QString& unit,
                                                                 MmRect label, MmRect box, MmRect unitLabel) {
    const auto index = static_cast<std::size_t>(which);
    const QString name = QString::fromLatin1(kMarginNames[index]);
    const QString tip = QString::fromUtf8(layout::PictureSettingsDialog::marginToolTips().at(index).c_str());
    MarginRow row{new QLabel(caption, page), new QLineEdit(page), new QLabel(unit, page)};
    row.label->setObjectName(QStringLiteral("lbl%1_0").arg(name));
    row.label->setToolTip(tip);
    row.label->setGeometry(pixels(label));
    row.box->setObjectName(QStringLiteral("txt%1").arg(name));
    row.box->setGeometry(pixels(box));
    row.unit->setObjectName(QStringLiteral("lbl%1_1").arg(name));
    row.unit->setGeometry(pixels(unitLabel));
    return row;
}

void PictureSettingsForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    m_tabs->setCurrentIndex(0);
    place();
    guarded([this] {
        m_core->Form_Load();
        return true;
    });
}

void PictureSettingsForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    place();
}

void PictureSettingsForm::place() {
    qtplatform::FormDesign::placeOnScreen(*this, 0.2, 0.1);
}

void PictureSettingsForm::cmdOK_Click() {
    bool close = true;
    {
        qtplatform::BusyCursor busy;
        close = guarded([this] { return m_core->cmdOK_Click(); });
    }
    if (close) {
        accept();
    }
}

bool PictureSettingsForm::guarded(const std::function<bool()>& step) {
    if (m_core == nullptr) {
        return true;
    }
    try {
        return step();
    } catch (const std::exception& e) {
        // Nothing escapes the form: an unexpected failure shows the dialog's box, and the dialog stays.
        platform::errorBox(m_core->dialogs(), vb::Error{vb::kInvalidCall, e.what()}, m_core->title());
        return false;
    }
}

} // namespace pages

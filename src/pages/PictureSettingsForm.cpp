#include "pages/PictureSettingsForm.h"

#include "layout/PictureSettingsDialog.h"
#include "platform/ErrorBox.h"
#include "qtplatform/BusyCursor.h"
#include "qtplatform/CaptionFit.h"
#include "qtplatform/FormDesign.h"
#include "qtplatform/QtCanvas.h"

#include <QComboBox>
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

QComboBox* dropDown(QWidget* parent, const char* name, PictureSettingsForm::MmRect at) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setEditable(false);
    list->setGeometry(PictureSettingsForm::pixels(at));
    return list;
}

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

PictureSettingsForm::RangesTab PictureSettingsForm::addRangesTab(QWidget* page) {
    RangesTab tab{};
    addLabel(page, "lblR", QStringLiteral("Randabstände"), {5.8, 6.9, 21.7, 4.0}, true);
    const QString captions[] = {QStringLiteral("links"), QStringLiteral("rechts"), QStringLiteral("oben"),
                                QStringLiteral("unten")};
    const MmRect labels[] = {
        {18.5, 13.2, 6.9, 4.0}, {16.4, 19.0, 9.0, 4.0}, {17.5, 25.4, 7.4, 4.0}, {16.9, 31.2, 8.2, 4.0}};
    const double boxTops[] = {11.6, 18.0, 24.3, 30.7};
    const double unitTops[] = {13.2, 19.0, 25.4, 31.7};
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<std::size_t>(i);
        tab.margins[k] = addMarginRow(page, i, captions[k], QStringLiteral("[mm]"), labels[k],
                                      {27.5, boxTops[k], 17.6, 5.8}, {46.6, unitTops[k], 7.4, 4.0})
                             .box;
    }
    addLabel(page, "lblXACHSE", QStringLiteral("x-Achse"), {5.3, 39.2, 14.0, 4.0}, true);
    addLabel(page, "lblXMIN", QStringLiteral("Xmin"), {18.5, 45.5, 7.7, 4.0});
    tab.lists[0] = dropDown(page, "cboXMIN", {27.8, 44.2, 17.7, 6.1});
    addLabel(page, "lblDEX", QStringLiteral("Δ"), {21.2, 52.4, 2.4, 4.0});
    addLabel(page, "lblXDIFF", QStringLiteral("X"), {23.3, 52.6, 2.4, 4.0});
    tab.lists[1] = dropDown(page, "cboXDIFF", {27.8, 51.6, 17.7, 6.1});
    addLabel(page, "lblYACHSE", QStringLiteral("y-Achse"), {4.2, 61.1, 14.0, 4.0}, true);
    addLabel(page, "lblYMIN", QStringLiteral("Ymin"), {18.5, 67.5, 7.7, 4.0});
    tab.lists[2] = dropDown(page, "cboYMIN", {27.8, 66.4, 17.7, 6.1});
    addLabel(page, "lblDEY", QStringLiteral("Δ"), {21.7, 74.6, 2.4, 4.0});
    addLabel(page, "lblYDIFF", QStringLiteral("Y"), {23.8, 74.6, 2.4, 4.0});
    tab.lists[3] = dropDown(page, "cboYDIFF", {27.8, 73.8, 17.7, 6.1});
    return tab;
}

void PictureSettingsForm::showEvent(QShowEvent* event) {
    qtplatform::CaptionFit::fit(*this);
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

#include "pages/QtSlipLineFieldSettings.h"

#include "content/slipfield/frmKONTEXT11.h"
#include "layout/PageForm.h"
#include "layout/PageRegistry.h"
#include "qtplatform/FormDesign.h"
#include "qtplatform/QtCheckControl.h"
#include "qtplatform/QtComboControl.h"
#include "qtplatform/QtTextControl.h"
#include "run/ProgramRun.h"
#include "runctx/WindowHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace pages {

namespace {

QLineEdit* textBox(QWidget* parent, const char* name, PictureSettingsForm::MmRect at) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(PictureSettingsForm::pixels(at));
    return box;
}

// Redraws page 1's picture and then its legend on the screen.
void redrawPage1(runctx::WindowHost& host) {
    if (layout::PageRegistry* registry = host.pages()) {
        if (layout::PageForm* page = registry->find("mdiSEITE1")) {
            page->BILD(0, 0, 0, 0);
            page->BILD(1, 0, 0, 0);
        }
    }
}

} // namespace

QtSlipLineFieldSettings::QtSlipLineFieldSettings(runctx::WindowHost& host)
    : PictureSettingsForm(host.dialogOwner(), QString::fromUtf8(content::slipfield::frmKONTEXT11::kCaption),
                          {QStringLiteral("Maßstäbe"), QStringLiteral("Bild"), QStringLiteral("Elemente")},
                          109.0, 98.9) {
    setObjectName(QStringLiteral("frmKONTEXT11"));
    buildScales(fraREITER(0));
    buildPicture(fraREITER(1));
    buildElements(fraREITER(2));

    const auto text = [this](QLineEdit* box) -> data::TextControl& {
        m_texts.push_back(std::make_unique<qtplatform::QtTextControl>(*box));
        return *m_texts.back();
    };
    const auto combo = [this](QComboBox* list) -> data::ComboControl& {
        m_combos.push_back(std::make_unique<qtplatform::QtComboControl>(*list));
        return *m_combos.back();
    };
    content::slipfield::frmKONTEXT11::Controls controls{
        text(m_txtMX),      text(m_txtMSP),     text(m_txtMK),      text(m_margins[0]),
        text(m_margins[1]), text(m_margins[2]), text(m_margins[3]), combo(m_lists[0]),
        combo(m_lists[1]),  combo(m_lists[2]),  combo(m_lists[3]),  {}};
    for (std::size_t i = 0; i < m_checks.size(); ++i) {
        m_checkControls.push_back(std::make_unique<qtplatform::QtCheckControl>(*m_checks[i]));
        controls.chkBOA[i] = m_checkControls.back().get();
    }
    run::ProgramRun& run = host.run();
    m_core = std::make_unique<content::slipfield::frmKONTEXT11>(
        run.context(), run.dialogs(), run.DEZIMALPUNKT(), controls, [&host] { redrawPage1(host); });
    setCore(m_core.get());
}

QtSlipLineFieldSettings::~QtSlipLineFieldSettings() = default;

void QtSlipLineFieldSettings::buildScales(QWidget* page) {
    addLabel(page, "lblM", QStringLiteral("Längen"), {4.8, 6.9, 11.1, 4.0}, true);
    addLabel(page, "lblMX", QStringLiteral("10 mm ="), {12.2, 12.7, 13.0, 4.0});
    m_txtMX = textBox(page, "txtMX", {27.0, 11.6, 17.6, 5.8});
    addLabel(page, "lblLaenge", QStringLiteral("m"), {46.6, 12.7, 4.5, 4.5});
    addLabel(page, "lblMSP_0", QStringLiteral("Spannungen"), {4.8, 21.7, 18.8, 4.0}, true);
    addLabel(page, "lblMSP_1", QStringLiteral("10 mm = "), {12.2, 27.5, 13.8, 4.0});
    m_txtMSP = textBox(page, "txtMSP", {27.0, 26.5, 17.6, 6.1});
    addLabel(page, "lblMSP_2", QStringLiteral("kN/m²"), {46.6, 27.5, 8.7, 4.0});
    addLabel(page, "lblMK_0", QStringLiteral("Kräfte"), {4.8, 36.0, 9.3, 4.0}, true);
    addLabel(page, "lblMK_1", QStringLiteral("10 mm = "), {12.2, 42.3, 13.8, 4.0});
    m_txtMK = textBox(page, "txtMK", {27.5, 41.3, 17.2, 5.8});
    addLabel(page, "lblMK_2", QStringLiteral("kN"), {46.6, 42.3, 4.0, 4.0});
}

void QtSlipLineFieldSettings::buildPicture(QWidget* page) {
    const RangesTab tab = addRangesTab(page);
    m_margins = tab.margins;
    m_lists = tab.lists;
}

void QtSlipLineFieldSettings::buildElements(QWidget* page) {
    struct Frame {
        const char* name;
        const char* caption;
        MmRect at;
    };
    const Frame frames[] = {{"frmSpannungen", "Spannungen", {2.1, 4.2, 59.5, 27.8}},
                            {"frmResultierende", "Resultierende", {2.1, 33.3, 59.5, 27.2}},
                            {"frmSonstige", "Sonstige", {2.1, 62.4, 59.5, 22.5}}};
    struct Check {
        int frame;
        const char* caption;
        MmRect at;
    };
    const Check checks[] = {{0, "1.Rand", {4.8, 6.9, 30.2, 4.5}},
                            {0, "2.Rand", {4.8, 11.1, 28.3, 4.5}},
                            {0, "Unteren Rand", {4.8, 15.3, 26.2, 4.5}},
                            {0, "Innere Ränder", {4.8, 19.6, 28.3, 4.5}},
                            {1, "1.Rand", {4.8, 6.3, 25.1, 4.5}},
                            {1, "2.Rand", {4.8, 10.6, 18.8, 4.5}},
                            {1, "Unterer Rand", {4.8, 14.8, 26.2, 4.0}},
                            {1, "Innere Ränder", {4.8, 19.0, 27.5, 4.5}},
                            {2, "Punktenetz", {4.8, 6.3, 23.3, 4.5}},
                            {2, "Gewicht", {4.8, 10.6, 18.5, 4.5}},
                            {2, "Randlinien der Bereiche", {4.8, 14.8, 41.8, 4.5}}};
    QGroupBox* boxes[3] = {};
    for (int i = 0; i < 3; ++i) {
        const Frame& f = frames[i];
        boxes[i] = new QGroupBox(QString::fromUtf8(f.caption), page);
        boxes[i]->setObjectName(QString::fromLatin1(f.name));
        boxes[i]->setGeometry(pixels(f.at));
        boxes[i]->setStyleSheet(
            QStringLiteral("QGroupBox { font-weight: bold; } QCheckBox { font-weight: normal; }"));
    }
    for (std::size_t i = 0; i < m_checks.size(); ++i) {
        const Check& c = checks[i];
        auto* box = new QCheckBox(QString::fromUtf8(c.caption), boxes[c.frame]);
        box->setObjectName(QStringLiteral("chkBOA%1").arg(i + 1));
        box->setGeometry(pixels(c.at));
        m_checks[i] = box;
    }
}

void QtSlipLineFieldSettings::showEvent(QShowEvent* event) {
    PictureSettingsForm::showEvent(event);
    for (int n = 1; n <= 11; ++n) {
        chkBOA(n)->setVisible(!(m_core->DK() && content::slipfield::frmKONTEXT11::hiddenWithDK(n)));
    }
}

void QtSlipLineFieldSettings::open(runctx::WindowHost& host) {
    QtSlipLineFieldSettings dialog(host);
    dialog.exec();
}

} // namespace pages

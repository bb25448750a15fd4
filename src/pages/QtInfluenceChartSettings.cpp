#include "pages/QtInfluenceChartSettings.h"

#include "content/studies/frmKONTEXT93.h"
#include "layout/PageForm.h"
#include "layout/PageRegistry.h"
#include "qtplatform/QtComboControl.h"
#include "qtplatform/QtOptionControl.h"
#include "qtplatform/QtTextControl.h"
#include "run/ProgramRun.h"
#include "runctx/WindowHost.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>

namespace pages {

namespace {

constexpr std::size_t kChart = 2;

// Redraws page 9's chart on the screen.
void redrawChart(runctx::WindowHost& host) {
    if (layout::PageRegistry* registry = host.pages()) {
        if (layout::PageForm* page = registry->find("mdiSEITE9")) {
            page->BILD(kChart, 0, 0, 0);
        }
    }
}

} // namespace

QtInfluenceChartSettings::QtInfluenceChartSettings(runctx::WindowHost& host)
    : PictureSettingsForm(host.dialogOwner(), QString::fromUtf8(content::studies::frmKONTEXT93::kCaption),
                          {QStringLiteral("Bild"), QStringLiteral("Elemente")}, 107.7, 98.4) {
    setObjectName(QStringLiteral("frmKONTEXT93"));
    m_tab = addRangesTab(fraREITER(0));
    buildElements(fraREITER(1));

    std::array<data::TextControl*, 4> margins{};
    for (std::size_t i = 0; i < m_tab.margins.size(); ++i) {
        m_texts.push_back(std::make_unique<qtplatform::QtTextControl>(*m_tab.margins[i]));
        margins[i] = m_texts.back().get();
    }
    for (QComboBox* list : m_tab.lists) {
        m_combos.push_back(std::make_unique<qtplatform::QtComboControl>(*list));
    }
    std::array<data::OptionControl*, 3> options{};
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        m_optionControls.push_back(std::make_unique<qtplatform::QtOptionControl>(*m_options[i]));
        options[i] = m_optionControls.back().get();
    }
    run::ProgramRun& run = host.run();
    m_core = std::make_unique<content::studies::frmKONTEXT93>(
        run.context(), run.dialogs(), run.DEZIMALPUNKT(),
        content::studies::frmKONTEXT93::Controls{
            margins, {*m_combos[0], *m_combos[1], *m_combos[2], *m_combos[3]}, options},
        [&host] { redrawChart(host); });
    setCore(m_core.get());
}

// The table objects are released with the core when the dialog unloads.
QtInfluenceChartSettings::~QtInfluenceChartSettings() = default;

void QtInfluenceChartSettings::buildElements(QWidget* page) {
    auto* frame = new QGroupBox(QStringLiteral("Einflußfaktor"), page);
    frame->setObjectName(QStringLiteral("frmREITER1"));
    frame->setGeometry(pixels({3.2, 5.8, 57.9, 24.6}));
    frame->setStyleSheet(
        QStringLiteral("QGroupBox { font-weight: bold; } QRadioButton, QLabel { font-weight: normal; }"));
    struct Option {
        const char* caption;
        MmRect at;
    };
    const Option options[] = {{"Wichte", {4.8, 6.9, 16.1, 4.5}},
                              {"Überlagerungsdruck q", {4.8, 11.6, 38.9, 4.5}},
                              {"Kohäsion c", {4.8, 16.4, 22.0, 4.5}}};
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        auto* option = new QRadioButton(QString::fromUtf8(options[i].caption), frame);
        option->setObjectName(QStringLiteral("optBOA12_%1").arg(i));
        option->setGeometry(pixels(options[i].at));
        // This platform's indicator and text can be wider than the design's box: never cut the caption.
        option->resize(std::max(option->width(), option->sizeHint().width()), option->height());
        m_options[i] = option;
    }
    // The gamma stands right after "Wichte", at the design's place or after the caption where that is wider.
    QLabel* gamma = addLabel(frame, "Label1", QStringLiteral("γ"), {20.1, 6.9, 1.9, 4.2});
    gamma->move(std::max(gamma->x(), m_options[0]->x() + m_options[0]->sizeHint().width()), gamma->y());
    gamma->resize(std::max(gamma->width(), gamma->sizeHint().width()), gamma->height());
}

void QtInfluenceChartSettings::open(runctx::WindowHost& host) {
    QtInfluenceChartSettings dialog(host);
    dialog.exec();
}

} // namespace pages

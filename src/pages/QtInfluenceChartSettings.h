#pragma once

#include "pages/PictureSettingsForm.h"

#include <array>
#include <memory>
#include <vector>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace data {
class ComboControl;
class OptionControl;
class TextControl;
} // namespace data
namespace content::studies {
class frmKONTEXT93;
}
namespace runctx {
class WindowHost;
}

namespace pages {

// "Kontextmenü Grafik" (frmKONTEXT93): the settings of page 9's influence chart on the tabs "Bild" (margins
// and axis ranges) and "Elemente" (the influence factor), over content::studies::frmKONTEXT93. OK redraws the
// chart.
class QtInfluenceChartSettings : public PictureSettingsForm {
    Q_OBJECT
public:
    explicit QtInfluenceChartSettings(runctx::WindowHost& host);
    ~QtInfluenceChartSettings() override;

    QLineEdit* margin(int which) const { return m_tab.margins.at(static_cast<std::size_t>(which)); }
    // cboXMIN, cboXDIFF, cboYMIN, cboYDIFF.
    QComboBox* cbo(int index) const { return m_tab.lists.at(static_cast<std::size_t>(index)); }
    QRadioButton* optBOA12(int index) const { return m_options.at(static_cast<std::size_t>(index)); }

    // The right press on page 9's chart: opens the dialog modally and waits.
    static void open(runctx::WindowHost& host);

private:
    void buildElements(QWidget* page);

    RangesTab m_tab{};
    std::array<QRadioButton*, 3> m_options{};
    std::vector<std::unique_ptr<data::TextControl>> m_texts;
    std::vector<std::unique_ptr<data::ComboControl>> m_combos;
    std::vector<std::unique_ptr<data::OptionControl>> m_optionControls;
    std::unique_ptr<content::studies::frmKONTEXT93> m_core;
};

} // namespace pages

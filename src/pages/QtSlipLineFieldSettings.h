#pragma once

#include "pages/PictureSettingsForm.h"

#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace data {
class CheckControl;
class ComboControl;
class TextControl;
} // namespace data
namespace content::slipfield {
class frmKONTEXT11;
}
namespace runctx {
class WindowHost;
}

namespace pages {

// "Kontextmenü Grafik" (frmKONTEXT11): the settings of page 1's slip-line field picture on the tabs
// "Maßstäbe", "Bild" and "Elemente", over content::slipfield::frmKONTEXT11. OK redraws the picture and its
// legend.
class QtSlipLineFieldSettings : public PictureSettingsForm {
    Q_OBJECT
public:
    explicit QtSlipLineFieldSettings(runctx::WindowHost& host);
    ~QtSlipLineFieldSettings() override;

    QLineEdit* txtMX() const { return m_txtMX; }
    QLineEdit* txtMSP() const { return m_txtMSP; }
    QLineEdit* txtMK() const { return m_txtMK; }
    QComboBox* cbo(int index) const {
        return m_lists.at(static_cast<std::size_t>(index));
    } // XMIN, XDIFF, ...
    QCheckBox* chkBOA(int n) const { return m_checks.at(static_cast<std::size_t>(n - 1)); }
    content::slipfield::frmKONTEXT11& core() const { return *m_core; }

    // The right press on page 1's picture: opens the dialog modally and waits.
    static void open(runctx::WindowHost& host);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildScales(QWidget* page);
    void buildPicture(QWidget* page);
    void buildElements(QWidget* page);

    QLineEdit* m_txtMX = nullptr;
    QLineEdit* m_txtMSP = nullptr;
    QLineEdit* m_txtMK = nullptr;
    std::array<QLineEdit*, 4> m_margins{};
    std::array<QComboBox*, 4> m_lists{};
    std::array<QCheckBox*, 11> m_checks{};
    std::vector<std::unique_ptr<data::TextControl>> m_texts;
    std::vector<std::unique_ptr<data::ComboControl>> m_combos;
    std::vector<std::unique_ptr<data::CheckControl>> m_checkControls;
    std::unique_ptr<content::slipfield::frmKONTEXT11> m_core;
};

} // namespace pages

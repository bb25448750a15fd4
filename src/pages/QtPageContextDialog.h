#pragma once

#include "layout/frmKONTEXT.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace platform {
class Dialogs;
}

namespace pages {

// The page context dialog "Kontextmenü Seite" (frmKONTEXT): modeless and without owner, a thin form over
// layout::frmKONTEXT. It deletes itself when OK or Cancel closes it, so every opening starts from the design
// state. OK applies to the page that `activePage` finds at that moment (none: nothing is applied).
class QtPageContextDialog : public QDialog {
    Q_OBJECT
public:
    QtPageContextDialog(int SPRACHE, platform::Dialogs& dialogs,
                        std::function<layout::PageContextTarget*()> activePage);

    layout::frmKONTEXT& model() { return m_model; }
    // Shows the dialog (again) and activates it: the switches follow the handed-over tags.
    void present();

    QCheckBox* chkBOKF() const { return m_chkBOKF; }
    QCheckBox* chkBOKFS() const { return m_chkBOKFS; }
    QPushButton* cmdFARBEN(int index) const { return m_cmdFARBEN[index]; }
    QPushButton* cmdOK() const { return m_cmdOK; }
    QPushButton* cmdABBRECHEN() const { return m_cmdABBRECHEN; }

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Activate();
    void showModel();
    void cmdOK_Click();
    void place();

    layout::frmKONTEXT m_model;
    platform::Dialogs& m_dialogs;
    std::function<layout::PageContextTarget*()> m_activePage;
    QGroupBox* m_fraSKALEN = nullptr;
    QPushButton* m_cmdFARBEN[2] = {nullptr, nullptr};
    QCheckBox* m_chkBOKF = nullptr;
    QCheckBox* m_chkBOKFS = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdABBRECHEN = nullptr;
};

} // namespace pages

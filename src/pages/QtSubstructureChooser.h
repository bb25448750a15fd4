#pragma once

#include "layout/frmKONTEXT3bis71.h"
#include "qtplatform/QtListControl.h"

#include <QDialog>

#include <memory>

class QListWidget;
class QPushButton;

namespace runctx {
class WindowHost;
}

namespace pages {

// The substructure chooser "Kontextmenü Unterstruktur" (frmKONTEXT3bis71): a thin modal form owned by the
// main window over layout::frmKONTEXT3bis71, loaded anew at every opening (its list is filled while it is
// built). OK closes it when the core says so; Cancel closes it without change.
class QtSubstructureChooser : public QDialog {
    Q_OBJECT
public:
    explicit QtSubstructureChooser(runctx::WindowHost& host);
    ~QtSubstructureChooser() override;

    QListWidget* liKZ() const { return m_liKZ; }
    QPushButton* cmdOK() const { return m_cmdOK; }
    QPushButton* cmdABBRECHEN() const { return m_cmdABBRECHEN; }

    // The right press on a table picture of pages 3 to 7: opens the chooser modally and waits.
    static void open(runctx::WindowHost& host);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void place();
    void cmdOK_Click();

    runctx::WindowHost& m_host;
    QListWidget* m_liKZ = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdABBRECHEN = nullptr;
    std::unique_ptr<qtplatform::QtListControl> m_list;
    std::unique_ptr<layout::frmKONTEXT3bis71> m_core;
};

} // namespace pages

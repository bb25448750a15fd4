#pragma once

#include "vb/VbError.h"

#include <QDialog>

#include <cstdint>
#include <string>
#include <vector>

class QKeyEvent;
class QListWidget;
class QPushButton;

namespace runctx {
class WindowHost;
}

namespace shell {

// The data-set selection dialog: lists the data sets of the working copy (E1 rows with ID > 0 and a name) by
// name, preselects the current one (the last current one in list order), shows the clicked one's comment as
// the list's tool tip, and on OK makes the selected data set the only current one among the listed rows.
//
// It reads its mode from the main window's Tag when it loads ("A" select, "O" open, "L" delete; the caption
// follows it) and answers in the same place: "OK" after the choice is written, "Abbrechen" from the Cancel
// button (and Esc); closing it by its close box leaves the mode letter. Each item keeps its data set's ID, so
// the write-back marks exactly the listed rows, whatever their names.
class frmAUSWAHL : public QDialog {
    Q_OBJECT
public:
    // Loads the dialog (Form_Load) over the host's working copy.
    explicit frmAUSWAHL(runctx::WindowHost& host);

    // The caption for a mode in a language (SPRACHE 1 English, 3 German).
    static std::string caption(const std::string& mode, int sprache);
    // The dialog's place in twips from the screen's top left corner: a fifth of the main window's inner
    // width from the left, a third of the room its inner height leaves below the dialog from the top.
    struct Placement {
        double left = 0;
        double top = 0;
    };
    static Placement placement(double innerWidth, double innerHeight, double dialogHeight);

    void lstKEN_Click();
    void cmdOK_Click();
    void cmdABBRECHEN_Click();

    QListWidget* lstKEN = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdABBRECHEN = nullptr;

protected:
    // Esc is the Cancel button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();
    // The standard error box titled with the dialog's caption; true for OK.
    bool errorBox(const vb::Error& error);

    runctx::WindowHost& m_host;
    bool m_BOLADEN = false;
    std::vector<std::string> m_KOMLISTE;
    // The data set's ID of each item.
    std::vector<std::int64_t> m_ids;
};

} // namespace shell

#pragma once

#include "vb/Status.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <string>

namespace platform {
class Dialogs;
}

namespace shell {

class mdiAUTOSTART;

// The about box: the makers' contact block (clsADRESSE), the product family, the program's title, subtitle
// and version as the start screen shows them, the executable, the copyright line and the developers from
// the program's version information. Modal, owned by the main window, closed with its one (default) button.
class frmINFO : public QDialog {
    Q_OBJECT
public:
    explicit frmINFO(QWidget* owner = nullptr);

    // Fills the window in the run's language from the contact class and the start screen's labels. A failure
    // shows an OK-only box titled with the program's name and leaves the labels not yet filled as designed;
    // the window opens all the same.
    void Form_Load(int sprache, const mdiAUTOSTART* startScreen, platform::Dialogs& dialogs);

    // The developers as the box shows them: a text longer than 50 characters is cut after the first comma
    // at or after its 50th character and followed by " ..."; without such a comma it stays whole.
    static QString developersText(const QString& developers);

    std::array<QLabel*, 8> lblADRESSE{};
    std::array<QLabel*, 7> lblINFO{};
    QPushButton* cmdSCHLIESSEN = nullptr;

private:
    vb::Status fill(int sprache, const mdiAUTOSTART* startScreen);
    QLabel* label(const QString& name, double topTwips, const QFont& font);
    int px(double twips) const;
};

} // namespace shell

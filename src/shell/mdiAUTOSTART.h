#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QWidget>

namespace shell {

// The start screen: a child window of the main window that stays loaded behind the other windows for the
// whole run and carries the program-wide progress bar `pgbBERECHNEN` (0 to 100, hidden except while an
// Evaluate command runs). This is the plain form the start-up needs; the header frame, contact block and
// pictures come with the shell.
class mdiAUTOSTART : public QWidget {
    Q_OBJECT
public:
    explicit mdiAUTOSTART(QWidget* parent = nullptr);

    QLabel* lblTITEL = nullptr;
    QLabel* lblUNTERTITEL = nullptr;
    QLabel* lblVERSION = nullptr;
    QProgressBar* pgbBERECHNEN = nullptr;
};

} // namespace shell

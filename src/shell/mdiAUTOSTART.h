#pragma once

#include "platform/clsADRESSE.h"
#include "shell/StartScreenLayout.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

namespace shell {

// The start screen: a child window of the main window that fills it, stays loaded behind the other windows
// for the whole run and carries the program-wide progress bar `pgbBERECHNEN` (0 to 100, hidden except while
// an Evaluate command runs). It shows the header frame with the logo and the contact block, the product
// title, the diagram picture and the version. The about box reads the title, subtitle and version labels.
class mdiAUTOSTART : public QWidget {
    Q_OBJECT
public:
    explicit mdiAUTOSTART(QWidget* parent = nullptr);

    // Fills the labels from the contact class (in the run's language) and lays the screen out once for the
    // main window's inner size in twips; later size changes of the main window move nothing.
    void Form_Load(double innerWidthTwips, double innerHeightTwips, std::function<int()> sprache);
    // The layout of the last load, in twips.
    const StartScreenLayout& layoutTwips() const { return m_layout; }

    QFrame* fraKOPF = nullptr;
    QLabel* imgKESL = nullptr;
    std::array<QLabel*, 4> lblKOPF{};
    QLabel* lblTITEL = nullptr;
    QLabel* lblUNTERTITEL = nullptr;
    QLabel* imgDIA = nullptr;
    QLabel* lblVERSION = nullptr;
    QProgressBar* pgbBERECHNEN = nullptr;

private:
    int px(double twips) const;
    QRect pxRect(const StartScreenLayout::Rect& rect) const;
    void fillContactBlock(int sprache);

    std::unique_ptr<platform::clsADRESSE> m_adresse;
    StartScreenLayout m_layout;
};

} // namespace shell

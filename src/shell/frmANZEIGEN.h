#pragma once

#include <QDialog>
#include <QPointer>

#include <array>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QMdiSubWindow;
class QPushButton;

namespace shell {

// The page chooser: a modeless tool window owned by the main window that shows one of the loaded output
// pages by its number (the sheet number its header prints). It builds its list once, when it is made, and
// keeps it while open (a page unloaded meanwhile is skipped). The count it shows, and the highest number
// the box takes, is the highest page number. OK shows the page of the chosen number maximised and hides
// every other listed page; OK and Cancel unload the chooser. It goes with its pages: when the last page it
// lists is unloaded (Esc on a page, the close panel, the pages of a new calculation), it unloads as Cancel
// does.
class frmANZEIGEN : public QDialog {
    Q_OBJECT
public:
    struct Page {
        QMdiSubWindow* window = nullptr;
        int number = 0;
    };

    // `pages` in page order with their numbers, `count` the highest number; `activePage` is the number of
    // the active page (0: none, the box stays empty). `language` 1 is English.
    frmANZEIGEN(const std::vector<Page>& pages, int count, int activePage, int language, QWidget* owner);

    // The number box loses the focus: a text that is not numeric becomes "1"; its leading number (with a
    // point) rounded half to even, limited to the count, then to 1.
    void txtSEITE_LostFocus();
    void cmdOK_Click();
    void cmdABBRECHEN_Click();

    std::array<QLabel*, 2> lblSEITEN{};
    QLabel* lblSEITE = nullptr;
    QLineEdit* txtSEITE = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdABBRECHEN = nullptr;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setEnglishCaptions();
    // At every activation: near the lower right corner of the screen, the focus in the number box.
    void Form_Activate();
    int px(double twips) const;

    std::vector<QPointer<QMdiSubWindow>> m_pages;
    std::vector<int> m_numbers;
    int m_count = 0;
    // The listed pages still loaded.
    int m_pagesLoaded = 0;
};

} // namespace shell

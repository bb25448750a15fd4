#pragma once

#include <QDialog>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace layout {
class PictureSettingsDialog;
}

namespace pages {

// The Qt frame of the picture settings dialogs: a modal dialog owned by the main window, placed at 0.2 × the
// screen width and 0.1 × its height unless minimised, the tab control SSTab (opening on its first tab) above
// the button frame with "OK" (default button) and "Abbrechen" (cancel button). Every showing runs the core's
// load afresh; OK runs the core's OK under the busy pointer and closes when it ran to the end.
class PictureSettingsForm : public QDialog {
    Q_OBJECT
public:
    // One margin row: the label (with its row's tool tip), the text box and the unit label.
    struct MarginRow {
        QLabel* label;
        QLineEdit* box;
        QLabel* unit;
    };
    // Rectangles in mm: left, top, width, height.
    struct MmRect {
        double left, top, width, height;
    };

    // `clientHeight` and `buttonsTop` in mm: the dialogs differ only there in their frame.
    PictureSettingsForm(QWidget* owner, const QString& title, const QStringList& tabs, double clientHeight,
                        double buttonsTop);
    ~PictureSettingsForm() override;

    // The core whose load and OK the form runs; the dialog that derives from it sets it before showing.
    void setCore(layout::PictureSettingsDialog* core) { m_core = core; }

    QTabWidget* SSTab() const { return m_tabs; }
    QWidget* fraREITER(int index) const { return m_pages.at(static_cast<std::size_t>(index)); }
    QPushButton* cmdOK() const { return m_cmdOK; }
    QPushButton* cmdABBRECHEN() const { return m_cmdABBRECHEN; }

    // Margin row `which` (0 left, 1 right, 2 top, 3 bottom) on `page`, named lblR?(0), txtR?, lblR?(1).
    MarginRow addMarginRow(QWidget* page, int which, const QString& caption, const QString& unit,
                           MmRect label, MmRect box, MmRect unitLabel);
    // The "Bild" tab of the dialogs with axis ranges: "Randabstände" with the four margin rows ("[mm]"),
    // then "x-Achse" and "y-Achse" with their drop-down lists of start and length.
    struct RangesTab {
        std::array<QLineEdit*, 4> margins; // left, right, top, bottom
        std::array<QComboBox*, 4> lists;   // cboXMIN, cboXDIFF, cboYMIN, cboYDIFF
    };
    RangesTab addRangesTab(QWidget* page);
    static QRect pixels(MmRect mm);
    // A label named `name` on `parent` at `mm`, in the dialog's font, bold when asked.
    static QLabel* addLabel(QWidget* parent, const char* name, const QString& caption, MmRect mm,
                            bool bold = false);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();
    void cmdOK_Click();
    // Runs a step of the core; an exception becomes the core's error box (false).
    bool guarded(const std::function<bool()>& step);

    layout::PictureSettingsDialog* m_core = nullptr;
    QTabWidget* m_tabs = nullptr;
    std::vector<QWidget*> m_pages;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdABBRECHEN = nullptr;
};

} // namespace pages

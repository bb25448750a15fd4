#pragma once

#include "inputcore/ControlChange.h"
#include "inputcore/InputViewState.h"
#include "inputcore/PRUEFEN.h"
#include "run/HelpContexts.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace data {
class clsDATEN;
struct DataContext;
} // namespace data

namespace platform {
class Clipboard;
}

namespace qtplatform {
class PictureBox;
}

namespace inputcore {
class clsFLX;
}

namespace input {

class FieldLeavingGate;
class FlexGridWidget;
class HeaderPictureBox;
class LineEditCellEditor;
class VbCheckBox;

// The input window: one data set on four tabs while it is entered or edited. The data set lives only in
// the controls (numbers as texts in the user's notation, the codes as the selected buttons, the
// substructures as the grid's data rows).
//
// Constructing the window loads it: the language, the English captions, the grid object bound to the grid
// with its column set-up and fonts, and the table objects on E1 to E5 over the run's data context, which
// each select the data set current at that moment. The load fills in no default and formats nothing: a
// new window shows the design's initial contents. Destroying it unloads it (grid objects, then the table
// objects E1 to E5).
//
// Choosing a method, a problem type or the overlap switch, or showing another tab, fills the shown tab's
// defaults and then formats it; choosing a varied angle formats it only. A selection made by code runs
// the same handler as a click; selecting the button already selected runs nothing.
//
// Controls carry their names as object names ("txtKEN", "optBVERF(1)", "fraREITER0(2)").
class mdiEINGABE : public QWidget {
    Q_OBJECT
public:
    // The help context of the window and of the name fields above the tabs: that of the first tab. Every
    // field on a tab carries its tab's (run::HelpContexts).
    static constexpr int kHelpContext = run::HelpContexts::kInputGeneral;

    // `clipboard` serves the grid's copy and paste (without one they fail as an object not set).
    mdiEINGABE(int SPRACHE, data::DataContext& context, platform::Clipboard* clipboard = nullptr,
               QWidget* parent = nullptr);
    ~mdiEINGABE() override;

    // 1 English, any other value German; read once at the load.
    int SPRACHE() const { return m_SPRACHE; }

    // A control by name; null for an unknown name or another type.
    QWidget* control(const std::string& name) const;
    template <class T> T* control(const std::string& name) const { return qobject_cast<T*>(control(name)); }

    // The controls other routines act on.
    QTabWidget* SSTab = nullptr;
    std::array<QRadioButton*, 3> optPTYP{};
    std::array<QRadioButton*, 3> optBVERF{};
    std::array<QRadioButton*, 3> optVAR{};
    VbCheckBox* chkDP = nullptr;
    QComboBox* cboBID = nullptr;
    std::vector<FlexGridWidget*> msgFLX;

    // The grid objects, one per grid, and the table objects on E1 to E5 (index 0 to 4).
    inputcore::clsFLX& flx(std::size_t index) { return *m_flx.at(index); }
    data::clsDATEN& table(std::size_t index) { return *m_tables.at(index); }
    // The IDs of the reference data sets listed in cboBID, entry i belonging to list entry i.
    std::vector<std::int32_t>& BIDLISTE() { return m_BIDLISTE; }

    // What the defaults and the formatting read of the window.
    inputcore::InputViewState viewState() const;

    // Handlers of the tab control, the overlap switch and the option groups.
    void SSTab_Click();
    void chkDP_Click();
    void optBVERF_Click(int index);
    // Fills the shown tab's defaults, formats it, proposes δ2 for the type (DE2RDefault) and renews the
    // reference list.
    void optPTYP_Click(int index);
    // Nothing for the single problem; otherwise searches the reference data sets while the list is empty
    // and formats the shown tab (error box "Variable").
    void optVAR_Click(int index);
    // On tab 3, a chosen reference fits the friction-angle series to the reference's (error box
    // "Bezugsdatensatz").
    void cboBID_Click();

    // Stores the window as the data set AKTID into E1 to E5, each table object bound to AKTID right before
    // the writes of its table; the columns of other methods are not written and keep their values. False at
    // the first failure: a write that fails (after its message) or a run-time failure (after the error box
    // "OK"), whichever button closes the box; nothing after it is written. Commits nothing: it writes inside
    // its caller's transaction, which a False undoes.
    bool OK(std::int32_t AKTID);
    // Fills the window from the data set its table objects selected at creation, setting the controls as a
    // user's clicks would so that their handlers run; AKTID is compared with the stored reference only. A
    // failed read ends the load (except that of the comment); a stored code naming no button shows the
    // error box "Datei/Öffnen" and the load goes on.
    void OEFFNEN(std::int32_t AKTID);
    // File, New: the defaults of a new data set, so that one stored with them can be calculated: the single
    // problem as the method (its click fills the shown tab's defaults and formats it), then the defaults of
    // the general and the geometry tab (δ1 from β, the cohesion, the grid row).
    void setUpDefaults();

    // Whether a close request may unload the window; without it only unload() does. The window has no
    // close button: the OK and Cancel panels and the end of the run unload it.
    void setCloseAllowed(std::function<bool()> allowed) { m_closeAllowed = std::move(allowed); }
    // Unloads the window (closes and deletes it).
    void unload();

    // --- Checks (mdiEINGABEChecks.cpp) ---------------------------------------------------------------------
    // The validate handler of a checked text box by name: true (Cancel) when its value is refused, after the
    // message. A checked field runs it before a key or a press takes the focus from it or shows another tab
    // (FieldLeavingGate), and when code moves the focus; on a refusal the key or press is used up and the
    // field keeps its tab and the focus, its rejected text selected.
    bool Validate(const std::string& control);
    // The validate handler of the grid's cell editor `Index` (only 0 is checked): the rules of the column
    // being edited. It runs as the editor is left and before Enter or a scroll of the grid commits it.
    bool txtFLX_Validate(int Index);
    // The same rules for `text` in the first grid's cell (row, column): true when refused, after its message.
    bool cellRefused(const std::string& text, int row, int column);
    // The check before a store: commits an open cell editor after its check, runs the check of the field
    // that has the focus as if the focus left it, then checks once more every checked field the store
    // writes (an empty name with the name message) and the ANI, I9 and I7 cells of every grid row. False
    // when anything was refused, with the focus in the refused field or on the refused cell: the window
    // stays open with its content and nothing may be stored.
    bool PreStore();

    // --- Keys, resize and grid events (mdiEINGABEKeys.cpp) ---------------------------------------------
    // The window's key preview, with the runtime's key codes and modifier bits (1 Shift, 2 Ctrl, 4 Alt).
    // Page Up shows the next tab, Page Down the previous one (both wrapping), Alt+Q quits, Ctrl+C and Ctrl+V
    // copy and paste in the grid that has the focus, Ctrl+S clicks panel 8. The key goes on to the control.
    void Form_KeyDown(int KeyCode, int Shift);
    // Centres the tab control and puts the name frame above it, unless the window is minimised.
    void Form_Resize();
    // The main window's File, Quit and status panel click, which the keys call.
    void setMainWindowCalls(std::function<void()> quit, std::function<void(int panel)> panelClick);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The design: every control with its name, caption, initial text, length, alignment, tool tip, font,
    // help topic and place (mdiEINGABEDesign.cpp).
    void buildDesign();
    void buildHeader();
    void buildTab0(QWidget& frame);
    void buildTab1(QWidget& frame);
    void buildTab2(QWidget& frame);
    void buildTab3(QWidget& frame);
    void applyFonts();
    void connectHandlers();
    // The load's steps 2 to 8.
    void setEnglishCaptions();
    void setUpGrids(platform::Clipboard* clipboard);
    void VORBELEGEN(int tab);
    void FORMATIEREN(int tab);
    // Applies changes one by one; a failure (a control that is missing or of another kind) shows the
    // standard error box under `title`: OK goes on with the next change, Cancel leaves.
    void apply(const std::function<std::vector<inputcore::ControlChange>()>& changes,
               const std::string& title);
    void applyOne(const inputcore::ControlChange& change);
    void defaultsThenFormat();
    // The reference search: the data sets that can serve as reference for the chosen problem type into
    // cboBID and BIDLISTE, or the warning and the method "Beiwerte" when there is none.
    void searchReferences();
    // After a change of the problem type: a filled list is emptied and, with a coefficient method and a
    // varied angle chosen, searched again.
    void renewReferences();
    // Empties cboBID without running its handler and leaves no entry chosen.
    void clearReferenceList();
    // The grid as one empty data row, enabled in the window colour.
    void resetGrid();
    // The checks' services: the run's dialogs and decimal sign, the window's language.
    inputcore::CheckServices checkServices() const;
    // Runs the check of the field losing the focus (a checked text box or the cell editor); on a refusal
    // puts the focus back. A field left because code changes its tab is checked once the tab has changed
    // (tabChanged); keys and presses that change it are checked before (FieldLeavingGate).
    void focusLeaving(QWidget& field);
    // The check of a field being left: true when it is refused (after its message, the field's tab shown
    // and the focus put back with its text selected).
    bool checkLeaving(QWidget& field);
    // A tab change: a checked field that code moved the focus from with it is checked on its own tab, which
    // stays shown when the field is refused; otherwise the change goes through and runs SSTab_Click.
    void tabChanged(int index);
    // Shows tab `index` without any check or defaults.
    void showTabQuietly(int index);
    // Whether the focus was kept in a refused field that the user has not yet changed: a click elsewhere
    // then runs nothing.
    bool focusKept() const;
    // Puts the focus into a refused field (its text selected, so that what is typed next replaces it, and
    // kept there: focusKept) or onto the grid, showing its tab.
    void keepFocusIn(QWidget* field);
    // The checked field that has the focus: a checked text box, or the cell editor while it is open.
    QWidget* fieldBeingEdited() const;
    // The key preview on every control, the checked fields' focus hook, the check before a field is left
    // and the grid's event wiring.
    void installEventHooks();
    void connectGridEvents(int index);
    // The grid event wiring for key presses; true when the key is used up.
    bool gridKeyPress(QObject* watched, int keyCode);
    bool gridMouseEvent(QObject* watched, QEvent* event);
    // The keypad's decimal key types the run's decimal sign in place of its own.
    bool replaceKeypadDecimal(QObject* watched, const QKeyEvent& event);
    // A text box by name; a missing one is a run-time failure.
    QLineEdit& textBox(const std::string& name) const;

    int m_SPRACHE = platform::kGerman;
    data::DataContext& m_context;
    // The δ2 the window last proposed for the problem type: while δ2 holds it, δ2 follows the type.
    std::string m_proposedDE2R;
    // The adhesion the window last proposed (ADDefault): while AD holds it, AD follows c, δ2 and φ.
    std::string m_proposedAD;
    // Proposes AD for the present c, δ2 and φ while AD holds the last proposal.
    void proposeAD();
    // After a load: AD counts as proposed where it is what the window would propose for the loaded values.
    void takeLoadedAD();
    // Every control by name; a control deleted meanwhile reads as missing.
    std::map<std::string, QPointer<QWidget>> m_controls;
    std::vector<qtplatform::PictureBox*> m_picFLX;
    std::vector<QLineEdit*> m_txtFLX;
    std::vector<std::unique_ptr<HeaderPictureBox>> m_headers;
    std::vector<std::unique_ptr<LineEditCellEditor>> m_editors;
    std::vector<std::unique_ptr<inputcore::clsFLX>> m_flx;
    std::array<std::unique_ptr<data::clsDATEN>, 5> m_tables;
    std::vector<std::int32_t> m_BIDLISTE;
    std::function<bool()> m_closeAllowed;
    bool m_unloading = false;
    // The check's own focus changes (the focus put back, a message box) start no second check.
    bool m_validating = false;
    QPointer<QWidget> m_keptIn;
    // The tab shown before the change under way, and the checked field the change took the focus from.
    int m_shownTab = 0;
    QPointer<QWidget> m_leftByTabChange;
    bool m_showingTabQuietly = false;
    std::function<void()> m_quit;
    std::function<void(int)> m_panelClick;
    std::unique_ptr<FieldLeavingGate> m_leavingGate;
};

} // namespace input

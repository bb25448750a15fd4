/*
 * Drives the input window on its own, without a main window, and reads the outcome back from its
 * widgets by control name. A test builds a window with `load()`, selects options or switches tabs,
 * and then checks which controls are hidden, locked or filled. Settings of the run, such as the
 * decimal sign, have to be in the context before `load()`. Formatting and defaults apply to the
 * tab being shown, so the order of choosing a method and changing the tab decides what a check
 * sees. A message box must be announced to the fake dialogs before the step that raises it.
 */
#include "inputcore/FakeFlexGrid.h"

#include "data/clsDATEN.h"
#include "input/FlexGridWidget.h"
#include "input/GridLook.h"
#include "input/VbCheckBox.h"
#include "input/mdiEINGABE.h"
#include "inputcore/clsFLX.h"
#include "run/HelpContexts.h"
#include "support/TestRun.h"
#include "support/qt/Screenshot.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

using input::mdiEINGABE;
using platform::MsgResult;

// A new input window over a fresh project database, German unless told.
class InputWindowTest : public ::testing::Test {
protected:
    // Turns whatever the fake dialogs report as wrong, such as a message box that was not
    // announced, into a test failure instead of letting it pass unseen.
    InputWindowTest() {
        run.dialogs.setFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
    }

    // May be called several times in a test. The new window is built before the assignment
    // destroys the old one, and references or widget pointers taken from the old window are
    // invalid afterwards.
    mdiEINGABE& load(int sprache = 3) {
        window = std::make_unique<mdiEINGABE>(sprache, run.context);
        return *window;
    }
    // The control's name goes into the failure text, so a failure inside a loop over many fields
    // shows which one is meant.
    QLineEdit& box(const std::string& name) const {
        auto* found = window->control<QLineEdit>(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // Asks for the control's own hidden state. `isVisible()` would be false for every control of a
    // window that is not shown or on a tab that is not current, so it could not tell what the
    // formatting did.
    bool hidden(const std::string& name) const { return window->control(name)->isHidden(); }
    // Besides answering, checks that look and behaviour agree: a read-only box must have the
    // button face colour and an editable one the window background. Each call therefore tests the
    // colour too, whichever answer the caller expects.
    bool locked(const std::string& name) const {
        const QLineEdit& b = box(name);
        const QColor colour = b.palette().color(QPalette::Base);
        EXPECT_EQ(colour, input::gridColor(b.isReadOnly() ? input::FlexGrid::kButtonFace
                                                          : input::FlexGrid::kWindowBackground))
            << name;
        return b.isReadOnly();
    }
    input::FlexGridWidget& grid() const { return *window->msgFLX[0]; }

    // Every caption, label, option text, tab caption and tool tip of the window by control name.
    std::map<std::string, std::string> texts() const {
        // Keyed by control name so that the texts of two windows can be compared entry by entry.
        // The strings are copies and outlive the window they were read from.
        std::map<std::string, std::string> all;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            const std::string name = w->objectName().toStdString();
            // Widgets without a name, such as those Qt creates inside its own controls, would all
            // share the empty key and overwrite one another.
            if (name.empty()) {
                continue;
            }
            // Line edits and other input fields match none of these casts, so their contents stay
            // out of the map. Their tool tips are still collected below.
            if (auto* label = qobject_cast<QLabel*>(w)) {
                all[name] = label->text().toStdString();
            } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                all[name] = button->text().toStdString();
            } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
                all[name] = frame->title().toStdString();
            }
            if (!w->toolTip().isEmpty()) {
                all[name + ".ToolTipText"] = w->toolTip().toStdString();
            }
        }
        // A tab caption is not a named widget that the loop above could find, so it is read from
        // the tab control: the first one is stored as "SSTab.TabCaption(0)".
        for (int tab = 0; tab < window->SSTab->count(); ++tab) {
            all["SSTab.TabCaption(" + std::to_string(tab) + ")"] = window->SSTab->tabText(tab).toStdString();
        }
        return all;
    }

    // Declared before `window` and so destroyed after it: the run whose context the window was
    // built from outlives the window.
    TestRun run;
    std::unique_ptr<mdiEINGABE> window;
};

TEST_F(InputWindowTest, EnglishModeChangesExactlyTheTabCaptionsTheTwoNameLabelsAndTheGridButtons) {
    load(3);
    const auto german = texts();
    load(1);
    const auto english = texts();
    // Equal sizes, together with the `at()` below, which throws for a missing name, prove that
    // both languages have exactly the same set of names. Without this, an entry found only in the
    // English window would go unnoticed.
    ASSERT_EQ(german.size(), english.size());
    std::map<std::string, std::pair<std::string, std::string>> changed;
    for (const auto& [name, text] : german) {
        if (english.at(name) != text) {
            changed[name] = {text, english.at(name)};
        }
    }
    const std::map<std::string, std::pair<std::string, std::string>> expected = {
        {"SSTab.TabCaption(0)", {"Allgemeine Daten", "general data"}},
        {"SSTab.TabCaption(1)", {"Geometrie", "geometry"}},
        {"SSTab.TabCaption(2)", {"Ränder", "boundaries"}},
        {"SSTab.TabCaption(3)", {"Auswertevorgaben", "preset calculation"}},
        {"lblKEN", {"Datensatz", "File"}},
        {"lblKOM", {"Kommentar", "comment"}},
        {"cmdH(0)", {"Zeile einfügen", "Insert row"}},
        {"cmdW(0)", {"Zeile entfernen", "Remove row"}},
        {"cmdK(0)", {"Kopieren", "Copy"}},
        {"cmdE(0)", {"Einfügen", "Paste"}},
    };
    // Comparing whole maps works in both directions: a caption left in German fails, and so does a
    // text that changes without being listed.
    EXPECT_EQ(changed, expected);

    // The German texts as the window shows them in both modes, Greek letters in Unicode.
    const std::map<std::string, std::string> kept = {
        {"fraREITER0(0)", "Problemtyp"},
        {"fraREITER0(1)", "Berechnungsverfahren"},
        {"fraREITER0(2)", "Variable"},
        {"fraREITER0(3)", "Bodenkennwerte"},
        {"fraREITER1(0)", "Keilwinkel"},
        {"fraREITER1(1)", "Struktur und Unterstrukturen"},
        {"fraREITER2(0)", "1. Rand"},
        {"fraREITER2(1)", "2. Rand"},
        {"fraREITER3(0)", "Anzahl der Iterationsschritte"},
        {"fraREITER3(1)", "Überlappung"},
        {"fraREITER3(2)", "Beiwerte und Einflußbeiwerte"},
        {"optPTYP(0)", "aktiver Erddruck"},
        {"optPTYP(1)", "passiver Erddruck"},
        {"optPTYP(2)", "Tragfähigkeit"},
        {"optBVERF(0)", "Einzelproblem"},
        {"optBVERF(1)", "Beiwerte"},
        {"optBVERF(2)", "Beiwerte und Einflußbeiwerte"},
        {"optVAR(0)", ""},
        {"lblVAR(0)", "α"},
        {"lblVAR(1)", "β"},
        {"lblVAR(2)", "δ"},
        {"lblGAZ", "γ"},
        {"lblGAZ_Index", "z"},
        {"lblGAZ_Unit", "[kN/m³] "},
        {"lblGAX_Index", "x"},
        {"lblC", "c  [kN/m²] "},
        {"lblPH", "φ"},
        {"lblDEPH", "Δφ"},
        {"lblNPH", "n"},
        {"lblNPH_Index", "φ"},
        {"lblDEPHEX_Index", "ex"},
        {"lblDEAL", "Δα"},
        {"lblNBE_Index", "β"},
        {"lblWI", "(von z-Achse aus gemessen)"},
        {"lblNFZ", "Anzahl der Fächerunterteilungen"},
        {"lblA1R", "a [kN/m²] "},
        {"lblB1R", "b [kN/m] "},
        {"lblDE1R", "δ"},
        {"lblDE1R_Index", "1"},
        {"lblDE2R_Index", "2"},
        {"lblDEDE", "Δδ"},
        {"lblNDE_Index", "δ"},
        {"lblAD", "a [kN/m²]"},
        {"lblNN1", "Koordinatenberechnung"},
        {"lblNN2", "Spannungsberechnung"},
        {"lblZUCH(0)", "Zulässige Änderung       [°]"},
        {"lblZUCH(1)", "Δχ"},
        {"chkDP", "Überlappung zugelassen ?"},
        {"lblWUE", "Zulässige Überlappung [°]"},
        {"lblHB", "h bzw. B [m] für Beiwerte"},
        {"lblBID", "Bezugsdatensatz"},
        {"txtGAZ.ToolTipText", "Volumskraft in z-Richtung [kN/m²]"},
        {"txtGAX.ToolTipText", "Volumskraft in x-Richtung [kN/m²]"},
        {"txtC.ToolTipText", "Kohäsion [kN/m²]"},
        {"txtPH.ToolTipText", "Reibungswinkel in °"},
        {"txtDEPH.ToolTipText", "Differenz aufeinanderfolgender PH Werte bei Paramtervariation"},
        {"txtNPH.ToolTipText", "Anzahl aufeinanderfolgender PH Werte bei Paramtervariation"},
        {"txtAL.ToolTipText", "Neigung Alpha der Rückseite des Stützbauwerks bzw. der Sohlfläche der "
                              "Flachgründung von der z-Achse aus gemessen"},
        {"txtBE.ToolTipText", "Neigung Beta der Geländeoberfläche von der z-Achse aus gemessen"},
        {"txtDEAL.ToolTipText", "Differenz aufeinanderfolgender Alpha-Werte"},
        {"txtNAL.ToolTipText", "Anzahl aufeinanderfolgender Alpha-Werte"},
        {"txtDEBE.ToolTipText", "Differenz aufeinanderfolgender Beta-Werte"},
        {"txtNBE.ToolTipText", "Anzahl aufeinanderfolgender für Beta-Werte"},
        {"txtNFZ.ToolTipText", "Anzahl der Fächerunterteilungen in der 1.Unterstruktur.Wird NFZ = 0 gesetzt, "
                               "wird NFZ intern berechnet."},
        {"txtA1R.ToolTipText", "Normalspannung beim singulären Punkt"},
        {"txtB1R.ToolTipText", "Zunahme der Normalspannung je m entlang des 1.Randes"},
        {"txtDE1R.ToolTipText", "Winkel der Spannung zur äußeren Normalen am 1.Rand"},
        {"txtDE2R.ToolTipText", "Winkel der Spannung zur äußeren Normalen am 2.Rand. Bei Phi gleich 0 muß "
                                "dieser Winkel gleich 0 sein."},
        {"txtAD.ToolTipText", "Adhäsion a am 2.Rand"},
        {"txtDEDE.ToolTipText", "Differenz aufeinanderfolgender Delta-Werte"},
        {"txtNDE.ToolTipText", "Anzahl aufeinanderfolgender Delta-Werte"},
        {"txtNN1.ToolTipText",
         "Anzahl der Iterationsschritte zur Berechnung der Koordinaten der Schnittpunkte "
         "der Charakteristiken. Wenn der Wert gleich 0 ist, dann wird er intern gleich 5 "
         "gesetzt."},
        {"txtNN2.ToolTipText",
         "Anzahl der Iterationsschritte zur Berechnung der Spannung Siga-m und der "
         "Hauptspannungsrichtung am 2.Rand bei c>0. Wenn der Wert gleich 0 ist, wird er "
         "intern gleich 5 gesetzt."},
        {"txtZUCH.ToolTipText",
         "Zulässige absolute Änderung des Winkels chi-sigma zwischen zwei benachbarten "
         "Berechnungspunkten. Wird dieser Wert überschritten->Ende Berechnung"},
        {"chkDP.ToolTipText",
         "DP nicht angehakt: Bei einer Überlappung des Fächers mit dem 1.Bereich wird eine "
         "Diskontinuitätsfläche angeordnet. DP angehakt: Eine Überlappung wird zugelassen."},
        {"txtWUE.ToolTipText",
         "Zulässige Überlappung des Fächers mit dem 1.Bereich, erst nach Erreichen dieses "
         "Wertes wird eine Diskontinuitätsfläche angeordnet. [°]"},
        {"txtHB.ToolTipText",
         "Für die Berechnung der Beiwerte KGA bzw. NGA angenommene Höhe h des "
         "Stützbauwerks, bzw. ganze Gründungsbreite B (das Netz einer Kante deckt die halbe Breite)"},
        {"lblHB.ToolTipText",
         "Für die Berechnung der Beiwerte KGA bzw. NGA angenommene Höhe h des "
         "Stützbauwerks, bzw. ganze Gründungsbreite B (das Netz einer Kante deckt die halbe Breite)"},
    };
    for (const auto& [name, text] : kept) {
        // Asserted before `at()`, so that a name missing from the window is reported by that name
        // instead of ending the test with an exception.
        ASSERT_TRUE(german.count(name) == 1) << name;
        EXPECT_EQ(german.at(name), text) << name;
        EXPECT_EQ(english.at(name), text) << name;
    }
}

TEST_F(InputWindowTest, NameAndCommentStopAtTheirMaximumLength) {
    load();
    QLineEdit& name = box("txtKEN");
    QLineEdit& comment = box("txtKOM");
    // Ten characters are typed and eight stay: "DATENSATZ1" ends as "DATENSAT". Of the 60 typed
    // into the comment, 50 stay. Key events take the same path as a user's typing.
    QTest::keyClicks(&name, "DATENSATZ1");
    QTest::keyClicks(&comment, QString(60, QLatin1Char('k')));
    EXPECT_EQ(name.text(), "DATENSAT");
    EXPECT_EQ(comment.text().size(), 50);
    // `alignment()` also carries the vertical flags, so the mask leaves just the horizontal part
    // to compare.
    EXPECT_EQ(name.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(box("txtGAZ").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

// One pass of the test of the initial contents: the decimal sign given to the run and the text
// txtWUE must then show, for example "," with "0,5".
struct InitialCase {
    const char* decimalSign;
    const char* overlap;
};

// Adds the parameter to the common fixture. The test body runs once for each value listed at its
// instantiation.
class InputWindowInitialTest : public InputWindowTest, public ::testing::WithParamInterface<InitialCase> {};

TEST_P(InputWindowInitialTest, ANewWindowShowsTheDesignsContentsWithoutDefaultsOrFormatting) {
    // Has to come before `load()`, because the box already holds its text when the constructor
    // returns.
    run.context.DEZIMALPUNKT = GetParam().decimalSign;
    load();
    EXPECT_TRUE(window->optPTYP[0]->isChecked());
    // Unlike the problem type, the method and the variable start with no button selected at all,
    // so code that reads these groups must cope with an empty choice.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(window->optBVERF[i]->isChecked()) << i;
        EXPECT_FALSE(window->optVAR[i]->isChecked()) << i;
    }
    EXPECT_EQ(window->chkDP->Value(), 0);
    EXPECT_EQ(window->SSTab->currentIndex(), 0);
    const std::map<std::string, std::string> initial = {{"txtKEN", ""},
                                                        {"txtKOM", ""},
                                                        {"txtGAZ", "20"},
                                                        {"txtGAX", "0"},
                                                        {"txtC", "0"},
                                                        {"txtPH", "30"},
                                                        {"txtDEPH", "5"},
                                                        {"txtNPH", "1"},
                                                        {"txtDEPHEX", "5"},
                                                        {"txtAL", "0"},
                                                        {"txtBE", "90"},
                                                        {"txtDEAL", "5"},
                                                        {"txtNAL", "1"},
                                                        {"txtDEALEX", "5"},
                                                        {"txtDEBE", "5"},
                                                        {"txtNBE", "1"},
                                                        {"txtDEBEEX", "5"},
                                                        {"txtNFZ", "0"},
                                                        {"txtA1R", "10"},
                                                        {"txtB1R", "0"},
                                                        {"txtDE1R", ""},
                                                        {"txtDE2R", "-20"},
                                                        {"txtAD", "0"},
                                                        {"txtDEDE", "5"},
                                                        {"txtNDE", "1"},
                                                        {"txtDEDEEX", "5"},
                                                        {"txtNN1", "5"},
                                                        {"txtNN2", "5"},
                                                        {"txtWUE", GetParam().overlap},
                                                        {"txtZUCH", "20"},
                                                        {"txtHB", "1"}};
    for (const auto& [name, text] : initial) {
        EXPECT_EQ(box(name).text().toStdString(), text) << name;
        // This holds even for txtWUE while chkDP is 0, a combination that is locked once tab 3 has
        // been formatted. A new window has not been formatted yet.
        EXPECT_FALSE(locked(name)) << name;
    }
    // Row 0 is the heading, so two rows mean a single data row. It has "0" in its first column and
    // nothing in the other four.
    EXPECT_EQ(grid().Rows(), 2);
    EXPECT_EQ(grid().TextMatrix(1, 0), "0");
    for (int column = 1; column < 5; ++column) {
        EXPECT_EQ(grid().TextMatrix(1, column), "") << column;
    }
    EXPECT_EQ(window->cboBID->count(), 0);
    EXPECT_TRUE(window->BIDLISTE().empty());
    // Nothing is hidden before a method is chosen. These are controls that the choice of method or
    // variable works on later.
    for (const char* name : {"fraREITER0(2)", "fraREITER02(0)", "fraREITER02(1)", "fraREITER10(0)",
                             "fraREITER10(1)", "fraREITER21", "fraREITER3(2)", "cmdH(0)", "cmdW(0)"}) {
        EXPECT_FALSE(hidden(name)) << name;
    }
    EXPECT_TRUE(window->flx(0).EBOH());
    const char* tables[5] = {"E1", "E2", "E3", "E4", "E5"};
    for (std::size_t i = 0; i < 5; ++i) {
        // The index is one less than the table's number: `table(0)` works on E1 and `table(4)` on
        // E5.
        EXPECT_EQ(window->table(i).ETABELLE(), tables[i]);
    }
}

// The overlap's initial text carries the run's decimal sign, as its store reads it back.
INSTANTIATE_TEST_SUITE_P(DecimalSigns, InputWindowInitialTest,
                         ::testing::Values(InitialCase{",", "0,5"}, InitialCase{".", "0.5"}));

TEST_F(InputWindowTest, TheGridHeaderShowsTwoLineHeadingsWithGreekDeltas) {
    load();
    // The headings are drawn, not stored as cell texts, so a fake picture records the drawing and
    // the test reads the text operations back in the order they were made.
    FakeHeaderPicture picture;
    window->flx(0).EPIC(&picture);
    ASSERT_TRUE(window->flx(0).BESCHRIFTEN().ok());
    std::vector<std::string> drawn;
    for (const auto& op : picture.canvas.ops("text")) {
        drawn.push_back(op.text);
    }
    // Order and division both count: each delta is a piece of its own, so the third column's
    // heading arrives as "Δ", "l" and "[m]".
    EXPECT_EQ(drawn, (std::vector<std::string>{"Lfd.", "Nr.", "n", "[-]", "Δ", "l", "[m]", "Δ", "n",
                                               "1.u.3.B.", "Δ", "n", "z.F:"}));
    // The headings take two lines, hence a heading row of twice the normal cell height.
    EXPECT_EQ(grid().RowHeight(0), 2 * grid().CellHeight());
    EXPECT_EQ(grid().Font().name, "Arial");
    EXPECT_EQ(grid().Font().size, 11);
    // `picture` is a local variable while the window lives on until the fixture is destroyed, so
    // the pointer is taken back before it dangles.
    window->flx(0).EPIC(nullptr);
}

TEST_F(InputWindowTest, FontsAndHelpTopics) {
    load();
    EXPECT_EQ(window->font().family(), "Arial");
    EXPECT_DOUBLE_EQ(window->font().pointSizeF(), 11.25);
    // Qt hands a widget's font down to children that set none of their own, so a frame's bold
    // title could spread to the fields and buttons. The next two checks rule that out.
    EXPECT_TRUE(window->control("fraREITER0(3)")->font().bold());
    EXPECT_FALSE(box("txtGAZ").font().bold());
    EXPECT_FALSE(window->optPTYP[0]->font().bold());
    EXPECT_DOUBLE_EQ(window->control("lblGAZ_Index")->font().pointSizeF(), 9);
    // The topic is kept as a dynamic property. One that was never set reads as 0 here, so a
    // forgotten topic shows up as a wrong number.
    EXPECT_EQ(window->property(run::HelpContexts::kPropertyName).toInt(), mdiEINGABE::kHelpContext);
    // txtKEN carries the window's own topic, and the other controls the topic of the tab they
    // stand on.
    const std::map<std::string, int> topics = {{"txtKEN", mdiEINGABE::kHelpContext},
                                               {"txtC", run::HelpContexts::kInputGeneral},
                                               {"optBVERF(2)", run::HelpContexts::kInputGeneral},
                                               {"txtNFZ", run::HelpContexts::kInputGeometry},
                                               {"msgFLX(0)", run::HelpContexts::kInputGeometry},
                                               {"txtDE1R", run::HelpContexts::kInputBoundaries},
                                               {"cboBID", run::HelpContexts::kInputEvaluation}};
    for (const auto& [name, topic] : topics) {
        EXPECT_EQ(window->control(name)->property(run::HelpContexts::kPropertyName).toInt(), topic) << name;
    }
}

TEST_F(InputWindowTest, ASelectionByCodeRunsTheHandlerOnceAndReselectingRunsNothing) {
    load();
    // The empty box serves as a probe: the defaults fill it, so any text found in it afterwards
    // proves that the handler ran. The value also tells for which method, "1" for `optBVERF[1]`
    // and "0" for `optBVERF[0]`.
    box("txtC").clear();
    window->optBVERF[1]->setChecked(true);
    EXPECT_EQ(box("txtC").text(), "1") << "the defaults of tab 0 ran";
    EXPECT_TRUE(hidden("fraREITER3(2)"));
    box("txtC").clear();
    window->optBVERF[1]->setChecked(true);
    // Qt emits `clicked` even for a button that is already checked, but `toggled` only on a
    // change. A handler that ran on every click would fill the box again and fail the next check.
    QTest::mouseClick(window->optBVERF[1], Qt::LeftButton);
    EXPECT_EQ(box("txtC").text(), "") << "selecting the selected button runs nothing";
    window->show();
    QTest::mouseClick(window->optBVERF[0], Qt::LeftButton);
    EXPECT_TRUE(window->optBVERF[0]->isChecked());
    EXPECT_EQ(box("txtC").text(), "0") << "a click runs the same handler";
    EXPECT_TRUE(hidden("fraREITER02(1)"));
}

TEST_F(InputWindowTest, TheVariedAngleFormatsOnlyOutsideTheSingleProblem) {
    load();
    // Choosing the single problem first hides the frame, so that its later appearance must come
    // from the change of method.
    window->optBVERF[0]->setChecked(true);
    ASSERT_TRUE(hidden("fraREITER10(1)"));
    window->optVAR[1]->setChecked(true);
    EXPECT_TRUE(hidden("fraREITER10(1)")) << "nothing for the single problem";
    // `optVAR[1]` is still selected from before, so the change of method alone brings up its
    // frame, without the variable being chosen again.
    window->optBVERF[1]->setChecked(true);
    EXPECT_FALSE(hidden("fraREITER10(1)"));
    // The project holds no reference: the search warns and the method stays "Beiwerte".
    run.dialogs.expectMessage("Es gibt keine Bezugsdatensätze", MsgResult::Ok);
    // Going from variable 1 to variable 0 swaps the two frames: the first appears and the second
    // is hidden.
    window->optVAR[0]->setChecked(true);
    EXPECT_FALSE(hidden("fraREITER10(0)"));
    EXPECT_TRUE(hidden("fraREITER10(1)"));
    EXPECT_TRUE(hidden("fraREITER21"));
}

TEST_F(InputWindowTest, CoefficientsCutTheGridToOneRowOnlyWhenTabOneIsShown) {
    load();
    window->optBVERF[0]->setChecked(true);
    // The heading and four data rows, set while tab 0 is shown, so that there is something to cut.
    grid().Rows(5);
    window->optBVERF[1]->setChecked(true);
    EXPECT_EQ(grid().Rows(), 5) << "each call works on the shown tab only";
    EXPECT_FALSE(hidden("cmdH(0)"));
    // Showing tab 1 makes up for what the change of method left undone: five rows become two, the
    // heading and one data row. The buttons for inserting and removing rows go, while copying and
    // pasting stay possible.
    window->SSTab->setCurrentIndex(1);
    EXPECT_EQ(grid().Rows(), 2);
    EXPECT_TRUE(hidden("cmdH(0)"));
    EXPECT_TRUE(hidden("cmdW(0)"));
    EXPECT_FALSE(hidden("cmdK(0)"));
    EXPECT_FALSE(hidden("cmdE(0)"));
    // `EBOH()` goes with the row buttons: false while they are hidden and true again when they
    // return.
    EXPECT_FALSE(window->flx(0).EBOH());
    // The defaults ran on the four rows before the formatting cut them to one.
    EXPECT_EQ(grid().TextMatrix(1, 1), "31");
    EXPECT_EQ(grid().TextMatrix(1, 2), "0,1");
    EXPECT_EQ(grid().TextMatrix(1, 3), "3");
    // Tab 1 is the shown tab this time, so the buttons return at once, without a change of tab.
    window->optBVERF[0]->setChecked(true);
    EXPECT_FALSE(hidden("cmdH(0)"));
    EXPECT_TRUE(window->flx(0).EBOH());
}

TEST_F(InputWindowTest, TheReferenceFrameFollowsTheMethodOnTabZero) {
    load();
    // Method 2 is selected before each of the other two, so that the frame is visible first and
    // its disappearance can be put down to the step that follows.
    window->optBVERF[2]->setChecked(true);
    EXPECT_FALSE(hidden("fraREITER3(2)"));
    window->optBVERF[1]->setChecked(true);
    EXPECT_TRUE(hidden("fraREITER3(2)")) << "Beiwerte after Beiwerte und Einflußbeiwerte hides it at once";
    window->optBVERF[2]->setChecked(true);
    EXPECT_FALSE(hidden("fraREITER3(2)"));
    window->optBVERF[0]->setChecked(true);
    EXPECT_TRUE(hidden("fraREITER3(2)")) << "the single problem hides it through tab 0's formatting";
}

TEST_F(InputWindowTest, BoundaryAndOverlapBoxesLockOnTheirTabs) {
    load();
    window->optBVERF[0]->setChecked(true);
    EXPECT_FALSE(locked("txtB1R")) << "tab 2 is formatted only when shown";
    // Showing the tab applies the method chosen earlier: the single problem locks txtB1R and
    // leaves txtDE1R open.
    window->SSTab->setCurrentIndex(2);
    EXPECT_TRUE(locked("txtB1R"));
    EXPECT_FALSE(locked("txtDE1R"));
    // With tab 2 shown, the change of method takes effect at once and swaps the two locks.
    window->optBVERF[1]->setChecked(true);
    EXPECT_FALSE(locked("txtB1R"));
    EXPECT_TRUE(locked("txtDE1R"));

    // The box is locked on arrival because chkDP is still 0. From here on each change of the
    // switch updates the lock directly.
    window->SSTab->setCurrentIndex(3);
    EXPECT_TRUE(locked("txtWUE"));
    window->chkDP->Value(1);
    EXPECT_FALSE(locked("txtWUE"));
    window->chkDP->Value(0);
    EXPECT_TRUE(locked("txtWUE"));
    window->chkDP->Value(2);
    EXPECT_FALSE(locked("txtWUE")) << "a greyed switch leaves the box editable";
    window->show();
    QTest::mouseClick(window->chkDP, Qt::LeftButton);
    EXPECT_EQ(window->chkDP->Value(), 1) << "a click turns the greyed box checked";
    QTest::mouseClick(window->chkDP, Qt::LeftButton);
    EXPECT_EQ(window->chkDP->Value(), 0);
    EXPECT_TRUE(locked("txtWUE"));
}

TEST_F(InputWindowTest, AFailedChangeShowsTheRoutinesErrorBoxAndOkGoesOn) {
    // The answer given to the error box, and whether the change after the failing one is then
    // still expected to be made.
    struct Case {
        MsgResult answer;
        bool stepsHidden;
    };
    for (const Case c : {Case{MsgResult::Ok, true}, Case{MsgResult::Cancel, false}}) {
        load();
        // Takes away a frame that the formatting needs, so that the routine fails in the middle of
        // its changes, with others before and after the failing one.
        delete window->control("fraREITER02(0)");
        run.dialogs.expectMessage("91\n", c.answer);
        // The list of shown boxes keeps growing over the passes of the loop, so the test compares
        // with the count taken just before. Exactly one box may be added, which also guarantees
        // that `back()` is the new one.
        const std::size_t before = run.dialogs.shown().size();
        window->optBVERF[0]->setChecked(true);
        ASSERT_EQ(run.dialogs.shown().size(), before + 1);
        EXPECT_EQ(run.dialogs.shown().back().title, "Formatieren");
        EXPECT_EQ(run.dialogs.shown().back().buttons, platform::MsgButtons::OkCancel);
        EXPECT_TRUE(hidden("fraREITER0(2)")) << "the change before the failing one was made";
        // The order of changes is fraREITER0(2), the deleted frame, then fraREITER02(1). After OK
        // the last one is hidden as well; after Cancel it is never reached and stays as it was.
        EXPECT_EQ(hidden("fraREITER02(1)"), c.stepsHidden)
            << "OK goes on with the next change, Cancel leaves";

        // A fresh window is needed, since the previous one has lost a frame. This time the failure
        // arises in another routine, which the title of the box tells apart.
        load();
        delete window->control("fraREITER3(2)");
        run.dialogs.expectMessage("91\n", MsgResult::Ok);
        window->optBVERF[1]->setChecked(true);
        EXPECT_EQ(run.dialogs.shown().back().title, "Aktualisieren");
    }
    // An announced message that never appeared would still be pending here.
    EXPECT_EQ(run.dialogs.pending(), 0u);
}

TEST_F(InputWindowTest, SavesItsNamedStates) {
    load();
    window->show();
    saveScreenshot(*window, "input-tab0");

    // Each picture starts from a new window, so no choice or tab carries over from the one before.
    // This one is in English, with the row buttons in view because the single problem keeps them.
    load(1);
    window->show();
    window->optBVERF[0]->setChecked(true);
    window->SSTab->setCurrentIndex(1);
    EXPECT_FALSE(hidden("cmdH(0)"));
    saveScreenshot(*window, "input-tab1-english");

    load();
    window->show();
    window->optBVERF[1]->setChecked(true);
    // Choosing a variable under a coefficient method starts the search for reference data sets,
    // which finds none in the empty project and says so.
    run.dialogs.expectMessage("Es gibt keine Bezugsdatensätze", MsgResult::Ok);
    window->optVAR[1]->setChecked(true);
    // Shown last, so that the formatting of tab 1 meets both choices: the frame of variable 1
    // without that of variable 0, and the grid cut to one data row.
    window->SSTab->setCurrentIndex(1);
    EXPECT_FALSE(hidden("fraREITER10(1)"));
    EXPECT_TRUE(hidden("fraREITER10(0)"));
    EXPECT_EQ(grid().Rows(), 2);
    EXPECT_TRUE(hidden("cmdH(0)"));
    saveScreenshot(*window, "input-coefficients");

    // Tabs 2 and 3 as the single problem shows them, for a look at their layout.
    load();
    window->show();
    window->optBVERF[0]->setChecked(true);
    window->SSTab->setCurrentIndex(2);
    saveScreenshot(*window, "input-tab2");
    window->SSTab->setCurrentIndex(3);
    saveScreenshot(*window, "input-tab3");
}

} // namespace

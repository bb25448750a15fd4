// The input window's design: its controls with their names, captions, initial texts, lengths, alignments,
// tool tips, fonts, help topics and places, as a new window shows them before any default or formatting.
#include "input/mdiEINGABE.h"

#include "calc/LoadAngles.h"
#include "data/DataContext.h"

#include "input/FlexGridWidget.h"
#include "input/InputWindowDesigner.h"
#include "input/SignConventionSketch.h"
#include "input/VbCheckBox.h"
#include "qtplatform/PictureBox.h"
#include "run/HelpContexts.h"
#include "vb/DecimalSign.h"
#include "vb/VbConvert.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <string>

namespace input {

namespace {

// The page frames fraREITER(0) to (3) in their tabs (left, top, width, height in twips); the tab's
// controls are given in the tab's coordinates.
constexpr int kPageFrames[4][4] = {
    {120, 450, 11265, 7125}, {150, 450, 11265, 7110}, {150, 420, 11265, 7155}, {120, 450, 11295, 7125}};
// The height of the tab strip above the pages.
constexpr int kTabStrip = 420;

// Decodes explicitly as UTF-8, so the Greek letters, umlauts and units in the captions come out
// right whatever the system's locale is. The literals passed in must therefore be UTF-8 bytes.
QString u8q(const char* text) {
    return QString::fromUtf8(text);
}

// Builds the name of a control array element: "optBVERF" and 1 give "optBVERF(1)". Lookups through
// control() compare the whole string, so the brackets and the missing blank are part of the name.
std::string indexed(const std::string& name, int i) {
    return name + "(" + std::to_string(i) + ")";
}

} // namespace

// Builds from the outside in: the name frame, the tab control, then for each tab its page, its
// frame and the controls on it. SSTab, the option arrays, chkDP, cboBID and msgFLX[0] have no
// usable value before this has run, and msgFLX is appended to, so a second run would add a second
// grid. Each buildTab function makes a designer of its own and therefore sets help topic and
// origin again.
void mdiEINGABE::buildDesign() {
    InputWindowDesigner d(*this, m_controls);
    setObjectName(QStringLiteral("mdiEINGABE"));
    setWindowTitle(QStringLiteral("Eingabe"));
    setFont(d.font());
    setProperty(run::HelpContexts::kPropertyName, kHelpContext);
    // The design size is the least: shown maximised, the window grows with the area and centres its blocks.
    setMinimumSize(d.pixels(11880), d.pixels(9240));
    resize(minimumSize());

    d.helpTopic(kHelpContext);
    QFrame* fraKEN = d.borderless(*this, "fraKEN", 330, 60, 11535, 615);
    d.label(*fraKEN, "lblKEN", QStringLiteral("Datensatz"), 480, 240, 1005, 255);
    // Qt enforces the length for typed, pasted and code-set text alike: anything after the eighth
    // character is cut off without a message.
    d.box(*fraKEN, "txtKEN", {}, 1620, 150, 1545, {}, false)->setMaxLength(8);
    d.label(*fraKEN, "lblKOM", QStringLiteral("Kommentar"), 3600, 240, 1215, 240);
    d.box(*fraKEN, "txtKOM", {}, 4920, 150, 4605, {}, false)->setMaxLength(50);
    // Found by name and used without a null check, so the two boxes must already be registered
    // under exactly these names.
    control<QLineEdit>("txtKEN")->setFixedHeight(d.pixels(400));
    control<QLineEdit>("txtKOM")->setFixedHeight(d.pixels(400));

    // The window owns the tab control as its Qt parent; the member is a plain pointer that nothing
    // here has to delete.
    SSTab = new QTabWidget(this);
    d.registerControl(*SSTab, "SSTab");
    d.place(*SSTab, 300, 720, 11535, 7695);
    const QString captions[4] = {QStringLiteral("Allgemeine Daten"), QStringLiteral("Geometrie"),
                                 QStringLiteral("Ränder"), QStringLiteral("Auswertevorgaben")};
    for (int tab = 0; tab < 4; ++tab) {
        // Created without a parent because addTab hands the page to the tab control, which then
        // owns and shows it.
        auto* page = new QWidget;
        page->setObjectName(QString::fromStdString(indexed("SSTab_Page", tab)));
        SSTab->addTab(page, captions[tab]);
        // Adding the tab number works only while the help topics of the four tabs are consecutive
        // numbers in tab order.
        d.helpTopic(run::HelpContexts::kInputGeneral + tab);
        const auto& r = kPageFrames[tab];
        // The frame positions count from the top of the whole tab control, but a Qt page begins
        // below the tab strip, so the strip's height is taken off. Tab 0 gets 450 - 420 = 30
        // twips, tab 2 gets 420 - 420 = 0.
        QFrame* frame = d.borderless(*page, indexed("fraREITER", tab), r[0], r[1] - kTabStrip, r[2], r[3]);
        d.origin(*frame, r[0], r[1]);
        switch (tab) {
        case 0:
            buildTab0(*frame);
            break;
        case 1:
            buildTab1(*frame);
            break;
        case 2:
            buildTab2(*frame);
            break;
        default:
            buildTab3(*frame);
            break;
        }
    }
    SSTab->setCurrentIndex(0);
}

void mdiEINGABE::buildTab0(QWidget& page) {
    InputWindowDesigner d(*this, m_controls);
    d.helpTopic(run::HelpContexts::kInputGeneral);
    // Controls placed straight on the page are written in the tab's coordinates, and the origin
    // relates them to the frame: the group box at 300, 570 belongs 180 to the right of and 120
    // below the frame's corner at 120, 450. Controls inside a group box or inner frame count from
    // that parent instead.
    d.origin(page, kPageFrames[0][0], kPageFrames[0][1]);

    // The position in each list is the button index that other code relies on. PreStore takes
    // optBVERF[1] and optBVERF[2] as the coefficient methods and passes the position of the
    // checked optVAR on as the varied angle, so reordering the texts would change the captions but
    // not what the buttons do.
    const char* types[3] = {"aktiver Erddruck", "passiver Erddruck", "Tragfähigkeit"};
    const char* methods[3] = {"Einzelproblem", "Beiwerte", "Beiwerte und Einflußbeiwerte"};
    const char* angles[3] = {"α", "β", "δ"};
    // Qt makes radio buttons with the same parent exclude each other. The three separate group
    // boxes are what lets the user choose a type, a method and an angle independently.
    QGroupBox* problem = d.frame(page, "fraREITER0(0)", u8q("Problemtyp"), 300, 570, 2925, 1755);
    QGroupBox* method = d.frame(page, "fraREITER0(1)", u8q("Berechnungsverfahren"), 3300, 570, 3795, 1755);
    QGroupBox* variable = d.frame(page, "fraREITER0(2)", u8q("Variable"), 7170, 570, 1095, 1755);
    for (int i = 0; i < 3; ++i) {
        // The rows start at 420, 840 and 1260 twips; the last one ends at 1260 + 330 = 1590,
        // inside the box height of 1755.
        const int top = 420 + 420 * i;
        optPTYP[i] = new QRadioButton(u8q(types[i]), problem);
        d.registerControl(*optPTYP[i], indexed("optPTYP", i));
        d.place(*optPTYP[i], 240, top, 2550, 330);
        optBVERF[i] = new QRadioButton(u8q(methods[i]), method);
        d.registerControl(*optBVERF[i], indexed("optBVERF", i));
        d.place(*optBVERF[i], 240, top, 3450, 330);
        optVAR[i] = new QRadioButton(variable);
        d.registerControl(*optVAR[i], indexed("optVAR", i));
        d.place(*optVAR[i], 240, top, 330, 330);
        d.label(*variable, indexed("lblVAR", i), u8q(angles[i]), 600, top + 30);
    }
    // Only the problem type starts with a choice. No method and no varied angle is checked here,
    // and PreStore expresses a missing angle as -1.
    optPTYP[0]->setChecked(true);

    QGroupBox* soil = d.frame(page, "fraREITER0(3)", u8q("Bodenkennwerte"), 300, 2400, 4515, 4305);
    d.field(*soil, "txtGAZ", u8q("γ"), u8q("z"), u8q("[kN/m³] "), u8q("20"), {240, 1500, 480},
            u8q("Volumskraft in z-Richtung [kN/m²]"));
    // Fields that belong together sit in a borderless frame, since hiding or disabling a Qt parent
    // takes its children along. Their tops count from the frame: 960 + 0 keeps this row in the 480
    // step between 480 and 1440.
    QFrame* bodyForceX = d.borderless(*soil, "fraREITER02(0)", 0, 960, 4500, 450);
    d.field(*bodyForceX, "txtGAX", u8q("γ"), u8q("x"), u8q("[kN/m³] "), u8q("0"), {240, 1500, 0},
            u8q("Volumskraft in x-Richtung [kN/m²]"));
    d.field(*soil, "txtC", u8q("c  [kN/m²] "), {}, {}, u8q("0"), {240, 1500, 1440}, u8q("Kohäsion [kN/m²]"));
    d.field(*soil, "txtPH", u8q("φ"), {}, u8q("[°] "), u8q("30"), {240, 1500, 1920},
            u8q("Reibungswinkel in °"));
    // Continues the same row step: the frame's top of 2400 plus the inner tops 0 and 480 gives
    // rows at 2400 and 2880.
    QFrame* frictionSteps = d.borderless(*soil, "fraREITER02(1)", 0, 2400, 4500, 960);
    d.field(*frictionSteps, "txtDEPH", u8q("Δφ"), {}, u8q("[°] "), u8q("5"), {240, 1500, 0},
            u8q("Differenz aufeinanderfolgender PH Werte bei Paramtervariation"));
    d.field(*frictionSteps, "txtNPH", u8q("n"), u8q("φ"), {}, u8q("1"), {240, 1500, 480},
            u8q("Anzahl aufeinanderfolgender PH Werte bei Paramtervariation"));
    d.field(*frictionSteps, "txtDEPHEX", u8q("Δφ"), u8q("ex"), u8q("[°] "), u8q("5"), {2460, 3540, 0});

    auto* sketch = new SignConventionSketch(&page);
    d.registerControl(*sketch, "picBILD130");
    // The sketch has a fixed size in pixels while the design is in twips, so it is moved by hand
    // instead of placed. The area's left edge becomes 4920 - 120 = 4800 twips from the frame, is
    // converted to pixels, and half the width left over is added to centre the sketch; the top
    // works the same way.
    const int left = d.pixels(4920 - kPageFrames[0][0]);
    const int top = d.pixels(2490 - kPageFrames[0][1]);
    sketch->move(left + (d.pixels(6210) - SignConventionSketch::kWidth) / 2,
                 top + (d.pixels(4215) - SignConventionSketch::kHeight) / 2);
}

void mdiEINGABE::buildTab1(QWidget& page) {
    InputWindowDesigner d(*this, m_controls);
    d.helpTopic(run::HelpContexts::kInputGeometry);
    d.origin(page, kPageFrames[1][0], kPageFrames[1][1]);

    QGroupBox* wedge = d.frame(page, "fraREITER1(0)", u8q("Keilwinkel"), 480, 450, 8025, 1845);
    d.field(*wedge, "txtAL", u8q("α"), {}, u8q("[°] "), u8q("0"), {240, 900, 420},
            u8q("Neigung Alpha der Rückseite des Stützbauwerks bzw. der Sohlfläche der Flachgründung von der "
                "z-Achse aus gemessen"));
    d.field(*wedge, "txtBE", u8q("β"), {}, u8q("[°] "), u8q("90"), {240, 900, 960},
            u8q("Neigung Beta der Geländeoberfläche von der z-Achse aus gemessen"));
    d.label(*wedge, "lblWI", u8q("(von z-Achse aus gemessen)"), 240, 1440);
    // Eight members of the same type are filled by position, so two swapped texts in a row would
    // still compile and put a name or tip on the wrong field.
    struct StepRow {
        const char* frame;
        const char* step;
        const char* count;
        const char* extra;
        const char* symbol;
        const char* index;
        const char* stepTip;
        const char* countTip;
        int top;
    };
    // The tops 420 and 960 repeat those of txtAL and txtBE, which keeps the step fields level with
    // the angle they vary. Moving one means moving the other.
    const StepRow rows[2] = {
        {"fraREITER10(0)", "txtDEAL", "txtNAL", "txtDEALEX", "Δα", "α",
         "Differenz aufeinanderfolgender Alpha-Werte", "Anzahl aufeinanderfolgender Alpha-Werte", 420},
        {"fraREITER10(1)", "txtDEBE", "txtNBE", "txtDEBEEX", "Δβ", "β",
         "Differenz aufeinanderfolgender Beta-Werte", "Anzahl aufeinanderfolgender für Beta-Werte", 960}};
    for (const auto& row : rows) {
        QFrame* steps = d.borderless(*wedge, row.frame, 1860, row.top, 6060, 420);
        d.field(*steps, row.step, u8q(row.symbol), {}, u8q("[°]"), u8q("5"), {120, 900, 0}, u8q(row.stepTip));
        d.field(*steps, row.count, u8q("n"), u8q(row.index), {}, u8q("1"), {1920, 2340, 0},
                u8q(row.countTip));
        d.field(*steps, row.extra, u8q(row.symbol), u8q("ex"), u8q("[°] "), u8q("5"), {3420, 4440, 0});
    }

    d.label(page, "lblNFZ", u8q("Anzahl der Fächerunterteilungen"), 600, 2640);
    d.box(page, "txtNFZ", u8q("0"), 4020, 2580, 1000,
          u8q("Anzahl der Fächerunterteilungen in der 1.Unterstruktur.Wird NFZ = 0 gesetzt, wird NFZ intern "
              "berechnet."));

    QGroupBox* structure =
        d.frame(page, "fraREITER1(1)", u8q("Struktur und Unterstrukturen"), 480, 3180, 8025, 3465);
    auto* grid = new FlexGridWidget(structure);
    d.registerControl(*grid, "msgFLX(0)");
    d.place(*grid, 120, 480, 6045, 2685);
    // The design's grid: five columns, a fixed header row with the column names, one data row.
    grid->Cols(5);
    // The header row counts as a row: row 0 holds the names and the first data row is row 1.
    grid->Rows(2);
    // Cells are addressed by column number, here KZ 0, ANI 1, DEL 2, I9 3 and I7 4. Changing this
    // order would relabel the columns without moving their contents or their checks.
    const char* names[5] = {"KZ", "ANI", "DEL", "I9", "I7"};
    for (int c = 0; c < 5; ++c) {
        grid->TextMatrix(0, c, names[c]);
        grid->FixedAlignment(c, FlexGrid::kAlignCenterCenter);
    }
    // The grid, its header picture and its editor are each appended to their own list and belong
    // together by equal index. The checks use index 0 of these lists for this grid.
    msgFLX.push_back(grid);
    auto* header = new qtplatform::PictureBox(structure);
    d.registerControl(*header, "picFLX(0)");
    m_picFLX.push_back(header);
    // Created after the grid with the same parent, so Qt stacks the editor above it. The explicit
    // hide keeps it from appearing together with the window; a visible editor means a cell is
    // being edited, which PreStore has to check and commit first.
    auto* editor = new QLineEdit(structure);
    d.registerControl(*editor, "txtFLX(0)");
    editor->hide();
    m_txtFLX.push_back(editor);
    const char* buttons[4] = {"Zeile einfügen", "Zeile entfernen", "Kopieren", "Einfügen"};
    // Paired with the captions by position, so both lists must be changed together.
    const char* buttonNames[4] = {"cmdH(0)", "cmdW(0)", "cmdK(0)", "cmdE(0)"};
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(u8q(buttons[i]), structure);
        d.registerControl(*button, buttonNames[i]);
        d.place(*button, 6270, 480 + 480 * i, 1600, 400);
    }
}

void mdiEINGABE::buildTab2(QWidget& page) {
    InputWindowDesigner d(*this, m_controls);
    d.helpTopic(run::HelpContexts::kInputBoundaries);
    d.origin(page, kPageFrames[2][0], kPageFrames[2][1]);

    QGroupBox* first = d.frame(page, "fraREITER2(0)", u8q("1. Rand"), 720, 810, 3285, 2055);
    d.field(*first, "txtA1R", u8q("a [kN/m²] "), {}, {}, u8q("10"), {240, 2160, 420},
            u8q("Normalspannung beim singulären Punkt"));
    d.field(*first, "txtB1R", u8q("b [kN/m] "), {}, {}, u8q("0"), {240, 2160, 960},
            u8q("Zunahme der Normalspannung je m entlang des 1.Randes"));
    // The only field on this tab without an initial text: δ1 depends on β and is filled in with
    // the defaults of a new data set.
    d.field(*first, "txtDE1R", u8q("δ"), u8q("1"), u8q("[°]"), {}, {240, 2160, 1500},
            u8q("Winkel der Spannung zur äußeren Normalen am 1.Rand"));

    QGroupBox* second = d.frame(page, "fraREITER2(1)", u8q("2. Rand"), 720, 3060, 8535, 1515);
    // The design's problem type is the active wall: δ2 starts as its usual wall friction.
    const std::string wallFriction = vb::CStr(calc::usualDE2R(1), vb::decimalSignOf(m_context.DEZIMALPUNKT));
    // The 1 passed to usualDE2R is the type code of the active wall, whose button is optPTYP[0]:
    // codes count from 1, buttons from 0. The number is turned into text with the run's decimal
    // sign, so the data context must already hold it.
    d.field(
        *second, "txtDE2R", u8q("δ"), u8q("2"), u8q("[°]"), QString::fromStdString(wallFriction),
        {240, 2160, 420},
        u8q("Winkel der Spannung zur äußeren Normalen am 2.Rand. Bei Phi gleich 0 muß dieser Winkel gleich 0 "
            "sein."));
    // Not a purely manual field: once an edit of txtPH or txtDE2R is accepted on leaving,
    // checkLeaving calls proposeAD, which replaces this text as long as it is still the window's
    // own last proposal.
    d.field(*second, "txtAD", u8q("a [kN/m²]"), {}, {}, u8q("0"), {240, 2160, 960},
            u8q("Adhäsion a am 2.Rand"));
    QFrame* steps = d.borderless(*second, "fraREITER21", 3180, 420, 5220, 420);
    d.field(*steps, "txtDEDE", u8q("Δδ"), {}, u8q("[°]"), u8q("5"), {120, 900, 0},
            u8q("Differenz aufeinanderfolgender Delta-Werte"));
    d.field(*steps, "txtNDE", u8q("n"), u8q("δ"), {}, u8q("1"), {1920, 2340, 0},
            u8q("Anzahl aufeinanderfolgender Delta-Werte"));
    d.field(*steps, "txtDEDEEX", u8q("Δδ"), u8q("ex"), u8q("[°] "), u8q("5"), {3300, 4320, 0});
}

void mdiEINGABE::buildTab3(QWidget& page) {
    InputWindowDesigner d(*this, m_controls);
    d.helpTopic(run::HelpContexts::kInputEvaluation);
    d.origin(page, kPageFrames[3][0], kPageFrames[3][1]);

    QGroupBox* iterations =
        d.frame(page, "fraREITER3(0)", u8q("Anzahl der Iterationsschritte"), 810, 600, 4485, 1455);
    d.label(*iterations, "lblNN1", u8q("Koordinatenberechnung"), 240, 480);
    d.box(*iterations, "txtNN1", u8q("5"), 3240, 420, 1000,
          u8q("Anzahl der Iterationsschritte zur Berechnung der Koordinaten der Schnittpunkte der "
              "Charakteristiken. Wenn der Wert gleich 0 ist, dann wird er intern gleich 5 gesetzt."));
    d.label(*iterations, "lblNN2", u8q("Spannungsberechnung"), 240, 960);
    d.box(*iterations, "txtNN2", u8q("5"), 3240, 900, 1000,
          u8q("Anzahl der Iterationsschritte zur Berechnung der Spannung Siga-m und der "
              "Hauptspannungsrichtung am "
              "2.Rand bei c>0. Wenn der Wert gleich 0 ist, wird er intern gleich 5 gesetzt."));

    QLabel* change = d.label(page, "lblZUCH(0)", u8q("Zulässige Änderung       [°]"), 1050, 2400);
    // The Greek letters sit in the gap the caption leaves before its unit.
    const int gap = d.twips(QFontMetrics(d.font()).horizontalAdvance(u8q("Zulässige Änderung ")));
    d.label(page, "lblZUCH(1)", u8q("Δχ"), 1050 + gap, 2400);
    // The two labels overlap; lowering the long caption keeps it from covering the Greek letters.
    change->lower();
    d.box(page, "txtZUCH", u8q("20"), 4020, 2340, 1000,
          u8q("Zulässige absolute Änderung des Winkels chi-sigma zwischen zwei benachbarten "
              "Berechnungspunkten. "
              "Wird dieser Wert überschritten->Ende Berechnung"));

    QGroupBox* overlap = d.frame(page, "fraREITER3(1)", u8q("Überlappung"), 810, 2940, 4545, 1575);
    chkDP = new VbCheckBox(u8q("Überlappung zugelassen ?"), overlap);
    d.registerControl(*chkDP, "chkDP");
    // In Qt this direction puts the box to the right of its caption.
    chkDP->setLayoutDirection(Qt::RightToLeft);
    chkDP->setToolTip(
        u8q("DP nicht angehakt: Bei einer Überlappung des Fächers mit dem 1.Bereich wird eine "
            "Diskontinuitätsfläche angeordnet. DP angehakt: Eine Überlappung wird zugelassen."));
    d.place(*chkDP, 240, 420, 3120, 375);
    d.label(*overlap, "lblWUE", u8q("Zulässige Überlappung [°]"), 240, 1020);
    // Written with the run's decimal sign, as every conversion of the window's numbers reads it.
    const std::string overlapDefault = vb::withDecimalSign("0.5", vb::decimalSignOf(m_context.DEZIMALPUNKT));
    // The other numeric texts written directly into this tab are whole numbers and read the same
    // with either decimal sign; only this one has a fraction and needs converting.
    d.box(*overlap, "txtWUE", QString::fromStdString(overlapDefault), 3180, 960, 1065,
          u8q("Zulässige Überlappung des Fächers mit dem 1.Bereich, erst nach Erreichen dieses Wertes wird "
              "eine "
              "Diskontinuitätsfläche angeordnet. [°]"));

    const QString heightTip = u8q("Für die Berechnung der Beiwerte KGA bzw. NGA angenommene Höhe h des "
                                  "Stützbauwerks, bzw. ganze Gründungsbreite B (das Netz einer Kante "
                                  "deckt die halbe Breite)");
    // The label carries the same tip as the box, so the explanation appears over either of them.
    d.label(page, "lblHB", u8q("h bzw. B [m] für Beiwerte"), 1050, 4890)->setToolTip(heightTip);
    d.box(page, "txtHB", u8q("1"), 3960, 4830, 1065, heightTip);

    QGroupBox* reference =
        d.frame(page, "fraREITER3(2)", u8q("Beiwerte und Einflußbeiwerte"), 840, 5490, 4515, 1065);
    d.label(*reference, "lblBID", u8q("Bezugsdatensatz"), 240, 510);
    // Left empty on purpose of the index rule: entry i of the list belongs to entry i of BIDLISTE,
    // so an item added here would have no ID and shift the others. The reference search fills
    // both.
    cboBID = new QComboBox(reference);
    d.registerControl(*cboBID, "cboBID");
    d.place(*cboBID, 2070, 450, 2145, 375);
}

} // namespace input

/*
 * Checks the functions that work out what an input window has to change: default values, proposals
 * for single fields, and which controls are shown, hidden or locked. Each function takes a
 * snapshot of the window's state, or a few of its values, and returns a list of ControlChange, so
 * the tests need no window. Small builders make the states and the expected changes, and tables
 * pair them. Lists are compared whole, so the order of the changes counts, and an empty list means
 * that nothing is to be changed.
 */
#include "inputcore/FORMATIEREN.h"
#include "inputcore/VORBELEGEN.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace inputcore {

// GoogleTest finds this function by argument-dependent lookup, so it has to stand in the namespace
// of ControlChange. It makes a failed comparison of two lists readable.
void PrintTo(const ControlChange& c, std::ostream* os) {
    // Indexed by the number of the kind, so the order must follow the enum's, and a new kind needs
    // an entry here.
    static const char* kinds[] = {"text", "cell", "visible", "locked", "rows", "append"};
    *os << kinds[static_cast<int>(c.kind)] << "(" << c.control << " " << c.row << "," << c.column << " '"
        << c.text << "' " << (c.on ? "on" : "off") << ")";
}

} // namespace inputcore

namespace {

using inputcore::ControlChange;
using inputcore::InputViewState;
using Changes = std::vector<ControlChange>;
using Rows = std::vector<std::vector<std::string>>;

ControlChange text(const char* control, const char* t) {
    return ControlChange::setText(control, t);
}
// Rows count from 1 and columns from 0, so cell(1, 3, "1") is the I9 of the first data row.
ControlChange cell(int row, int column, const char* t) {
    return ControlChange::cell(row, column, t);
}
ControlChange shown(const char* control) {
    return ControlChange::visible(control, true);
}
ControlChange hidden(const char* control) {
    return ControlChange::visible(control, false);
}

// An empty method or angle means that none is selected. By the case texts, method 0 is the single
// problem, 1 the coefficients and 2 the influence coefficients; angle 0 is alpha, 1 beta and 2
// delta.
InputViewState state(int tab, std::optional<int> method, std::optional<int> angle = {}, int dp = 0) {
    InputViewState s;
    s.tab = tab;
    s.BVERF = method;
    s.VAR = angle;
    s.DP = dp;
    return s;
}

InputViewState cohesion(std::optional<int> method, const char* txtC) {
    InputViewState s = state(0, method);
    s.txtC = txtC;
    return s;
}

// The tab is a parameter because delta 1 is filled in on any tab. On tab 0 the list also gets the
// default of txtC, which these states leave without a number.
InputViewState angles(int tab, const char* txtBE, const char* txtDE1R) {
    InputViewState s = state(tab, 0);
    s.txtBE = txtBE;
    s.txtDE1R = txtDE1R;
    return s;
}

// The default "0" for txtNFZ is a number, so only a case that passes an empty text expects a
// change to that field.
InputViewState grid(Rows rows, const char* txtNFZ = "0") {
    InputViewState s = state(1, 0);
    s.txtNFZ = txtNFZ;
    s.rows = std::move(rows);
    return s;
}

struct DefaultsCase {
    // Printed when the case fails, since the loop gives no other clue to which row it was.
    const char* what;
    InputViewState state;
    char decimalSign;
    Changes expected;
};

TEST(VorbelegenTest, FillsTheShownTabsFieldsThatHoldNoNumber) {
    // An unusable txtC becomes 0 for the single problem and 1 for the other methods, which also
    // show or hide fraREITER3(2) whether txtC changes or not. In the grid, an ANI without a number
    // becomes 31 and a DEL 0.1 in the decimal sign in force. I9 and I7 become 1 in a single row
    // whatever they hold, but with several rows only a cell without a number is replaced, by 3. An
    // empty delta 1 gets beta - 90, as in 75,5 - 90 = -14,5.
    const DefaultsCase cases[] = {
        {"no method, empty txtC", cohesion({}, ""), ',', {}},
        {"single problem, letters", cohesion(0, "abc"), ',', {text("txtC", "0")}},
        {"coefficients, empty", cohesion(1, ""), ',', {text("txtC", "1"), hidden("fraREITER3(2)")}},
        {"influence coefficients, empty", cohesion(2, ""), ',', {text("txtC", "1"), shown("fraREITER3(2)")}},
        {"a number stays, 0 under coefficients too", cohesion(1, "0"), ',', {hidden("fraREITER3(2)")}},
        {"a decimal number in the run's sign", cohesion(0, "2,5"), ',', {}},
        {"the other sign is no number", cohesion(0, "2,5"), '.', {text("txtC", "0")}},
        {"one data row: I9 and I7 become 1 whatever they hold",
         grid({{"0", "12", "0,5", "5", "2"}}),
         ',',
         {cell(1, 3, "1"), cell(1, 4, "1")}},
        {"three rows, row 2 without I9",
         grid({{"0", "10", "0,1", "2", "2"}, {"1", "10", "0,1", "", "4"}, {"2", "10", "0,1", "3", "3"}}),
         ',',
         {cell(2, 3, "3")}},
        {"empty ANI and DEL, empty fan subdivisions",
         grid({{"0", "", "", "", ""}}, ""),
         ',',
         {text("txtNFZ", "0"), cell(1, 1, "31"), cell(1, 2, "0,1"), cell(1, 3, "1"), cell(1, 4, "1")}},
        {"DEL in a point run",
         grid({{"0", "10", "", "1", "1"}}),
         '.',
         {cell(1, 2, "0.1"), cell(1, 3, "1"), cell(1, 4, "1")}},
        {"two rows with letters",
         grid({{"0", "x", "1,5", "y", "2"}, {"1", "8", "z", "4", "q"}}),
         ',',
         {cell(1, 1, "31"), cell(1, 3, "3"), cell(2, 2, "0,1"), cell(2, 4, "3")}},
        {"tab 2: nothing", state(2, 0), ',', {}},
        {"tab 3: nothing", state(3, 1), ',', {}},
        {"empty delta 1 from beta (a vertical surcharge), on any tab",
         angles(2, "75,5", ""),
         ',',
         {text("txtDE1R", "-14,5")}},
        {"the design's beta gives delta 1 = 0",
         angles(0, "90", ""),
         ',',
         {text("txtDE1R", "0"), text("txtC", "0")}},
        {"delta 1 from a negative beta", angles(3, "-180", "x"), '.', {text("txtDE1R", "-270")}},
        {"delta 1 under rising ground", angles(2, "110", ""), '.', {text("txtDE1R", "20")}},
        {"a delta 1 that holds a number stays", angles(2, "60", "12"), ',', {}},
        {"without a beta delta 1 stays empty", angles(2, "", ""), ',', {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(inputcore::VORBELEGEN(c.state, c.decimalSign), c.expected) << c.what;
    }
}

struct ProposalCase {
    const char* what;
    std::optional<int> PTYP; // the selected problem type's index
    const char* txtDE2R;
    // What the window last proposed. A field that still holds this text counts as untouched by the
    // user and may be replaced.
    const char* proposedBefore;
    char decimalSign;
    Changes expected;
};

// delta 2 follows the problem type while it holds what the window proposed before (or nothing): the usual
// wall friction, negative on an active wall and positive on a passive one, and a vertical load on a
// footing. A wall friction of the user's own stays.
TEST(VorbelegenTest, ProposesTheUsualWallFrictionOfTheProblemType) {
    // "-15" differs from the earlier proposal "-20" and therefore stays. "-20" on an active wall
    // is already the new proposal, so the list stays empty even though the earlier one was "20".
    const ProposalCase cases[] = {
        {"active to passive", 1, "-20", "-20", ',', {text("txtDE2R", "20")}},
        {"passive to footing", 2, "20", "20", ',', {text("txtDE2R", "0")}},
        {"footing to active", 0, "0", "0", ',', {text("txtDE2R", "-20")}},
        {"an empty delta 2", 1, "", "-20", ',', {text("txtDE2R", "20")}},
        {"the user's own wall friction stays", 1, "-15", "-20", ',', {}},
        {"already the proposal", 0, "-20", "20", ',', {}},
        {"no type selected", std::nullopt, "", "-20", ',', {}},
    };
    for (const auto& c : cases) {
        InputViewState s = state(2, 0);
        s.PTYP = c.PTYP;
        s.txtDE2R = c.txtDE2R;
        EXPECT_EQ(inputcore::DE2RDefault(s, c.proposedBefore, c.decimalSign), c.expected) << c.what;
    }
}

// The adhesion of corresponding states, c tan δ2 / tan φ in the sense of δ2, while AD holds what the window
// proposed before (or nothing); none for a soil without friction or where a field holds no number.
TEST(VorbelegenTest, ProposesTheAdhesionOfCorrespondingStates) {
    const struct {
        const char* what;
        const char *txtC, *txtDE2R, *txtPH, *txtAD, *proposedBefore;
        char sign;
        Changes expected;
    } cases[] = {
        {"active wall", "10", "-20", "30", "0", "0", ',', {text("txtAD", "-6,304")}},
        {"passive wall, decimal point", "10", "20", "30", "0", "0", '.', {text("txtAD", "6.304")}},
        {"an empty adhesion", "10", "20", "35", "", "0", ',', {text("txtAD", "5,198")}},
        {"a smooth wall", "10", "0", "30", "-6,304", "-6,304", ',', {text("txtAD", "0")}},
        {"no cohesion", "0", "-20", "30", "5", "5", ',', {text("txtAD", "0")}},
        {"the user's own adhesion stays", "20", "-20", "30", "3", "-6,304", ',', {}},
        {"already the proposal", "10", "-20", "30", "-6,304", "0", ',', {}},
        {"a soil without friction", "10", "0", "0", "0", "0", ',', {}},
        {"no cohesion entered", "", "-20", "30", "0", "0", ',', {}},
    };
    for (const auto& c : cases) {
        // PTYP is left at its default here, and the wall's formula has to apply to it.
        InputViewState s = state(2, 0);
        s.txtC = c.txtC;
        s.txtDE2R = c.txtDE2R;
        s.txtPH = c.txtPH;
        s.txtAD = c.txtAD;
        EXPECT_EQ(inputcore::ADDefault(s, c.proposedBefore, c.sign), c.expected) << c.what;
    }
}

// A footing's δ2 is its load's inclination: its adhesion proposal is 0, which replaces a wall's proposal left
// in AD when the type turns to the footing; one of the user's own stays, and a wall proposes again.
TEST(VorbelegenTest, AFootingIsProposedNoAdhesion) {
    const struct {
        const char* what;
        int PTYP;
        const char *txtAD, *proposedBefore;
        Changes expected;
    } cases[] = {
        {"the wall's proposal left in AD", 2, "-6,304", "-6,304", {text("txtAD", "0")}},
        {"an empty adhesion", 2, "", "-6,304", {text("txtAD", "0")}},
        {"already none", 2, "0", "0", {}},
        {"the user's own adhesion stays", 2, "3", "0", {}},
        {"back to an active wall", 0, "0", "0", {text("txtAD", "-6,304")}},
    };
    for (const auto& c : cases) {
        InputViewState s = state(2, 0);
        s.PTYP = c.PTYP;
        s.txtC = "10";
        s.txtDE2R = "-20";
        s.txtPH = "30";
        s.txtAD = c.txtAD;
        EXPECT_EQ(inputcore::ADDefault(s, c.proposedBefore, ','), c.expected) << c.what;
    }
}

// A footing's base is level (α = −90) and a wall's back vertical (α = 0); an α of the user's own stays.
TEST(VorbelegenTest, TheProblemTypeProposesAlpha) {
    const struct {
        int PTYP;
        const char* txtAL;
        char sign;
        Changes expected;
    } cases[] = {
        {2, "0", ',', {text("txtAL", "-90")}},
        {2, "", ',', {text("txtAL", "-90")}},
        {2, "x", ',', {text("txtAL", "-90")}},
        {2, "-80", ',', {}},
        {2, "-90", ',', {}},
        {0, "-90", ',', {text("txtAL", "0")}},
        {1, "-90,0", ',', {text("txtAL", "0")}},
        {1, "-90.0", ',', {}},
        {0, "0", ',', {}},
        {1, "10", ',', {}},
        {0, "", ',', {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(inputcore::ALProposal(c.PTYP, c.txtAL, c.sign), c.expected)
            << c.PTYP << " '" << c.txtAL << "'";
    }
}

struct FormatCase {
    const char* what;
    InputViewState state;
    Changes expected;
};

TEST(FormatierenTest, ShowsHidesAndLocksTheShownTabsControls) {
    // On tab 0 these three come first in the list for every method but the single problem, also
    // when no method is selected.
    const Changes commonShown = {shown("fraREITER0(2)"), shown("fraREITER02(0)"), shown("fraREITER02(1)")};
    // Works on a copy, so commonShown stays the same for the next case. The added changes go at
    // the end because the order is compared too.
    const auto with = [&commonShown](Changes more) {
        Changes all = commonShown;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    // The single problem hides all the step rows whichever angle is still selected, so two cases
    // share this list.
    const Changes singleHidden = {hidden("fraREITER0(2)"),  hidden("fraREITER02(0)"),
                                  hidden("fraREITER02(1)"), hidden("fraREITER10(0)"),
                                  hidden("fraREITER10(1)"), hidden("fraREITER21"),
                                  hidden("fraREITER3(2)")};
    // On tab 0 the angle alone decides which of the three step rows is shown, and without one they
    // are not mentioned. On tab 1 a missing method counts like the coefficients. On tab 2 exactly
    // one of the two boxes is locked, the other one when the method changes from single to
    // influence coefficients. On tab 3 only DP = 0 locks txtWUE; 2 leaves it open just as 1 does.
    const FormatCase cases[] = {
        {"tab 0, single problem", state(0, 0), singleHidden},
        {"tab 0, single problem with an angle left selected", state(0, 0, 1), singleHidden},
        {"tab 0, no method, no angle: step rows and reference frame unchanged", state(0, {}), commonShown},
        {"tab 0, coefficients, alpha", state(0, 1, 0),
         with({shown("fraREITER10(0)"), hidden("fraREITER10(1)"), hidden("fraREITER21")})},
        {"tab 0, coefficients, beta", state(0, 1, 1),
         with({hidden("fraREITER10(0)"), shown("fraREITER10(1)"), hidden("fraREITER21")})},
        {"tab 0, influence coefficients, delta", state(0, 2, 2),
         with({hidden("fraREITER10(0)"), hidden("fraREITER10(1)"), shown("fraREITER21")})},
        {"tab 0, no method, beta", state(0, {}, 1),
         with({hidden("fraREITER10(0)"), shown("fraREITER10(1)"), hidden("fraREITER21")})},
        {"tab 1, single problem",
         state(1, 0),
         {shown("cmdH(0)"), shown("cmdW(0)"), ControlChange::append(true)}},
        {"tab 1, coefficients",
         state(1, 1),
         {hidden("cmdH(0)"), hidden("cmdW(0)"), ControlChange::rows(2), ControlChange::append(false)}},
        {"tab 1, no method",
         state(1, {}),
         {hidden("cmdH(0)"), hidden("cmdW(0)"), ControlChange::rows(2), ControlChange::append(false)}},
        {"tab 2, single problem",
         state(2, 0),
         {ControlChange::locked("txtB1R", true), ControlChange::locked("txtDE1R", false)}},
        {"tab 2, influence coefficients",
         state(2, 2),
         {ControlChange::locked("txtB1R", false), ControlChange::locked("txtDE1R", true)}},
        {"tab 3, overlap not allowed", state(3, 0, {}, 0), {ControlChange::locked("txtWUE", true)}},
        {"tab 3, overlap allowed", state(3, 0, {}, 1), {ControlChange::locked("txtWUE", false)}},
        {"tab 3, greyed switch", state(3, 0, {}, 2), {ControlChange::locked("txtWUE", false)}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(inputcore::FORMATIEREN(c.state), c.expected) << c.what;
    }
}

} // namespace

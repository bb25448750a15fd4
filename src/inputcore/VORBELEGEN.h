#pragma once

#include "inputcore/ControlChange.h"
#include "inputcore/InputViewState.h"

#include <optional>
#include <string>
#include <vector>

namespace inputcore {

// The defaults of the shown tab, for fields that hold no number in the run's decimal sign: on every tab δ1
// (DE1RDefault); on tab 0 the
// cohesion (0 for the single problem, 1 for coefficients, untouched without a method) and the reference
// frame's visibility by the method; on tab 1 the fan subdivisions and the grid's ANI (31 points, 30 sections:
// the weight coefficient within a few tenths of a per cent over the window's friction angles, and a multiple
// of the coupling interval 3), DEL, I9 and I7 (one data row always gets I9 = I7 = 1). Tabs 2 and 3 get none.
// The decimal default of DEL is written with `decimalSign`, so that the value the store reads back is the one
// meant. Returns the changes in order.
std::vector<ControlChange> VORBELEGEN(const InputViewState& state, char decimalSign);

// α when the problem type (optPTYP index: 0 active, 1 passive, 2 bearing capacity) is chosen: a footing's
// base is level, α = −90, where α holds no number or the walls' 0; a wall's back is vertical again, α = 0,
// where α holds the footing's −90. Any other α is the user's and stays. Only a click on a problem type
// proposes it, so a stored data set opened in the window keeps its α.
std::vector<ControlChange> ALProposal(int PTYPIndex, const std::string& txtAL, char decimalSign);

// δ1 from β, as leaving β sets it: a vertical surcharge (calc::verticalSurchargeDE1R, β − 90), when δ1 holds
// no number and β does. Nothing otherwise. The store runs it too, so that a data set stored with the window's
// defaults has its δ1.
std::vector<ControlChange> DE1RDefault(const InputViewState& state, char decimalSign);

// δ2 as the window proposes it for the selected problem type: wall friction in the usual sense, a vertical
// load on a footing (calc::usualDE2R), written with `decimalSign`.
std::string DE2RProposal(const InputViewState& state, char decimalSign);
// The proposal of δ2 when the problem type changes: while δ2 holds the text last proposed (`proposed`) or
// nothing, the user has not given a wall friction of his own, and δ2 follows the type. Nothing without a
// selected type or where δ2 already holds the proposal.
std::vector<ControlChange> DE2RDefault(const InputViewState& state, const std::string& proposed,
                                       char decimalSign);

// The adhesion on boundary 2 as the window proposes it for a wall: the wall law of corresponding states, AD =
// c tan δ2 / tan φ in the sense of δ2 (calc::correspondingAD), to three decimals, written with `decimalSign`.
// Nothing where c, δ2 or φ holds no number or φ is 0 (a soil without friction takes the adhesion as entered).
// A footing's is 0: its δ2 is the load's inclination, and an adhesion of its own is the user's to enter.
std::optional<std::string> ADProposal(const InputViewState& state, char decimalSign);
// The proposal of AD as c, δ2 and φ change: while AD holds the text last proposed (`proposed`) or nothing,
// the user has not given an adhesion of his own, and AD follows them. Nothing where there is no proposal or
// AD already holds it.
std::vector<ControlChange> ADDefault(const InputViewState& state, const std::string& proposed,
                                     char decimalSign);

} // namespace inputcore

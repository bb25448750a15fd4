#pragma once

#include <optional>
#include <string>
#include <vector>

namespace inputcore {

// What the defaults and the visibility rules of the input window read of it: the shown tab, the selected
// calculation method (optBVERF index) and varied angle (optVAR index), none while no button is selected,
// the problem type (optPTYP index), the overlap switch's value (chkDP: 0 unchecked, 1 checked, 2 greyed),
// the texts of txtC, txtPH (φ), txtNFZ, txtBE (β), txtDE1R (δ1), txtDE2R (δ2) and txtAD (the adhesion) and
// the texts of the substructure grid's data rows (columns KZ, ANI, DEL, I9, I7).
struct InputViewState {
    int tab = 0;
    std::optional<int> BVERF;
    std::optional<int> VAR;
    std::optional<int> PTYP;
    int DP = 0;
    std::string txtC;
    std::string txtPH;
    std::string txtNFZ;
    std::string txtBE;
    std::string txtDE1R;
    std::string txtDE2R;
    std::string txtAD;
    std::vector<std::vector<std::string>> rows;
};

} // namespace inputcore

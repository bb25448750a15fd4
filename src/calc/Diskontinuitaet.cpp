#include "calc/Diskontinuitaet.h"

namespace calc {

std::optional<vb::Error> DISKONTINUITAET(const CalcServices&, const DiskontinuitaetInput&,
                                         DiskontinuitaetState& state, DiskontinuitaetWriter&, bool&) {
    state.DABBRUCH = true;
    return std::nullopt;
}

} // namespace calc

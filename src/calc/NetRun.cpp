#include "calc/NetRun.h"

namespace calc {

namespace {

// Where the progress bar stands when a single problem's net starts.
constexpr float kNetProgressStart = 5.0F;

} // namespace

NetRun solveNet(const NetInputs& inputs, NetRows rows, const CalcServices& services, DirectionCheck& check) {
    NetInputs attempt = inputs;
    NetLengthening lengthening(attempt);
    NetRun run;
    for (;;) {
        NetSolver solver(services, run.rows, rows, attempt, check, kNetProgressStart);
        solver.reportShortNet(lengthening.mayLengthen());
        run.solved = solver.NETZBERECHNUNG();
        if (!run.solved && solver.shortOfHB()) {
            // Lengthened, or given back as entered when lengthening cannot reach HB: then the net asks. The
            // next net writes its rows afresh.
            lengthening.lengthen(*solver.shortOfHB(), attempt);
            run.rows.clear();
            continue;
        }
        run.net = solver.results();
        if (run.solved) {
            if (lengthening.lengthened()) {
                run.lengthened = lengthening;
            }
            run.unsettled = check.unsettled;
        }
        return run;
    }
}

} // namespace calc

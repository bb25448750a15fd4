#pragma once

#include "calc/CalcServices.h"
#include "calc/NetInputs.h"

#include <string>

namespace calc {

// A net that falls short of HB (under a footing half of it, walkedLength) along boundary 2 gives no weight
// coefficient. How far a net reaches depends on
// the friction angle, the wall friction and the problem type (a passive wall reaches about a third of its
// first boundary's length at phi 30, a footing a seventh at phi 45, an active wall twice it), so no spacing
// the input window can propose fits every data set. The calculation therefore lengthens such a net and solves
// again until it reaches HB. A single substructure takes more points first, as many as boundary 1's rows
// hold, at the spacing Δl (DEL) entered: its net keeps the resolution its points give, where a larger Δl
// would spread the same points over the longer boundary (a fully rough passive wall of weight alone at phi 58
// came out 4 % high that way on the window's net). Beyond the rows, and for a chain, it scales the spacing of
// every substructure by one factor. The calculation says so, with the points and the Δl it used.
//
//     NetLengthening lengthening(inputs);
//     for (;;) {
//         solve with solver.reportShortNet(lengthening.mayLengthen());
//         if (the solver ended short && lengthening.lengthen(*solver.shortOfHB(), inputs)) continue;
//         break;
//     }
class NetLengthening {
public:
    explicit NetLengthening(const NetInputs& given);

    // Whether a net that falls short may still be lengthened: the soil has weight (only the weight
    // coefficient needs HB) and attempts are left.
    bool mayLengthen() const;
    // After a net that ended short of HB with `reach` along boundary 2: scales inputs.DEL for the next
    // attempt and returns true. When it cannot (no length reached, or no longer growing) it gives inputs.DEL
    // back as entered, allows no further attempt and returns false: the next net asks the user.
    bool lengthen(double reach, NetInputs& inputs);
    // Whether the net that reached HB was lengthened, the length the given net reached and the Δl and the
    // points of the first substructure used.
    bool lengthened() const { return m_factor != 1 || morePoints(); }
    bool morePoints() const { return m_usedANI != givenANI(); }
    double givenReach() const { return m_givenReach; }
    double usedDEL() const { return m_usedDEL; }
    int usedANI() const { return m_usedANI; }
    // The message that the single problem was calculated with a lengthened net, in the run's language.
    std::string message(const CalcServices& services) const;

    // The Δl with which a net that reaches `reach` with the spacing `del` reaches HB with a tenth to spare,
    // rounded up to the three decimals of the input grid (to three digits where that is less than a
    // millimetre), so that a user who enters it computes the same net.
    static double reachingDEL(double del, double reach, double HB);
    static constexpr int kMostAttempts = 6;

private:
    int givenANI() const;
    // Gives the inputs back as entered: lengthening cannot reach HB.
    bool stop(NetInputs& inputs);

    NetInputs m_given;
    double m_factor = 1;
    double m_usedDEL = 0;
    int m_usedANI = 0;
    double m_givenReach = 0;
    double m_lastReach = 0;
    int m_attempts = 0;
    bool m_stopped = false;
};

// The length the net must reach along boundary 2 (walkedLength) as the input window names it: HB's field, for
// a footing "… / 2" (half the footing width).
std::string walkedLengthName(const CalcServices& services, std::int16_t PTYP);

// Δl as the input grid shows it ("#0.000", or three digits below a millimetre), with the run's decimal sign.
std::string spacingText(const CalcServices& services, double del);

} // namespace calc

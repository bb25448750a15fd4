#include "calc/InputCheck.h"

#include "calc/CalcTexts.h"
#include "calc/CalculationStopped.h"
#include "calc/GridPointSolve.h"
#include "calc/InputFieldNames.h"
#include "calc/NetLimits.h"
#include "calc/NetRule.h"
#include "calc/SubstructureChain.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace calc {

// The checks of the inputs that the net cannot compute soundly. Each refuses with a message that names the
// field as the input window labels it, gives the data set's value and the reason in the engineer's terms;
// they run before any row is changed.

namespace {

// The substructure grid as the input window names it.
std::string gridName(int SPRACHE) {
    return CalcTexts::text(CalcText::QuotedField, SPRACHE,
                           {"Struktur und Unterstrukturen", InputFieldNames::tabCaption(1, SPRACHE)});
}

// The check of one data set's inputs; each step True where they pass, else False after its message.
class InputCheck {
public:
    InputCheck(const CalcInputs& inputs, const CalcServices& services) : m_in(inputs), m_services(services) {}

    bool checkInputs();

private:
    bool checkStoredInputs();
    bool checkCodes();
    bool checkMagnitudes();
    static constexpr double kLargestInput = 1e9;
    bool checkSubstructure(const SubstructureSpan& span);
    bool checkAngles();
    bool checkStudyFrictionAngles();
    bool checkEdgeLine();

    std::string text(CalcText id, std::initializer_list<std::string_view> args = {}) const {
        return m_services.text(id, args);
    }
    std::string field(const char* table, const char* column, int k = 0) const {
        return m_services.field(table, column, k);
    }
    std::string number(double x) const { return m_services.numberText(x); }
    bool impossible(const std::string& reason) const { return m_services.impossible(reason); }
    bool impossible(const Refusal& refusal) const { return m_services.impossible(refusal.text); }

    const CalcInputs& m_in;
    const CalcServices& m_services;
};

} // namespace

bool checkInputs(const CalcInputs& inputs, const CalcServices& services) {
    return InputCheck(inputs, services).checkInputs();
}

// A missing row of E2 to E4 reads as zeros, and so does an empty field: where no number is no sound input,
// the calculation is refused. Loads, cohesion, adhesion, volume forces and the iteration settings keep
// reading an empty field as 0 (none, or the solver's choice).
bool InputCheck::checkStoredInputs() {
    for (const char* table : {"E2", "E3", "E4"}) {
        // A row of the data set always has its ID.
        if (m_in.isEmpty(table, "ID")) {
            return impossible(text(CalcText::IncompleteInput, {table}));
        }
    }
    struct Needed {
        const char* table;
        const char* column;
    };
    static constexpr std::array<Needed, 9> kNeeded{{{"E2", "BVERF"},
                                                    {"E2", "PTYP"},
                                                    {"E2", "AL"},
                                                    {"E2", "BE"},
                                                    {"E2", "DE1R"},
                                                    {"E2", "DE2R"},
                                                    {"E2", "HB"},
                                                    {"E3", "PH"},
                                                    {"E2", "VAR"}}};
    for (const auto& [table, column] : kNeeded) {
        // The varied angle matters in a parameter study only.
        if (std::string(column) == "VAR" && m_in.BVERF != 1 && m_in.BVERF != 2) {
            continue;
        }
        if (m_in.isEmpty(table, column)) {
            return impossible(text(CalcText::FieldEmpty, {field(table, column)}));
        }
    }
    return true;
}

bool InputCheck::checkCodes() {
    const auto noChoice = [&](const char* column, int stored) {
        return impossible(text(CalcText::NoChoice, {field("E2", column), std::to_string(stored)}));
    };
    if (m_in.BVERF != 0 && m_in.BVERF != 1 && m_in.BVERF != 2) {
        return noChoice("BVERF", m_in.BVERF);
    }
    if (m_in.PTYP != 1 && m_in.PTYP != 2 && m_in.PTYP != 3) {
        return noChoice("PTYP", m_in.PTYP);
    }
    if (m_in.BVERF != 0 && m_in.VAR != 0 && m_in.VAR != 1 && m_in.VAR != 2) {
        return noChoice("VAR", m_in.VAR);
    }
    // A stored 0 stands for 5 passes; fewer than none are none.
    const auto notNegative = [&](const char* table, const char* column, const std::string& value) {
        return impossible(
            text(CalcText::MustNotBeNegative, {text(CalcText::FieldIs, {field(table, column), value})}));
    };
    if (m_in.NN1 < 0) {
        return notNegative("E4", "NN1", std::to_string(m_in.NN1));
    }
    if (m_in.NN2 < 0) {
        return notNegative("E4", "NN2", std::to_string(m_in.NN2));
    }
    if (m_in.HB < 0) {
        return notNegative("E2", "HB", number(m_in.HB));
    }
    if (m_in.C < 0) {
        return notNegative("E3", "C", number(m_in.C));
    }
    // A unit weight acts downwards; one that lifts the soil is no soil the method knows.
    if (m_in.GAZ < 0) {
        return notNegative("E3", "GAZ", number(m_in.GAZ));
    }
    return true;
}

// Loads, cohesion, adhesion, volume forces, HB and the spacings that the input window takes at any size: the
// net squares stresses and lengths, so numbers beyond kLargestInput would overflow inside it.
bool InputCheck::checkMagnitudes() {
    struct Input {
        const char* table;
        const char* column;
        double value;
        int k;
    };
    std::vector<Input> inputs{{"E2", "A1R", m_in.A1R, 0}, {"E2", "B1R", m_in.B1R, 0},
                              {"E2", "AD", m_in.AD, 0},   {"E2", "HB", m_in.HB, 0},
                              {"E3", "C", m_in.C, 0},     {"E3", "GAZ", m_in.GAZ, 0},
                              {"E3", "GAX", m_in.GAX, 0}};
    for (int k = 1; k <= m_in.KZMAX; ++k) {
        inputs.push_back({"E5", "DEL", m_in.DEL[static_cast<std::size_t>(k)], k});
    }
    for (const auto& [table, column, value, k] : inputs) {
        if (!(std::abs(value) <= kLargestInput)) {
            return impossible(text(CalcText::TooLargeInMagnitude,
                                   {field(table, column, k), number(value), number(kLargestInput)}));
        }
    }
    return true;
}

// The net solver holds boundary 1 in its row arrays, needs two of them in every substructure, keeps the
// coupling points of each substructure in its E line and divides by the coupling intervals and by HB:
// inputs outside that are refused here with a message instead of failing inside the net.
bool InputCheck::checkInputs() {
    if (!checkStoredInputs() || !checkCodes() || !checkMagnitudes()) {
        return false;
    }
    if (m_in.ANZKZ < 1) {
        return impossible(text(CalcText::GridWithoutRows, {gridName(m_services.SPRACHE)}));
    }
    if (m_in.KZMIN != 1 || m_in.KZMAX != m_in.ANZKZ) {
        return impossible(text(CalcText::GridWithGaps, {gridName(m_services.SPRACHE)}));
    }
    // Later substructures are computed only for a soil with weight. The checks keep every substructure
    // within boundary 1's rows, so the chain they pass goes on to its end.
    bool sound = true;
    static_cast<void>(SubstructureChain::walk(m_in, [&](const SubstructureSpan& span) {
        sound = checkSubstructure(span);
        return sound;
    }));
    if (!sound) {
        return false;
    }
    if (!checkEdgeLine()) {
        return false;
    }
    if (const auto oversized = oversizedNet(m_in)) {
        return impossible(
            text(CalcText::NetTooLarge,
                 {gridName(m_services.SPRACHE), std::to_string(m_in.ANZKZ), std::to_string(oversized->points),
                  std::to_string(kMostNetPoints), std::to_string(oversized->substructuresWithin)}));
    }
    if (m_in.HB == 0.0 && m_in.GAZ >= 0.00001) {
        return impossible(text(CalcText::HBZeroUnderWeight, {field("E2", "HB")}));
    }
    return checkAngles();
}

// Boundary 1 of substructure k continues the E line of substructure k - 1, whose points lie I9(k - 1)
// sections of that substructure apart: the sections must match, or the nets overlap and fold over. The
// substructure needs two boundary-1 points within the net's rows, and its I9 leads on to the next one.
bool InputCheck::checkSubstructure(const SubstructureSpan& span) {
    const int k = span.k;
    const auto i = static_cast<std::size_t>(k);
    for (const char* column : {"ANI", "DEL", "I9", "I7"}) {
        if (m_in.isEmpty("E5", column, k)) {
            return impossible(text(CalcText::FieldEmpty, {field("E5", column, k)}));
        }
    }
    if (!(m_in.DEL[i] > 0)) {
        return impossible(text(CalcText::MustBePositive, {field("E5", "DEL", k), number(m_in.DEL[i])}));
    }
    if (k > 1) {
        const auto previous = static_cast<std::size_t>(k - 1);
        const double expected = m_in.I9[previous] * m_in.DEL[previous];
        if (std::abs(m_in.DEL[i] - expected) > 1e-6 * std::abs(expected)) {
            const std::string product = std::to_string(m_in.I9[previous]) + " × " +
                                        number(m_in.DEL[previous]) + " = " + number(expected);
            return impossible(text(CalcText::ChainDoesNotContinue,
                                   {field("E5", "DEL", k), number(m_in.DEL[i]), field("E5", "I9", k - 1),
                                    field("E5", "DEL", k - 1), product}));
        }
    }
    for (const auto& [column, value] :
         {std::pair<const char*, int>{"ANI", m_in.ANI[i]}, {"I9", m_in.I9[i]}, {"I7", m_in.I7[i]}}) {
        if (value < 1) {
            return impossible(text(CalcText::AtLeastOne, {field("E5", column, k), std::to_string(value)}));
        }
    }
    // With one boundary-1 point, region 3 has no K-line point to start from.
    if (span.last < 2) {
        return impossible(
            text(CalcText::TooFewBoundaryPoints,
                 {field("E5", "ANI", k), std::to_string(m_in.ANI[i]), std::to_string(span.last)}));
    }
    if (span.last > kRowPoints) {
        return impossible(
            text(CalcText::TooManyBoundaryPoints, {field("E5", "ANI", k), std::to_string(m_in.ANI[i]),
                                                   std::to_string(span.last), std::to_string(kRowPoints)}));
    }
    return true;
}

// The coupling points of each substructure to the next (its E line) must fit the net's line of them. The
// automatic ray count (NFZ 0) keeps within it by itself.
bool InputCheck::checkEdgeLine() {
    if (m_in.NFZ <= 0) {
        return true;
    }
    const int points = mostEdgePoints(m_in, m_in.NFZ);
    if (points < kEdgePoints) {
        return true;
    }
    return impossible(
        text(CalcText::TooManyCouplingPoints, {field("E4", "NFZ"), std::to_string(m_in.NFZ),
                                               std::to_string(points), std::to_string(kEdgePoints - 1)}));
}

// A single problem is held to the rule of one net. A study is refused as a whole only for a friction angle
// the method cannot take at all; each grid point is held to the rule of one net as it comes.
bool InputCheck::checkAngles() {
    if (m_in.BVERF != 0) {
        return checkStudyFrictionAngles();
    }
    if (auto refused = NetRule(m_in, m_services, NetRule::Advice::Tried).beforeNet()) {
        return impossible(*refused);
    }
    return true;
}

bool InputCheck::checkStudyFrictionAngles() {
    std::optional<Refusal> refused;
    const StudyGrid grid = studyGridOf(m_in);
    for (std::size_t k = 0; k < grid.size() && !refused; ++k) {
        const CalcInputs atPoint = gridPointInputs(m_in, grid.point(k));
        stopIfRequested(m_services);
        refused = NetRule(atPoint, m_services, NetRule::Advice::None).frictionAngleRefusal(true);
    }
    return !refused || impossible(*refused);
}

} // namespace calc

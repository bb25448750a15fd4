// Every refusal of a sweep over the inputs the rule of one net refuses, alone and together (a friction angle
// beyond its limit, wall friction at or beyond phi in either sense, a footing's load at phi or leaning away,
// ground steeper than phi with and without a little cohesion, a load on boundary 1 steeper than phi, a soil
// without friction with an adhesion of the full cohesion, a friction angle all but 0 or too small for the
// weight alone), followed as its message says: each value it names, entered, computes. Where a value alone
// cannot compute, the message goes on "Auch dann ist die Berechnung nicht möglich: " with what else must
// change; its values entered as well compute, and where it names none, following the first advice meets
// exactly that refusal. Before, 144 of the 371 values such a sweep named were refused when entered: the
// wall friction named while the ground was also too steep or the load on boundary 1 too, "β zwischen 90
// und 90" where the load itself was steeper than phi, and δ1 = 0 named without being tried.
#include "calc/CalcFixture.h"
#include "support/TestCaseName.h"

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Ok = platform::MsgResult;

constexpr const char* kFurther = "Auch dann ist die Berechnung nicht möglich: ";

// A value of a message (decimal comma) as the database takes it.
std::string point(std::string value) {
    std::replace(value.begin(), value.end(), ',', '.');
    return value;
}

// A ground the message names, with the vertical load's delta 1 where it says so.
std::string ground(const std::string& beta, bool vertical) {
    return "UPDATE E2 SET BE=" + point(beta) + (vertical ? ", DE1R=" + point(beta) + "-90" : "");
}

// What one advice names to enter, each alternative as the changes of the inputs; none where it names no
// value.
std::vector<std::string> namedValues(const std::string& advice) {
    const std::string number = "(-?[0-9]+(?:,[0-9]+)?)";
    const std::string vertical = "( \\(mit δ1 = β − 90)?";
    std::smatch m;
    std::vector<std::string> values;
    const auto found = [&](const std::string& pattern) {
        return std::regex_search(advice, m, std::regex(pattern));
    };
    // Ground too steep: a cohesion that holds it, where the message names one.
    const auto cohesion = [&]() {
        std::smatch c;
        if (std::regex_search(advice, c, std::regex("oder eine Kohäsion „c“ \\([^)]*\\) = " + number))) {
            values.push_back("UPDATE E3 SET C=" + point(c[1]));
        }
    };
    if (found("Höchstens " + number + " eingeben(, dazu „δ2“ \\([^)]*\\) = " + number + ")?")) {
        values.push_back("UPDATE E3 SET PH=" + point(m[1]) +
                         (m[2].matched ? "; UPDATE E2 SET DE2R=" + point(m[3]) : ""));
    } else if (found("sonst mindestens " + number)) {
        values.push_back("UPDATE E3 SET PH=" + point(m[1]));
    } else if (found("(etwa|Seite) δ2 = " + number)) {
        values.push_back("UPDATE E2 SET DE2R=" + point(m[2]));
    } else if (found("etwa a = " + number)) {
        values.push_back("UPDATE E2 SET AD=" + point(m[1]));
    } else if (found("β zwischen " + number + "° und " + number + "°" + vertical)) {
        values.push_back(ground(m[1], m[3].matched));
        values.push_back(ground(m[2], m[3].matched));
        cohesion();
    } else if (found("etwa β = " + number + "°" + vertical)) {
        values.push_back(ground(m[1], m[2].matched));
        cohesion();
    } else if (found("etwa δ1 = " + number)) {
        values.push_back("UPDATE E2 SET DE1R=" + point(m[1]));
    } else if (found("von etwa " + number + " kN/m²")) {
        values.push_back("UPDATE E3 SET C=" + point(m[1]));
    } else if (found("Es rechnet etwa mit (.*)\\.")) {
        const std::string list = m[1];
        std::smatch r;
        if (std::regex_search(list, r, std::regex("„n“ \\([^)]*\\) = ([0-9]+)"))) {
            values.push_back("UPDATE E5 SET ANI=" + r[1].str());
        }
        if (std::regex_search(list, r,
                              std::regex("„h bzw\\. B für Beiwerte“ \\([^)]*\\) = " + number +
                                         " m und „Δl“ \\([^)]*\\) = " + number))) {
            values.push_back("UPDATE E2 SET HB=" + point(r[1]) + "; UPDATE E5 SET DEL=" + point(r[2]));
        }
        if (std::regex_search(list, r, std::regex("„c“ \\([^)]*\\) = " + number))) {
            values.push_back("UPDATE E3 SET C=" + point(r[1]));
        }
        if (std::regex_search(list, r, std::regex("„β“ \\([^)]*\\) = " + number + "°" + vertical))) {
            values.push_back(ground(r[1], r[2].matched));
        }
    }
    return values;
}

// The advice of a message and of what it says must change further: every alternative of the first with every
// one of the further advice.
std::vector<std::string> advisedChanges(const std::string& message) {
    const auto at = message.find(kFurther);
    const auto first = namedValues(message.substr(0, at));
    if (at == std::string::npos) {
        return first;
    }
    const auto further = advisedChanges(message.substr(at + std::string(kFurther).size()));
    if (further.empty()) {
        return first;
    }
    std::vector<std::string> all;
    for (const auto& a : first.empty() ? std::vector<std::string>{""} : first) {
        for (const auto& b : further) {
            all.push_back(a.empty() ? b : a + "; " + b);
        }
    }
    return all;
}

struct SweptInput {
    int PTYP;
    double PH, C, BE, DE1R, DE2R, A1R, AD;
};

std::string describe(const SweptInput& in) {
    std::ostringstream s;
    s << "PTYP " << in.PTYP << " phi " << in.PH << " c " << in.C << " beta " << in.BE << " delta1 " << in.DE1R
      << " delta2 " << in.DE2R << " a " << in.A1R << " AD " << in.AD;
    return s.str();
}

std::vector<SweptInput> sweptInputs() {
    std::vector<SweptInput> inputs;
    for (const int PTYP : {1, 2, 3}) {
        const double usual = PTYP == 1 ? -20 : PTYP == 2 ? 20 : 0;
        // At phi against the usual sense (a footing: its load at phi), and beyond phi.
        const double atPhi = PTYP == 1 ? 30 : -30;
        const double beyond = PTYP == 2 ? 35 : -35;
        for (const double BE : {90.0, 55.0, 125.0}) {
            for (const double DE1R : {BE - 90, 35.0}) {
                for (const double DE2R : {usual, atPhi, beyond}) {
                    if (BE != 90 || DE1R != 0 || DE2R != usual) {
                        inputs.push_back({PTYP, 30, 0, BE, DE1R, DE2R, 10, 0});
                    }
                }
            }
        }
        // A friction angle beyond the limit, also with the ground too steep at the limit; all but 0; a soil
        // without friction with an adhesion of its full cohesion against the usual sense; steep ground held
        // by a little cohesion, rising and falling.
        inputs.push_back({PTYP, 90, 0, 90, 0, PTYP == 2 ? 90.0 : -20.0, 10, 0});
        inputs.push_back({PTYP, 90, 0, 30, -60, PTYP == 2 ? -90.0 : -20.0, 10, 0});
        inputs.push_back({PTYP, 0.005, 10, 90, 0, 0, 10, 0});
        inputs.push_back({PTYP, 0, 10, 90, 0, 0, 10, PTYP == 1 ? 10.0 : -10.0});
        inputs.push_back({PTYP, 30, 0.2, 140, 50, 0, 0, 0});
        inputs.push_back({PTYP, 30, 2, 40, -50, 0, 0, 0});
    }
    // Ground falling more steeply than phi with a little cohesion and wall friction at or beyond phi: the
    // wall friction advised, the net still finds no field.
    for (const int PTYP : {1, 2}) {
        for (const double DE2R : {PTYP == 1 ? 30.0 : -30.0, PTYP == 1 ? -35.0 : 35.0}) {
            inputs.push_back({PTYP, 30, 5, 55, -35, DE2R, 10, 0});
        }
    }
    // A footing's load leaning away from the net's side beside a ground too steep; a footing of weight alone
    // at a few degrees of friction; a load on boundary 1 steeper than phi that the cohesion does not carry.
    inputs.push_back({3, 30, 0, 125, 35, 20, 10, 0});
    inputs.push_back({3, 2, 0, 90, 0, -1.96, 0, 0});
    inputs.push_back({1, 30, 2, 90, 35, -20, 100, 0});
    return inputs;
}

class AdviceSweep : public CalcFixture, public ::testing::WithParamInterface<SweptInput> {
protected:
    void change(const std::string& sql) { ASSERT_TRUE(db->exec(sql).ok()) << sql; }
    // The refusal shown since `from`, without "Berechnung nicht möglich: ", or empty.
    std::string refusal(std::size_t from) const {
        const std::string lead = "Berechnung nicht möglich: ";
        std::string found;
        for (auto i = from; i < dialogs.shown().size(); ++i) {
            if (dialogs.shown()[i].text.starts_with(lead)) {
                found = dialogs.shown()[i].text.substr(lead.size());
            }
        }
        return found;
    }
};

TEST_P(AdviceSweep, EveryAdvisedValueComputesOrTheMessageSaysWhatElseMustChange) {
    const auto& in = GetParam();
    // Besides the refusals: the direction question, answered OK, and the notes of a lengthened net.
    dialogs.setFailureHandler([](const std::string&) {});
    dialogs.answerEverything(Ok::Ok);
    std::ostringstream sql;
    sql << "UPDATE E2 SET PTYP=" << in.PTYP << ", AL=" << (in.PTYP == 3 ? -90 : 0) << ", BE=" << in.BE
        << ", DE1R=" << in.DE1R << ", DE2R=" << in.DE2R << ", A1R=" << in.A1R << ", AD=" << in.AD
        << ", HB=1; UPDATE E3 SET PH=" << in.PH << ", C=" << in.C
        << ", GAZ=20; UPDATE E4 SET DP=0, WUE=0.5, ZUCH=20; UPDATE E5 SET ANI=31, DEL=0.1";
    const std::string refused = sql.str();
    change(refused);
    ASSERT_FALSE(calculate());
    const std::string message = refusal(0);
    ASSERT_FALSE(message.empty());
    const auto at = message.find(kFurther);
    const std::string further =
        at == std::string::npos ? "" : message.substr(at + std::string(kFurther).size());
    // A message that advises a value gives one that is read here.
    const std::string first = message.substr(0, at);
    const bool namesValues = std::regex_search(
        first, std::regex("etwa [δaβ]|β zwischen |Höchstens |mindestens |Es rechnet etwa |von etwa "));
    EXPECT_EQ(!namedValues(first).empty(), namesValues) << first;
    for (const auto& advised : advisedChanges(message)) {
        SCOPED_TRACE(message + "\nentered: " + advised);
        change(refused);
        change(advised);
        const auto before = dialogs.shown().size();
        if (!calculate()) {
            // Only where the message said so, and only for what it said.
            EXPECT_FALSE(further.empty());
            EXPECT_TRUE(advisedChanges(further).empty());
            EXPECT_EQ(refusal(before), further);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Refusals, AdviceSweep, ::testing::ValuesIn(sweptInputs()), [](const auto& p) {
    return testCaseName(describe(p.param).c_str()) + "_" + std::to_string(p.index);
});

} // namespace

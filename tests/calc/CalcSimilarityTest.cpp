// Similar problems: with the unit weight kept, every length (the width or height HB, the net's spacing) and
// every stress (surcharge, cohesion, adhesion) taken lambda times gives stresses lambda times as large, so
// every coefficient stays as it was. The check holds the width and height handling and the cohesion's scaling
// together, for walls and footings, smooth and rough.
#include "calc/CalcFixture.h"
#include "support/TestCaseName.h"

#include <cmath>
#include <string>

namespace {

struct SimilarityCase {
    const char* name;
    int PTYP;
    double AL, DE2R;
};

const SimilarityCase kSimilarityCases[] = {
    {"active wall, delta2 -20", 1, 0, -20},
    {"passive wall, delta2 +20", 2, 0, 20},
    {"passive wall, delta2 -20 against its usual sense", 2, 0, -20},
    {"smooth footing", 3, -90, 0},
    {"footing, load leaning at -15", 3, -90, -15},
    {"footing, load leaning at -28", 3, -90, -28},
};

class Similarity : public CalcFixture, public ::testing::WithParamInterface<SimilarityCase> {
protected:
    struct Coefficients {
        double KGA, KV, KCAC, KC2P;
    };
    // phi 30, gamma 20, surcharge 10 lambda, c 5 lambda with the adhesion of corresponding states, HB lambda,
    // 31 points lambda / 10 apart.
    Coefficients calculateScaled(const SimilarityCase& c, double lambda) {
        const double deg = std::acos(-1.0) / 180;
        set("E2", "PTYP", c.PTYP);
        set("E2", "AL", c.AL);
        set("E2", "DE2R", c.DE2R);
        set("E2", "A1R", 10 * lambda);
        set("E2", "HB", lambda);
        set("E3", "C", 5 * lambda);
        set("E2", "AD", 5 * lambda * std::tan(c.DE2R * deg) / std::tan(30 * deg));
        set("E3", "PH", 30);
        set("E3", "GAZ", 20);
        set("E4", "DP", 0);
        set("E4", "ZUCH", 20);
        substructures({{31, 0.1 * lambda, 1, 1}});
        dialogs.answerEverything(platform::MsgResult::Ok);
        EXPECT_TRUE(calculate()) << "lambda " << lambda;
        return {a5("KGA"), a5("KV"), a5("KCAC"), a5("KC2P")};
    }
};

TEST_P(Similarity, EveryCoefficientStaysWhenLengthsAndStressesScaleTogether) {
    const auto& c = GetParam();
    const Coefficients base = calculateScaled(c, 1);
    for (const double lambda : {0.25, 2.5, 8.0}) {
        const Coefficients scaled = calculateScaled(c, lambda);
        EXPECT_NEAR(scaled.KGA, base.KGA, 1e-6 * std::abs(base.KGA)) << "lambda " << lambda;
        EXPECT_NEAR(scaled.KV, base.KV, 1e-6 * std::abs(base.KV)) << "lambda " << lambda;
        EXPECT_NEAR(scaled.KCAC, base.KCAC, 1e-6 * std::abs(base.KCAC)) << "lambda " << lambda;
        EXPECT_NEAR(scaled.KC2P, base.KC2P, 1e-6 * std::abs(base.KC2P)) << "lambda " << lambda;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Similarity, ::testing::ValuesIn(kSimilarityCases),
                         [](const auto& p) { return testCaseName(p.param.name); });

} // namespace

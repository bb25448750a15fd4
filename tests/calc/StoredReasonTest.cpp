// A study's stored skip reason in the language of the sheet that prints it, whatever the language of the run
// that stored it.
#include "calc/StoredReason.h"
#include "calc/CalcTexts.h"
#include "platform/Language.h"

#include <gtest/gtest.h>

#include <string>

using calc::CalcText;
using calc::CalcTexts;
using calc::StoredReason;

// Every text of the calculation, with values in its placeholders, comes back in the other language with the
// same values; German stays German.
TEST(StoredReason, EveryTextOfTheCalculationReadsInTheOtherLanguage) {
    int translated = 0;
    for (const CalcTexts::Entry& entry : CalcTexts::table()) {
        SCOPED_TRACE(std::string(entry.german));
        const auto text = [&](int SPRACHE) {
            return CalcTexts::text(entry.id, SPRACHE, {"55", "0,01", "2,5 m", "x", "y", "z", "7", "8", "9"});
        };
        EXPECT_EQ(StoredReason::inLanguage(text(platform::kEnglish), platform::kGerman),
                  text(platform::kGerman));
        EXPECT_EQ(StoredReason::inLanguage(text(platform::kGerman), platform::kGerman),
                  text(platform::kGerman));
        EXPECT_EQ(StoredReason::inLanguage(text(platform::kGerman), platform::kEnglish),
                  text(platform::kEnglish));
        translated += entry.german != entry.english ? 1 : 0;
    }
    EXPECT_GT(translated, 50);
}

TEST(StoredReason, ReasonsAsStudiesStoreThemAndOthers) {
    struct Case {
        const char* stored;
        const char* german;
    };
    const Case cases[] = {
        {"|δ2| greater than φ", "|δ2| größer als φ"},
        {"φ above 55°", "φ über 55°"},
        {"ground steeper than φ: the cohesion holds it only to 1,25 m depth", nullptr},
        {"|δ2| größer als φ", "|δ2| größer als φ"},
        // Not a text of the calculation (by hand, or in other words of an earlier version): as it is.
        {"Zug am Kopf der Wand", "Zug am Kopf der Wand"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const std::string german =
            c.german != nullptr
                ? c.german
                : CalcTexts::text(CalcText::SteepGroundHeldByCohesionBrief, platform::kGerman, {"1,25"});
        EXPECT_EQ(StoredReason::inLanguage(c.stored, platform::kGerman), german);
    }
}

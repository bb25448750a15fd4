#include "calc/CalcTexts.h"
#include "calc/InputFieldNames.h"
#include "platform/Language.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using calc::CalcText;
using calc::CalcTexts;

// The placeholders %1 to %9 a text holds.
std::set<char> placeholders(std::string_view text) {
    std::set<char> found;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') {
            found.insert(text[i + 1]);
        }
    }
    return found;
}

// Both languages of an entry take the same arguments, numbered from 1 without a gap: a caller fills either
// with the same list.
TEST(CalcTexts, BothLanguagesOfEveryEntryTakeTheSameArguments) {
    ASSERT_FALSE(CalcTexts::table().empty());
    for (const auto& entry : CalcTexts::table()) {
        SCOPED_TRACE(entry.german);
        const auto german = placeholders(entry.german);
        EXPECT_EQ(german, placeholders(entry.english));
        char expected = '1';
        for (const char n : german) {
            EXPECT_EQ(n, expected++);
        }
        EXPECT_FALSE(entry.german.empty());
        EXPECT_FALSE(entry.english.empty());
    }
}

TEST(CalcTexts, FillsThePlaceholdersInTheRunsLanguage) {
    const struct {
        int SPRACHE;
        const char* expected;
    } cases[] = {
        {platform::kEnglish, "“Δl” is 0, must be greater than 0."},
        {platform::kGerman, "„Δl“ ist 0, muss größer als 0 sein."},
        // Any other value reads as German.
        {0, "„Δl“ ist 0, muss größer als 0 sein."},
        {2, "„Δl“ ist 0, muss größer als 0 sein."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.SPRACHE);
        const std::string field = platform::isEnglish(c.SPRACHE) ? "“Δl”" : "„Δl“";
        EXPECT_EQ(CalcTexts::text(CalcText::MustBePositive, c.SPRACHE, {field, "0"}), c.expected);
    }
}

// An argument goes in as it is, even where it looks like a placeholder itself; a placeholder without an
// argument stays.
TEST(CalcTexts, InsertsArgumentsAsTheyAreAndKeepsAPlaceholderWithoutOne) {
    EXPECT_EQ(CalcTexts::text(CalcText::FieldIs, platform::kGerman, {"%2", "100 %"}), "%2 ist 100 %");
    EXPECT_EQ(CalcTexts::text(CalcText::FieldIs, platform::kEnglish, {"„a“"}), "„a“ is %2");
    EXPECT_EQ(CalcTexts::text(CalcText::NetFoldsBrief, platform::kEnglish), "the net folds over itself");
}

// The field names quote the window's captions in the language's quotation marks, with the tab, the frame
// and the grid row.
TEST(CalcTexts, NameTheInputFieldsInTheLanguagesQuotationMarks) {
    EXPECT_EQ(calc::InputFieldNames::name("E5", "DEL", platform::kGerman, 1),
              "„Δl“ (Geometrie › Struktur und Unterstrukturen, Lfd. Nr. 1)");
    EXPECT_EQ(calc::InputFieldNames::name("E5", "DEL", platform::kEnglish, 1),
              "“Δl” (geometry › Struktur und Unterstrukturen, Lfd. Nr. 1)");
    EXPECT_EQ(calc::InputFieldNames::name("E2", "HB", platform::kEnglish),
              "“h bzw. B für Beiwerte” (preset calculation)");
    // A column the window does not show keeps its name.
    EXPECT_EQ(calc::InputFieldNames::name("E2", "XYZ", platform::kGerman), "XYZ");
}

} // namespace

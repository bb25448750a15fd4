/*
 * Checks the string functions on UTF-8 text and the translation of single-byte codes into it.
 * Lengths and positions count characters, starting at 1, so an umlaut of two bytes is one step.
 * Chr and the cp1252 functions turn Windows-1252 codes into Unicode, and symbolFontToUnicode turns
 * text meant for the Symbol font into the characters that font shows.
 */
#include "vb/Cp1252.h"
#include "vb/SymbolFont.h"
#include "vb/Utf8.h"
#include "vb/VbString.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(VbString, CountsAndCutsByCharacter) {
    EXPECT_EQ(vb::Len("Größe"), 5U);
    EXPECT_EQ(vb::Len("{g,1}a°"), 7U);
    EXPECT_EQ(vb::Len(""), 0U);
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // \xff escape.
    EXPECT_EQ(vb::Len("a\xff"
                      "b"),
              3U); // a malformed byte is one character
    EXPECT_EQ(vb::Mid("Größe", 3, 2), "öß");
    EXPECT_EQ(vb::Mid("Größe", 4), "ße");
    EXPECT_EQ(vb::Mid("Größe", 5, 10), "e");
    EXPECT_EQ(vb::Mid("abc", 5), "");
    EXPECT_EQ(vb::Mid("αβγ", 2, 1), "β");
    EXPECT_EQ(vb::Left("Größe", 3), "Grö");
    EXPECT_EQ(vb::Left("ab", 5), "ab");
    EXPECT_EQ(vb::Right("Größe", 2), "ße");
    EXPECT_EQ(vb::Right("ab", 5), "ab");
    EXPECT_EQ(vb::Right("ab", 0), "");
}

TEST(VbString, InStrCountsCharacters) {
    EXPECT_EQ(vb::InStr(1, "D:\\Daten\\Projekte", "\\"), 3U);
    // The result counts from the start of the text, not from the position where the search begins:
    // the second backslash is character 9.
    EXPECT_EQ(vb::InStr(4, "D:\\Daten\\Projekte", "\\"), 9U);
    EXPECT_EQ(vb::InStr(1, "äöü,x", ","), 4U);
    EXPECT_EQ(vb::InStr(1, "abc", "z"), 0U);
    // A start past the end finds nothing, while an empty search text is found at the start
    // position itself.
    EXPECT_EQ(vb::InStr(9, "abc", "c"), 0U);
    EXPECT_EQ(vb::InStr(2, "abc", ""), 2U);
    EXPECT_EQ(vb::InStr(1, "", "a"), 0U);
}

TEST(VbString, UpperCaseAndTrim) {
    // ß stays because it has no single capital in the code page, and α below stays because it lies
    // outside that page.
    EXPECT_EQ(vb::UCase("müller äöü ß éa z"), "MÜLLER ÄÖÜ ß ÉA Z");
    EXPECT_EQ(vb::UCase("šœžÿ"), "ŠŒŽŸ");
    EXPECT_EQ(vb::UCase("αb"), "αB");
    EXPECT_EQ(vb::Trim("  a b  "), "a b");
    // Only blanks are trimmed; a tab counts as text.
    EXPECT_EQ(vb::Trim("\ta "), "\ta");
    EXPECT_EQ(vb::LTrim("  a "), "a ");
    EXPECT_EQ(vb::RTrim("  a "), "  a");
    EXPECT_EQ(vb::Trim("   "), "");
}

TEST(Cp1252, SingleByteCodesToUtf8) {
    const std::pair<int, const char*> cases[] = {{176, "°"}, {178, "²"}, {179, "³"}, {181, "µ"}, {128, "€"},
                                                 {150, "–"}, {228, "ä"}, {223, "ß"}, {65, "A"},  {159, "Ÿ"}};
    for (const auto& [code, text] : cases) {
        EXPECT_EQ(*vb::Chr(code), text) << code;
    }
    for (int code : {-1, 256}) {
        EXPECT_EQ(vb::Chr(code).error().number, vb::kInvalidCall);
    }
    // Every code of the upper half is one character, and no two codes give the same one.
    std::set<std::string> seen;
    for (int code = 128; code <= 255; ++code) {
        const std::string c = *vb::Chr(code);
        EXPECT_EQ(vb::Len(c), 1U) << code;
        EXPECT_EQ(vb::toUtf32(c).front(), vb::cp1252ToUnicode(static_cast<unsigned char>(code)));
        seen.insert(c);
    }
    EXPECT_EQ(seen.size(), 128U);
    EXPECT_EQ(vb::cp1252ToUtf8("20\xb0"
                               "C"),
              "20°C");
}

TEST(SymbolFont, LettersBecomeGreek) {
    // The letters follow the layout of the font, not the alphabet: c is χ, q is θ, and j and v
    // give the variant forms ϕ and ϖ.
    EXPECT_EQ(vb::symbolFontToUnicode("abcdefghijklmnopqrstuvwxyz"), "αβχδεφγηιϕκλμνοπθρστυϖωξψζ");
    EXPECT_EQ(vb::symbolFontToUnicode("ABDFGLPQSWXY"), "ΑΒΔΦΓΛΠΘΣΩΞΨ");
    EXPECT_EQ(vb::symbolFontToUnicode("Dl 1.5"), "Δλ 1.5");
    // £ has code 163 in Windows-1252, and the font shows ≤ at that code; ° and ± have the same
    // code in both.
    EXPECT_EQ(vb::symbolFontToUnicode("°±£"), "°±≤"); // codes of the upper half
    EXPECT_EQ(vb::symbolFontToUnicode("€"), "€");     // outside the font's table
}

TEST(Utf8, RoundTrip) {
    // The four characters take one, two, three and four bytes, so each UTF-8 length is covered.
    const std::string text = "aä€😀";
    EXPECT_EQ(vb::toUtf32(text), U"aä€😀");
    EXPECT_EQ(vb::toUtf8(vb::toUtf32(text)), text);
    // A lead byte without its continuation becomes the replacement character.
    EXPECT_EQ(vb::toUtf32("\xc3"), U"\uFFFD");
}

} // namespace

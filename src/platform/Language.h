#pragma once

namespace platform {

// The run's user-interface language, SPRACHE, as the run stores it and hands it to every window, page and
// calculation. A text that comes in both languages reads any value other than English as German; only the
// makers' address lines tell German from an unknown value.
enum Language : int { kEnglish = 1, kGerman = 3 };

// Whether the texts of the language SPRACHE are the English ones.
constexpr bool isEnglish(int SPRACHE) {
    return SPRACHE == kEnglish;
}

} // namespace platform

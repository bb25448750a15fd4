#pragma once

#include <string>

namespace calc {

// The reason a parameter study stores with a grid point it skipped (A10.GRUND) is the calculation's text in
// the language of the run that calculated it. A sheet prints it in its own language: the text is found among
// the calculation's texts in either language (its values where the placeholders stand) and written in the
// other; a text that is none of them (written by hand, or by an earlier version in other words) stays as it
// is.
//
//     StoredReason::inLanguage("|δ2| greater than φ", platform::kGerman)   // "|δ2| größer als φ"
class StoredReason {
public:
    static std::string inLanguage(const std::string& stored, int SPRACHE);
};

} // namespace calc

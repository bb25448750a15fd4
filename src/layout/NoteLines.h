#pragma once

#include "layout/TableGeometry.h"

#include <cstddef>
#include <string>
#include <vector>

namespace layout {

// The lines of notes below a table (what a dash stands for, the lists of a study's points): a line's height,
// a table row's (clsTABELLE::FUSSNOTE with lines draws them so), and the width a character of Arial 8 takes
// at most, by which a note is broken into lines before it is drawn, so that the room it takes is known.
constexpr double kNoteLineHeight = TableGeometry::kRowHeight;
constexpr double kNoteCharacterWidth = 1.6;

// The characters a brace-markup text draws: a group counts as the one character it styles.
std::size_t drawnCharacters(const std::string& text);
// The characters of a note line `width` mm wide, and `text` broken at its blanks into such lines (a
// continued line indented; none for an empty text).
std::size_t noteCharacters(double width);
std::vector<std::string> noteLines(const std::string& text, double width);

} // namespace layout

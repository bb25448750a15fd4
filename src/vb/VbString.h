#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vb {

// The runtime's string functions on UTF-8 text, counting characters, not bytes. Positions are 1-based as
// in the original; a start position must be at least 1.

// Len: the number of characters.
std::size_t Len(std::string_view text);
// Mid: `length` characters from character `start` on (all the rest when length is npos); a start past
// the end gives "".
std::string Mid(std::string_view text, std::size_t start, std::size_t length = std::string_view::npos);
// Left, Right: the first or last `length` characters (the whole text when it is shorter).
std::string Left(std::string_view text, std::size_t length);
std::string Right(std::string_view text, std::size_t length);
// InStr: the character position of the first `find` in `text` at or after character `start`; 0 when there
// is none, start lies past the end or the text is empty; an empty `find` in a non-empty text gives `start`.
std::size_t InStr(std::size_t start, std::string_view text, std::string_view find);
// UCase: upper case of the letters of the ANSI code page (ASCII, ä ö ü and the other accented letters,
// š œ ž ÿ); ß and every other character stay as they are.
std::string UCase(std::string_view text);
// Trim, LTrim, RTrim: blanks (spaces only, as the runtime did) removed at both ends, the start or the end.
std::string Trim(std::string_view text);
std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);
// Spaces and tabs removed at both ends, as typed numbers, dates and times are read.
std::string_view trimBlanks(std::string_view text);

} // namespace vb

#pragma once

#include <string>

namespace inputcore {

// What a refused number adds to its message where the text is a number written with the other decimal sign
// ("0.5" where the user's sign is the comma): a line naming the sign expected, with the number written with
// it. Empty for every other text.
std::string decimalSignHint(const std::string& text, char decimalSign, bool english);

} // namespace inputcore

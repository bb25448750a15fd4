#pragma once

#include <cctype>
#include <string>

// A parameterised test's name from its case's description: its letters and digits.
inline std::string testCaseName(const char* description) {
    std::string name;
    for (const char* s = description; *s != 0; ++s) {
        if (std::isalnum(static_cast<unsigned char>(*s)) != 0) {
            name += *s;
        }
    }
    return name;
}

#pragma once

#include <functional>
#include <string>

namespace platform {

// The contact lines of the program's makers, as the start screen and the about box show them. Without state
// of its own: the language-dependent lines (FIRMA1, FIRMA2, PLZ) ask the run's language (SPRACHE: 1 English,
// 3 German) at every call and are empty for any other language; the others are the same in both languages.
class clsADRESSE {
public:
    explicit clsADRESSE(std::function<int()> sprache) : m_sprache(std::move(sprache)) {}

    std::string FIRMA1() const;
    std::string FIRMA2() const;
    std::string PLZ() const;
    std::string STR() const;
    std::string VORSITZ() const;
    std::string TEL() const;
    std::string FAX() const;
    std::string EMAIL() const;
    std::string URL() const;

private:
    std::string byLanguage(const char* english, const char* german) const;

    std::function<int()> m_sprache;
};

} // namespace platform

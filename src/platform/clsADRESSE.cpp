#include "platform/clsADRESSE.h"

#include "platform/Language.h"

namespace platform {

std::string clsADRESSE::byLanguage(const char* english, const char* german) const {
    const int sprache = m_sprache ? m_sprache() : 0;
    if (sprache == kEnglish) {
        return english;
    }
    if (sprache == kGerman) {
        return german;
    }
    return {};
}

// The project's own contact block: neutral texts that name the team, not a real firm or person.
std::string clsADRESSE::FIRMA1() const {
    return byLanguage("VELK Project Team", "VELK-Projektteam");
}

std::string clsADRESSE::FIRMA2() const {
    return byLanguage("Soil Plasticity Working Group", "Arbeitsgruppe Bodenplastizität");
}

std::string clsADRESSE::PLZ() const {
    return byLanguage("00000 Sample Town", "00000 Musterstadt");
}

std::string clsADRESSE::STR() const {
    return "Gleitlinienweg 1";
}

std::string clsADRESSE::VORSITZ() const {
    return "N. N.";
}

std::string clsADRESSE::TEL() const {
    return "+49 000 000000";
}

std::string clsADRESSE::FAX() const {
    return "+49 000 000001";
}

std::string clsADRESSE::EMAIL() const {
    return "velk@example.org";
}

std::string clsADRESSE::URL() const {
    return "https://velk.example.org";
}

} // namespace platform

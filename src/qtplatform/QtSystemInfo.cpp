#include "qtplatform/QtSystemInfo.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace qtplatform {

std::optional<std::string> QtSystemInfo::userName() const {
    // The process's own user first, as the original asked for the account the program runs under.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_name != nullptr && found->pw_name[0] != '\0') {
        return std::string(found->pw_name);
    }
    char login[256] = {};
    if (getlogin_r(login, sizeof login) == 0 && login[0] != '\0') {
        return std::string(login);
    }
    return std::nullopt;
}

std::string QtSystemInfo::localeLanguage() const {
    if (m_locale.language() == QLocale::C) {
        return {};
    }
    return QLocale::languageToCode(m_locale.language(), QLocale::ISO639Part1).toStdString();
}

std::string QtSystemInfo::decimalSign() const {
    return m_locale.decimalPoint().toStdString();
}

std::string QtSystemInfo::shortDatePattern() const {
    return m_locale.dateFormat(QLocale::ShortFormat).toStdString();
}

std::string QtSystemInfo::shortTimePattern() const {
    return m_locale.timeFormat(QLocale::ShortFormat).toStdString();
}

} // namespace qtplatform

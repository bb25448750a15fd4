#pragma once

#include "platform/SystemInfo.h"

#include <QLocale>

namespace qtplatform {

// The user and locale of the run: the login name of the process's user (from the password database, else
// the POSIX login name; nothing when neither can be read), and the language, decimal sign and short date
// and time patterns of the given locale (the system locale unless one is given).
class QtSystemInfo : public platform::SystemInfo {
public:
    explicit QtSystemInfo(QLocale locale = QLocale::system()) : m_locale(std::move(locale)) {}

    std::optional<std::string> userName() const override;
    // The ISO 639 two-letter code ("de", "en"); empty when the locale's language has none (the C locale).
    std::string localeLanguage() const override;
    std::string decimalSign() const override;
    std::string shortDatePattern() const override;
    std::string shortTimePattern() const override;

private:
    QLocale m_locale;
};

} // namespace qtplatform

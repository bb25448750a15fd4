#pragma once

#include <optional>
#include <string>

namespace platform {

// What the run asks of the operating system about its user.
class SystemInfo {
public:
    virtual ~SystemInfo() = default;
    // The login name, or nothing when it cannot be read.
    virtual std::optional<std::string> userName() const = 0;
    // The user's locale language as a two-letter code ("de", "en", ...).
    virtual std::string localeLanguage() const = 0;
    // The user's decimal sign ("," or ".").
    virtual std::string decimalSign() const = 0;
    // The user's short date and time patterns in Qt's pattern letters ("dd.MM.yy", "HH:mm"), which the
    // date test of the input grid reads typed dates and times against (vb::IsDate).
    virtual std::string shortDatePattern() const = 0;
    virtual std::string shortTimePattern() const = 0;
};

// Fixed answers, for tests.
class FakeSystemInfo : public SystemInfo {
public:
    std::optional<std::string> user = "TESTER";
    std::string language = "de";
    std::string decimal = ",";
    std::string datePattern = "dd.MM.yy";
    std::string timePattern = "HH:mm";

    std::optional<std::string> userName() const override { return user; }
    std::string localeLanguage() const override { return language; }
    std::string decimalSign() const override { return decimal; }
    std::string shortDatePattern() const override { return datePattern; }
    std::string shortTimePattern() const override { return timePattern; }
};

} // namespace platform

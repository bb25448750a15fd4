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
};

// Fixed answers, for tests.
class FakeSystemInfo : public SystemInfo {
public:
    std::optional<std::string> user = "TESTER";
    std::string language = "de";
    std::string decimal = ",";

    std::optional<std::string> userName() const override { return user; }
    std::string localeLanguage() const override { return language; }
    std::string decimalSign() const override { return decimal; }
};

} // namespace platform

#pragma once

#include <map>
#include <optional>
#include <string>

namespace platform {

// Application settings (the original kept them in the registry): application, section, key → text.
class Settings {
public:
    virtual ~Settings() = default;
    virtual std::optional<std::string> value(const std::string& application, const std::string& section,
                                             const std::string& key) const = 0;
    virtual void setValue(const std::string& application, const std::string& section, const std::string& key,
                          const std::string& value) = 0;
};

// In-memory settings for tests.
class MemorySettings : public Settings {
public:
    std::optional<std::string> value(const std::string& application, const std::string& section,
                                     const std::string& key) const override {
        const auto it = m_values.find(application + "\\" + section + "\\" + key);
        if (it == m_values.end()) {
            return std::nullopt;
        }
        return it->second;
    }
    void setValue(const std::string& application, const std::string& section, const std::string& key,
                  const std::string& value) override {
        m_values[application + "\\" + section + "\\" + key] = value;
    }

private:
    std::map<std::string, std::string> m_values;
};

} // namespace platform

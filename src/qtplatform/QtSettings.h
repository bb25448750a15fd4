#pragma once

#include "platform/Settings.h"

#include <optional>
#include <string>

namespace qtplatform {

// Settings in an INI file through QSettings. The application argument names both the organisation and the
// application, so the program's value lives in <config folder>/TELMARO/TELMARO.ini, group "Extras", key
// "Datenbankpfad". Each write is flushed to the file at once.
class QtSettings : public platform::Settings {
public:
    // The user's configuration folder (XDG_CONFIG_HOME or ~/.config).
    QtSettings() = default;
    // Another folder in its place (tests): files <folder>/<application>/<application>.ini.
    explicit QtSettings(std::string folder) : m_folder(std::move(folder)) {}

    std::optional<std::string> value(const std::string& application, const std::string& section,
                                     const std::string& key) const override;
    void setValue(const std::string& application, const std::string& section, const std::string& key,
                  const std::string& value) override;

    // The file that holds an application's settings.
    std::string fileName(const std::string& application) const;

private:
    std::optional<std::string> m_folder;
};

} // namespace qtplatform

#include "qtplatform/QtSettings.h"

#include <QSettings>

#include <memory>

namespace qtplatform {

namespace {

std::unique_ptr<QSettings> open(const std::optional<std::string>& folder, const std::string& application) {
    const QString app = QString::fromStdString(application);
    if (folder) {
        return std::make_unique<QSettings>(QString::fromStdString(*folder) + u'/' + app + u'/' + app +
                                               QStringLiteral(".ini"),
                                           QSettings::IniFormat);
    }
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, app, app);
}

} // namespace

std::optional<std::string> QtSettings::value(const std::string& application, const std::string& section,
                                             const std::string& key) const {
    const auto settings = open(m_folder, application);
    settings->beginGroup(QString::fromStdString(section));
    const QString k = QString::fromStdString(key);
    if (!settings->contains(k)) {
        return std::nullopt;
    }
    return settings->value(k).toString().toStdString();
}

void QtSettings::setValue(const std::string& application, const std::string& section, const std::string& key,
                          const std::string& value) {
    const auto settings = open(m_folder, application);
    settings->beginGroup(QString::fromStdString(section));
    settings->setValue(QString::fromStdString(key), QString::fromStdString(value));
    settings->endGroup();
    settings->sync();
}

std::string QtSettings::fileName(const std::string& application) const {
    return open(m_folder, application)->fileName().toStdString();
}

} // namespace qtplatform

// TELMARO: the frame program's stand-in. It assigns the user a project the way the frame program does (the
// settings value with the database folder, the user's ADMIN row) and starts the program VELK.
//
//   TELMARO [--database DIR] [--projects DIR] [--project NAME] [--engineer NAME] [--demo] [--start]
//
// Without options it keeps what the user's ADMIN row holds (defaults for a new row: the folders DATENBANK and
// PROJEKTE beside this program, or in the user's data folder when this program's folder is read-only, project
// DEMO, the user as engineer). --demo fills six example data sets into a project without data sets; --start
// then runs the program in place of this process. Started again by the program at its end (without options),
// it only hands the user's row back and ends. It makes the project database of a newly assigned project from
// the empty template; a project database the row already named and that is missing now is not made anew:
// it says so and where it looked, and ends with exit code 3 without starting the program; so does a database
// folder the settings name that is missing now. While the program runs for the user, it changes nothing: it
// says so and ends with exit code 4, with --start after asking the running program to come to the front.
#include "DemoProject.h"
#include "ProjectAssignment.h"

#include "data/Database.h"
#include "data/Schema.h"
#include "platform/FileLock.h"
#include "platform/FileSystem.h"
#include "qtplatform/FrontRequests.h"
#include "qtplatform/QtDialogs.h"
#include "qtplatform/QtSettings.h"
#include "qtplatform/QtSystemInfo.h"
#include "run/ProgramRun.h"
#include "run/RunTexts.h"
#include "vb/VbString.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

struct Options {
    std::optional<std::string> database;
    std::optional<std::string> projects;
    std::optional<std::string> project;
    std::optional<std::string> engineer;
    bool demo = false;
    bool start = false;
};

void usage() {
    std::fputs("usage: TELMARO [--database DIR] [--projects DIR] [--project NAME] [--engineer NAME] [--demo] "
               "[--start]\n",
               stderr);
}

std::optional<Options> parse(const QStringList& args) {
    Options options;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        auto next = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                return std::nullopt;
            }
            return args[++i].toStdString();
        };
        if (arg == QLatin1String("--demo")) {
            options.demo = true;
        } else if (arg == QLatin1String("--start")) {
            options.start = true;
        } else if (arg == QLatin1String("--database") || arg == QLatin1String("--projects") ||
                   arg == QLatin1String("--project") || arg == QLatin1String("--engineer")) {
            auto value = next();
            if (!value || value->empty()) {
                return std::nullopt;
            }
            if (arg == QLatin1String("--database")) {
                options.database = QDir(QString::fromStdString(*value)).absolutePath().toStdString();
            } else if (arg == QLatin1String("--projects")) {
                options.projects = QDir(QString::fromStdString(*value)).absolutePath().toStdString();
            } else if (arg == QLatin1String("--project")) {
                options.project = value;
            } else {
                options.engineer = value;
            }
        } else {
            return std::nullopt;
        }
    }
    return options;
}

int fail(const std::string& what, const vb::Error& error) {
    std::fprintf(stderr, "TELMARO: %s: %s\n", what.c_str(), error.description.c_str());
    return 2;
}

// A reason not to start: on standard error, and with --start in a message box as well (unless the program's
// test seam VELK_MESSAGES_TO_STDERR asks for standard error only).
void tell(bool start, const std::string& text) {
    std::fprintf(stderr, "TELMARO: %s\n", text.c_str());
    const char* toStderr = std::getenv("VELK_MESSAGES_TO_STDERR");
    if (start && (toStderr == nullptr || *toStderr == '\0')) {
        qtplatform::QtDialogs().messageBox(text, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation,
                                           "TELMARO");
    }
}

// Where the program keeps its working copies when its own place is read-only: its data folder, named as the
// program names it (by its application name).
std::string programDataFolder() {
    const QString own = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("VELK"));
    const std::string folder =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
    QCoreApplication::setApplicationName(own);
    return folder;
}

bool ensureDatabase(const std::string& path, data::SchemaKind kind) {
    if (QFileInfo::exists(QString::fromStdString(path))) {
        return true;
    }
    auto created = data::createDatabaseFromSchema(path, kind);
    if (!created) {
        fail("cannot create " + path, created.error());
    }
    return created.ok();
}

} // namespace

int main(int argc, char** argv) {
    // Started with --start (from the desktop's menu) only a window can say why the program does not start:
    // the message box needs a QApplication.
    const bool start = std::any_of(argv + 1, argv + argc,
                                   [](const char* arg) { return std::string_view(arg) == "--start"; });
    // The desktop's start-up notice belongs to the program, but a QApplication takes it out of the
    // environment: it is kept here and handed on.
    std::vector<std::pair<const char*, std::string>> startupNotice;
    for (const char* name : {"DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"}) {
        if (const char* value = std::getenv(name)) {
            startupNotice.emplace_back(name, value);
        }
    }
    const std::unique_ptr<QCoreApplication> app =
        start ? std::make_unique<QApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    const auto options = parse(QCoreApplication::arguments());
    if (!options) {
        usage();
        return 2;
    }
    const std::string frameFolder = QCoreApplication::applicationDirPath().toStdString();
    const std::string programFolder = frameFolder + "/bin";
    // A new user's folders: beside this program, or in the user's data folder where this program is installed
    // read-only (for all users, started from the desktop's menu).
    const std::string userData =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
    const std::string defaultFolder =
        platform::StdFileSystem().folderWritable(frameFolder) || userData.empty() ? frameFolder : userData;

    const int sprache = run::RunTexts::spracheFor(qtplatform::QtSystemInfo().localeLanguage());
    // The user, under the name the program reads: upper-cased as the program does it (vb::UCase), so that
    // both find the same row.
    const auto login = qtplatform::QtSystemInfo().userName();
    const std::string user = login && !login->empty() ? vb::UCase(*login) : std::string("UNBEK.");
    // While the program runs for the user, a start changes nothing (the running program holds the user's
    // row); the lock is held until the program is started, so that none starts meanwhile.
    platform::StdFileSystem fileSystem;
    const std::string runLock =
        run::ProgramRun::runLockPath(fileSystem, programFolder, programDataFolder(), user);
    auto running = std::make_unique<platform::FileLock>(runLock);
    if (running->state() == platform::FileLock::State::HeldElsewhere) {
        tell(options->start, run::RunTexts::alreadyRunning(sprache));
        // Started from the menu, the user wants the program's window: the running program is asked to come
        // to the front, as a second start of the program itself asks it (best effort: the desktop decides).
        if (options->start) {
            (void)qtplatform::FrontRequests::send(runLock);
        }
        return 4;
    }

    // The same development seam as the program's: VELK_SETTINGS_DIR moves the settings file.
    const char* settingsFolder = std::getenv("VELK_SETTINGS_DIR");
    auto settings = settingsFolder != nullptr && *settingsFolder != '\0'
                        ? std::make_unique<qtplatform::QtSettings>(std::string(settingsFolder))
                        : std::make_unique<qtplatform::QtSettings>();

    // The database folder with the shared databases, and the settings value that points the program there.
    // A folder the settings name was made by an earlier start: missing now (moved, deleted with the whole
    // data folder), it is named, and nothing is made in its place.
    const auto named = settings->value("TELMARO", "Extras", "Datenbankpfad");
    if (!options->database && named && !named->empty() &&
        !QFileInfo(QString::fromStdString(*named)).isDir()) {
        tell(options->start, missingDatabaseFolderMessage(sprache, *named));
        return 3;
    }
    std::string database = options->database.value_or(named.value_or(defaultFolder + "/DATENBANK"));
    if (database.empty()) {
        database = defaultFolder + "/DATENBANK";
    }
    QDir().mkpath(QString::fromStdString(database));
    settings->setValue("TELMARO", "Extras", "Datenbankpfad", database);
    if (!ensureDatabase(database + "/ARCHIV.mdb", data::SchemaKind::Archiv) ||
        !ensureDatabase(database + "/VORGABE.mdb", data::SchemaKind::Vorgabe)) {
        return 2;
    }

    // The user's ADMIN row.
    auto archive = data::Database::open(database + "/ARCHIV.mdb");
    if (!archive) {
        return fail("cannot open ARCHIV.mdb", archive.error());
    }
    auto rows = archive.value()->query(
        "SELECT PROJEKTSPFAD, PROJEKT, BEARBEITER FROM ADMIN WHERE BENUTZER = ?", {data::Value(user)});
    if (!rows) {
        return fail("cannot read ADMIN", rows.error());
    }
    const bool hasRow = !rows.value().empty();
    auto stored = [&](int column) {
        return hasRow ? rows.value().front()[static_cast<std::size_t>(column)].asText() : std::string();
    };
    auto pick = [](const std::optional<std::string>& given, const std::string& kept,
                   const std::string& fallback) { return given ? *given : (kept.empty() ? fallback : kept); };
    const std::string projects = pick(options->projects, stored(0), defaultFolder + "/PROJEKTE");
    const std::string project = pick(options->project, stored(1), "DEMO");
    const std::string engineer = pick(options->engineer, stored(2), user);

    // The project folder with its database, made from the empty template beside the program, but only for a
    // project that was never there.
    const std::string projectFolder = projects + "/" + project;
    const std::string projectDatabase = projectFolder + "/VELK.mdb";
    const Assignment before{stored(0), stored(1)};
    switch (projectDatabaseState(QFileInfo::exists(QString::fromStdString(projectDatabase)),
                                 hasRow ? &before : nullptr, Assignment{projects, project})) {
    case ProjectDatabaseState::Missing:
        tell(options->start, missingProjectMessage(sprache, project, projectDatabase));
        return 3;
    case ProjectDatabaseState::New: {
        QDir().mkpath(QString::fromStdString(projectFolder));
        const std::string emptyTemplate = programFolder + "/VELK.mdb";
        auto made = QFileInfo::exists(QString::fromStdString(emptyTemplate))
                        ? data::Database::copyDatabase(emptyTemplate, projectDatabase)
                        : data::createDatabaseFromSchema(projectDatabase, data::SchemaKind::Project);
        if (!made) {
            return fail("cannot create " + projectDatabase, made.error());
        }
        break;
    }
    case ProjectDatabaseState::There:
        break;
    }

    // The row is written once its project is there, so that it never names a project that was not made.
    const std::vector<data::Value> values = {data::Value("TELMARO"), data::Value(projects),
                                             data::Value(project), data::Value(engineer), data::Value(user)};
    auto written = hasRow ? archive.value()->execute("UPDATE ADMIN SET PROG = ?, PROJEKTSPFAD = ?, PROJEKT = "
                                                     "?, BEARBEITER = ? WHERE BENUTZER = ?",
                                                     values)
                          : archive.value()->execute("INSERT INTO ADMIN (PROG, PROJEKTSPFAD, PROJEKT, "
                                                     "BEARBEITER, BENUTZER) VALUES (?, ?, ?, ?, ?)",
                                                     values);
    if (!written) {
        return fail("cannot write ADMIN", written.error());
    }
    archive.value()->close();

    if (options->demo) {
        auto db = data::Database::open(projectDatabase);
        if (!db) {
            return fail("cannot open " + projectDatabase, db.error());
        }
        if (auto filled = DemoProject::fill(*db.value()); !filled) {
            return fail("cannot fill the demo data sets", filled.error());
        }
    }
    std::printf("TELMARO: user %s, project %s in %s, engineer %s, databases in %s\n", user.c_str(),
                project.c_str(), projects.c_str(), engineer.c_str(), database.c_str());

    if (options->start) {
        const std::string program = programFolder + "/VELK";
        std::fflush(stdout);
        // The program takes this process's place, so that whoever started the frame program (a terminal,
        // xvfb-run) waits for the program.
        for (const auto& [name, value] : startupNotice) {
            setenv(name, value.c_str(), 1);
        }
        // The program takes the user's lock itself.
        running.reset();
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        std::fprintf(stderr, "TELMARO: cannot start %s\n", program.c_str());
        return 2;
    }
    return 0;
}

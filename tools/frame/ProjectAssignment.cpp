/*
 * Tells a new project from one whose database has gone missing, and words the messages for a
 * missing project database or database folder. The caller passes in whether the database exists,
 * and the functions here only compare and build text, without looking at the disk.
 */
#include "ProjectAssignment.h"

#include "platform/Language.h"

#include <QDir>
#include <QString>

namespace {

// cleanPath removes doubled and trailing slashes and resolves "." and "..", so "a/b/" equals
// "a/./b". The comparison is purely textual: letter case counts and links are not followed.
bool sameFolder(const std::string& a, const std::string& b) {
    return QDir::cleanPath(QString::fromStdString(a)) == QDir::cleanPath(QString::fromStdString(b));
}

} // namespace

// A database that is not there counts as missing only if the same project in the same folder was
// assigned before. A first assignment (before is null), another project or another folder makes it
// new.
ProjectDatabaseState projectDatabaseState(bool databaseExists, const Assignment* before,
                                          const Assignment& now) {
    if (databaseExists) {
        return ProjectDatabaseState::There;
    }
    // The null check has to stay first, as the terms after it dereference before.
    const bool assignedBefore = before != nullptr && before->project == now.project &&
                                sameFolder(before->projectsFolder, now.projectsFolder);
    return assignedBefore ? ProjectDatabaseState::Missing : ProjectDatabaseState::New;
}

std::string missingProjectMessage(int sprache, const std::string& project, const std::string& database) {
    // Any language that isEnglish does not accept gets the German text.
    return platform::isEnglish(sprache)
               ? "The project " + project + " is missing: its project database " + database +
                     " was not found.\nNo empty project is made in its place. Please put the project "
                     "database "
                     "back, or assign another project with TELMARO --project."
               : "Das Projekt " + project + " fehlt: seine Projektdatenbank " + database +
                     " wurde nicht gefunden.\nEin leeres Projekt wird an seiner Stelle nicht angelegt. Bitte "
                     "die "
                     "Projektdatenbank zurücklegen oder mit TELMARO --project ein anderes Projekt zuweisen.";
}

std::string missingDatabaseFolderMessage(int sprache, const std::string& folder) {
    return platform::isEnglish(sprache)
               ? "The database folder " + folder +
                     " is missing: the shared databases ARCHIV.mdb and VORGABE.mdb were not found.\nNo empty "
                     "ones are made in its place. Please put the folder back, or name "
                     "another one with TELMARO --database."
               : "Der Datenbankordner " + folder +
                     " fehlt: die gemeinsamen Datenbanken ARCHIV.mdb und VORGABE.mdb wurden nicht "
                     "gefunden.\nLeere werden an seiner Stelle nicht angelegt. Bitte den "
                     "Ordner zurücklegen oder mit TELMARO --database einen anderen angeben.";
}

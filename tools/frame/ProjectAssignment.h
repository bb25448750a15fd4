#pragma once

#include <string>

// Whether the frame program may make the user's project database. Only a project that was never there is
// made: the user's ADMIN row tells. A project the row already named (the same projects folder and project)
// was made when it was assigned, so its database missing now has been moved or deleted, and an empty one in
// its place would hide that; a project the row did not name (a new user, or --project or --projects naming
// another one) is new.
enum class ProjectDatabaseState { There, New, Missing };

struct Assignment {
    std::string projectsFolder;
    std::string project;
};

// `before` is what the row named before this start (nothing without a row), `now` what the start assigns.
ProjectDatabaseState projectDatabaseState(bool databaseExists, const Assignment* before,
                                          const Assignment& now);

// The message for a missing project database `database` of `project`, in the language SPRACHE.
std::string missingProjectMessage(int sprache, const std::string& project, const std::string& database);

// The message for the missing database folder `folder` the settings name, in the language SPRACHE.
std::string missingDatabaseFolderMessage(int sprache, const std::string& folder);

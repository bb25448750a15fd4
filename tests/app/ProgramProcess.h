#pragma once

#include "data/Value.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <string>
#include <vector>

// Helpers of the tests that start the real programs.
namespace programs {

// Runs a program to its end and returns its exit code (-1 when it crashed); fails the test when it does not
// end in time (a hang guard, not a timing). `output` receives what it wrote.
int run(const QString& program, const QStringList& args, const QProcessEnvironment& env, QString* output);
// The rows of `sql` in the database file `path`; none (and a failure) when it cannot be read.
std::vector<std::vector<data::Value>> query(const std::string& path, const std::string& sql);

// The name of the first of `programs` (paths below the build folder) that is not built; empty when all are.
std::string missingProgram(std::initializer_list<const char*> programs);
// The environment of a program under test: the system's, offscreen, with its settings in `settingsFolder`.
QProcessEnvironment testEnvironment(const std::string& settingsFolder);

// The program in the build tree keeps one working copy beside its folder for the user, whichever test starts
// it: a test that starts it holds this lock (an advisory lock on a file in the build tree) from clearing that
// copy until the program has ended, so tests run side by side by ctest -j take their turns. The frame
// program looks whether the program runs for the user, so it runs under the lock as well. A test that holds
// the lock may take it again (the process holds it until its last holder ends).
class BuildTreeProgramLock {
public:
    BuildTreeProgramLock();
    ~BuildTreeProgramLock();
    BuildTreeProgramLock(const BuildTreeProgramLock&) = delete;
    BuildTreeProgramLock& operator=(const BuildTreeProgramLock&) = delete;
};

// Runs the frame program TELMARO of the build tree with `args` under the build tree's lock, as run() does.
int runFrameProgram(const QStringList& args, const QProcessEnvironment& env, QString* output);

// Lets TELMARO create the demo project "P" under `folder` (its shared databases in `folder`/db, the settings
// where `env`'s VELK_SETTINGS_DIR says) and calculates its data set `id` with calc-dataset. The project
// database's path; empty, with a test failure, when a step failed or the calculation wrote a message.
std::string calculatedDemoProject(const std::string& folder, const QProcessEnvironment& env, int id);

} // namespace programs

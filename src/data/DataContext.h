#pragma once

#include "data/Database.h"
#include "platform/Dialogs.h"

#include <functional>
#include <memory>
#include <string>

namespace data {

// What the table access class needs of the run: the run's connections, its dialogs, its decimal sign and its
// folders. The run owns one DataContext for its whole life and every clsDATEN refers to it, so all of them
// follow the run's one connection: when the run replaces cnnX, every object uses the new one at its next
// call.
struct DataContext {
    std::shared_ptr<Database> cnnX;   // the working copy of the project database
    std::shared_ptr<Database> cnnX_V; // the presets database VORGABE.mdb
    platform::Dialogs* dialogs = nullptr;
    std::string DEZIMALPUNKT = ","; // the user's decimal sign
    std::string DATENBANKPFAD;      // folder of the shared databases
    std::string PROJEKTSPFAD;       // folder of the project folders
    std::string PROJEKT;            // the current project's folder name
    // Lets pending window events run; called after every row a write stores. Empty: nothing to run.
    std::function<void()> doEvents;
};

} // namespace data

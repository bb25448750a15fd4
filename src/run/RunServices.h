#pragma once

#include <string>

namespace platform {
class Clipboard;
class Clock;
class Desktop;
class Dialogs;
class FileSystem;
class Settings;
class SystemInfo;
} // namespace platform

namespace run {

class FrameLauncher;

// The platform services of a run and the folders it runs from: the program folder holds the empty template
// database, its parent folder the working copies and the frame program. The user's data folder takes the
// working copies when the program's parent folder is read-only (an installed program); empty: no such place.
// Without a clock the run uses the system clock; without a desktop, opening a document or a help page
// fails; without a clipboard, copy and paste fail as an object not set.
struct RunServices {
    platform::Dialogs& dialogs;
    platform::Settings& settings;
    platform::SystemInfo& systemInfo;
    platform::FileSystem& fileSystem;
    FrameLauncher& frameLauncher;
    std::string programFolder;
    std::string userDataFolder = {};
    platform::Clock* clock = nullptr;
    platform::Desktop* desktop = nullptr;
    platform::Clipboard* clipboard = nullptr;
};

} // namespace run

#pragma once

#include <string>

class QWidget;

namespace runctx {
class WindowHost;
}

namespace shell {

// The ? menu: help, readme, notes and the about box. Help, readme and notes are enabled each time the menu
// opens by the presence of their files in the help folder beside the program (names compared without regard
// to case): the index page in the run's language (the English pages lie in the folder's subfolder "en"), and
// VELK-ReadMe.html and VELK-Hinweise.html, which hold both languages. They open with the desktop's default
// application or, where the desktop has none for them, in the program's help viewer.
class HelpCommands {
public:
    static void bind(runctx::WindowHost& host);

    static void mnuFRAGEZEICHEN_Click(runctx::WindowHost& host);
    // Opens the help page of the current context: the menu item F1 was pressed on, else the focused field
    // of the active child window, else the active child window, else the main window; a context without a
    // page opens the index.
    static void mnuHILFE_Click(runctx::WindowHost& host);
    static void mnuREADME_Click(runctx::WindowHost& host);
    static void mnuHINWEISE_Click(runctx::WindowHost& host);
    static void mnuINFO_Click(runctx::WindowHost& host);

    // Opens the help page of topic `context` in the run's language (the index when it has no page).
    static void openTopic(runctx::WindowHost& host, int context);

    // The help context of the main window's current state, as help takes it.
    static int helpContext(runctx::WindowHost& host);

private:
    // The page at `path` with the desktop's application, else in the help viewer; a page that neither can
    // show (the file is missing) shows the error box titled `title`.
    static void show(runctx::WindowHost& host, const std::string& path, const std::string& title);
    static void openDocument(runctx::WindowHost& host, const std::string& fileName, const std::string& title);
};

} // namespace shell

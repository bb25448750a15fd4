#pragma once

#include <string>

namespace runctx {
class WindowHost;
}

namespace shell {

// Panel 12 (Ctrl+C on a page): a copy of the main window as a Windows bitmap in the project's picture
// folder PROJEKTSPFAD/<panel 2>/JPG, which is made first when missing. The input box asks for the file name
// (preset: the text of panel 6 and "-1"); an empty answer ends, an answer that is no plain file name (a path
// separator, "..", a control character) is refused with a message. The window as it shows is saved as
// "<answer>.bmp", overwriting a file of that name, and replaces the clipboard's content. A failing step
// shows the error box under `title`: OK goes on, Cancel ends.
class ScreenCopyCommand {
public:
    static void run(runctx::WindowHost& host, const std::string& title);

    static constexpr const char* kTitle = "KOPIE";
    static constexpr const char* kPrompt = "Bitte bestätigen oder ändern Sie den Dateinamen. Vorgabe: ";
    static constexpr const char* kNotAName =
        "Der Dateiname darf weder \"/\", \"\\\" noch \"..\" und keine Steuerzeichen enthalten.";

    // Whether `name` names a file in the picture folder and nowhere else.
    static bool plainFileName(const std::string& name);
};

} // namespace shell

#pragma once

#include <string>

namespace run {

// The program's help: an HTML page per help context in a folder beside the program, opened with the
// desktop's default application. Windows and fields carry their context (the widget property
// kPropertyName); 0, or a context without a page, opens the index page.
struct HelpContexts {
    // The main window, where no child window is active: the index.
    static constexpr int kMainWindow = 0;
    static constexpr int kStartScreen = 1;
    // The input window's four tabs; every field of a tab carries its tab's context.
    static constexpr int kInputGeneral = 51;
    static constexpr int kInputGeometry = 52;
    static constexpr int kInputBoundaries = 53;
    static constexpr int kInputEvaluation = 54;

    // The widget property that holds a window's or a field's context.
    static constexpr const char* kPropertyName = "HelpContextID";
    // The help folder beside the program and its index page.
    static constexpr const char* kFolder = "VELK-Hilfe";
    static constexpr const char* kIndexPage = "index.html";

    // The page of a context inside the help folder.
    static std::string pageName(int context) {
        return context == kMainWindow ? std::string(kIndexPage) : std::to_string(context) + ".html";
    }
};

} // namespace run

#pragma once

#include <array>
#include <string>
#include <string_view>

namespace run {

// The program's help: an HTML page per help context in a folder beside the program, opened with the
// desktop's default application. The German pages lie in the folder itself, their English translations under
// the same names in its subfolder kEnglishFolder. Windows and fields carry their context (the widget property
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
    // Topics no window carries, linked from the tabs' pages: the inputs of the slip-line net, and the inputs
    // the calculation refuses with what to enter instead.
    static constexpr int kNetInputs = 55;
    static constexpr int kRefusals = 56;
    // Working with the output pages (paging, toolbar, settings), linked from every page's topic.
    static constexpr int kOutputPages = 59;

    // The output pages: each page window carries the context of its form.
    struct Page {
        std::string_view form;
        int context;
    };
    static constexpr std::array<Page, 11> kPages{{{"mdiESEITE1", 60},
                                                  {"mdiSEITE1", 61},
                                                  {"mdiSEITE2", 62},
                                                  {"mdiSEITE3", 63},
                                                  {"mdiSEITE4", 64},
                                                  {"mdiSEITE5", 65},
                                                  {"mdiSEITE5d", 70},
                                                  {"mdiSEITE6", 66},
                                                  {"mdiSEITE7", 67},
                                                  {"mdiSEITE8", 68},
                                                  {"mdiSEITE9", 69}}};
    // The context of page form `form`; the index's for a form that is no page.
    static constexpr int pageContext(std::string_view form) {
        for (const Page& page : kPages) {
            if (page.form == form) {
                return page.context;
            }
        }
        return kMainWindow;
    }

    // The widget property that holds a window's or a field's context.
    static constexpr const char* kPropertyName = "HelpContextID";
    // The help folder beside the program, its index page and the subfolder of the English pages.
    static constexpr const char* kFolder = "VELK-Hilfe";
    static constexpr const char* kIndexPage = "index.html";
    static constexpr const char* kEnglishFolder = "en";

    // The page of a context inside the help folder.
    static std::string pageName(int context) {
        return context == kMainWindow ? std::string(kIndexPage) : std::to_string(context) + ".html";
    }
};

} // namespace run

#pragma once

namespace runctx {
class WindowHost;
}

namespace shell {

// The panels of the status-bar toolbar while output pages are loaded: 10 opens the page chooser, 11 prints
// (PrintCommand), 12 copies the window into a bitmap file (ScreenCopyCommand), 13 puts the active page's
// pictures into a document (PicturesDocumentCommand), 14 (never shown) does nothing, 15 closes the pages.
class PageToolbar {
public:
    static void bind(runctx::WindowHost& host);

    // Panel 10: the page chooser over the pages loaded now, modeless, owned by the main window.
    static void showChooser(runctx::WindowHost& host);
    // Panel 15: every child window but the start screen unloaded (an open chooser is no child window and
    // stays), panels 10 to 15 hidden, File and Extras enabled.
    static void closePages(runctx::WindowHost& host);
};

} // namespace shell

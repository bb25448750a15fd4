#pragma once

#include <string>

class QWidget;

namespace platform {
class RtfDocument;
}
namespace runctx {
class WindowHost;
}

namespace shell {

// Panel 13 (Ctrl+W on a page): the pictures of the active page in a new word-processor document, opened
// with the desktop's default application. For every visible picture box of the active child window, in
// control order, the document holds the box's name ("picBILD11"), a paragraph break, the box's kept image at
// the box's size in millimetres and a paragraph break. It is written as RTF with PNG pictures into a new
// file in the temporary folder and saved nowhere else. A failing step shows the error box under `title`:
// OK goes on, Cancel ends.
class PicturesDocumentCommand {
public:
    static void run(runctx::WindowHost& host, const std::string& title);

    // The document of `page`'s visible picture boxes.
    static platform::RtfDocument documentOf(const QWidget& page);
};

} // namespace shell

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
// the box's size in millimetres and a paragraph break. It is written as RTF with PNG pictures into the
// project's document folder (kFolder beside the screen copies' folder), under the current data set's name and
// the page's ("WAND1-SEITE1.rtf", numbered on when that exists), and stays there. When no application opens
// it, an information box says where it was written. A failing write shows the error box under `title`.
class PicturesDocumentCommand {
public:
    static void run(runctx::WindowHost& host, const std::string& title);

    // The document of `page`'s visible picture boxes.
    static platform::RtfDocument documentOf(const QWidget& page);

    // The project's folder for the documents.
    static constexpr const char* kFolder = "DOC";
    // The file name's stem for status panel 6's text and a page window ("WAND1", "mdiSEITE1":
    // "WAND1-SEITE1"); no data set, several, or a name that is no plain file name leave the name out.
    static std::string fileStem(const std::string& dataSet, const std::string& page);
    // The information box's text after a document was written to `path` that no application opened.
    static std::string notOpenedText(int SPRACHE, const std::string& path);
};

} // namespace shell

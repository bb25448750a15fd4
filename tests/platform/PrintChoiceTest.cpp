// The print dialog's answer as the print command reads it: the range of pages and each page's file.
#include "platform/PrintChoice.h"

#include <gtest/gtest.h>

namespace {

struct RangeCase {
    bool allPages;
    int from;
    int to;
    int first;
    int last;
};

TEST(PrintChoice, TheRangeIsAllPagesOrFromToWithinTheCount) {
    const RangeCase cases[] = {
        {true, 4, 4, 1, 5},  // all pages, whatever From and To the dialog kept
        {false, 2, 3, 2, 3}, // a range
        {false, 4, 9, 4, 5}, // limited to the pages there are
        {false, 0, 2, 1, 2},
    };
    for (const auto& c : cases) {
        platform::PrintChoice choice;
        choice.allPages = c.allPages;
        choice.fromPage = c.from;
        choice.toPage = c.to;
        EXPECT_EQ(choice.firstPage(), c.first) << c.from << "-" << c.to;
        EXPECT_EQ(choice.lastPage(5), c.last) << c.from << "-" << c.to;
    }
}

struct FileCase {
    const char* chosen;
    int page;
    bool single;
    const char* written;
};

TEST(PrintChoice, EachPageOfARangeWritesAFileOfItsOwn) {
    const FileCase cases[] = {
        {"/tmp/out.pdf", 2, false, "/tmp/out-2.pdf"},
        {"/tmp/out", 3, false, "/tmp/out-3"},
        {"/tmp/v1.2/out", 1, false, "/tmp/v1.2/out-1"}, // a dot in a folder's name is no extension
        {"/tmp/out.tar.pdf", 10, false, "/tmp/out.tar-10.pdf"},
        {"/tmp/.pdf", 1, false, "/tmp/.pdf-1"},
        {"/tmp/out.pdf", 4, true, "/tmp/out.pdf"}, // a single page keeps the chosen name
        {"", 2, false, ""},                        // a printer that writes no file
    };
    for (const auto& c : cases) {
        platform::PrintChoice choice;
        choice.outputFile = c.chosen;
        EXPECT_EQ(choice.outputFileOfPage(c.page, c.single), c.written) << c.chosen;
    }
}

} // namespace

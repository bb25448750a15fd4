// The print dialog's answer as the print command reads it: the range of pages.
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

} // namespace

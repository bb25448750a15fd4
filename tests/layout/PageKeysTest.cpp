// Form_KeyDown (shortcuts and paging), the right press on the pictures and the scroll-bar handlers on the
// page core.
#include "PageFixture.h"
#include "PrintTestSupport.h"

#include "layout/PageKeyboard.h"

#include <gtest/gtest.h>

using layout::PageForm;

namespace {

// The host's log after `from`: window operations, panel clicks, dialogs.
std::vector<std::string> since(const RecordingPageHost& host, std::size_t from) {
    // Callers take the log's size just before an action and pass it here, so the result holds what
    // that action added and is empty when it did nothing. It is a copy, unaffected by later
    // entries.
    return {host.log.begin() + static_cast<std::ptrdiff_t>(from), host.log.end()};
}

} // namespace

TEST(Paging, EachKeyShowsItsNeighbourOrStays) {
    // One key press: the state set up before it and the page expected afterwards. DK and BVERF go
    // into the fixture's data, because they decide which pages are neighbours.
    struct Case {
        const char* page;
        bool DK;
        int BVERF;
        std::vector<const char*> alsoLoaded;
        std::int16_t key;
        std::int16_t shift;
        const char* shown; // nullptr: the page stays shown
    };
    const std::int16_t up = layout::kKeyPageUp;
    const std::int16_t down = layout::kKeyPageDown;
    // Page Up leads to the higher page, Page Down to the lower. With DK set, page 2 is passed over
    // (1 to 3 and back) and 5d stands in for 5. Page 8 follows page 7 when BVERF is 1, and page 9
    // follows page 8 when it is 2. From mdiESEITE1, Up moves on if mdiSEITE1 is already loaded,
    // whereas Down from mdiSEITE1 loads mdiESEITE1 when needed. Ctrl does not change the paging.
    const Case cases[] = {
        {"mdiSEITE3", false, 0, {}, up, 0, "mdiSEITE4"},
        {"mdiSEITE3", false, 0, {}, down, 0, "mdiSEITE2"},
        {"mdiSEITE4", false, 0, {}, up, 0, "mdiSEITE5"},
        {"mdiSEITE1", true, 0, {}, up, 0, "mdiSEITE3"},
        {"mdiSEITE4", true, 0, {}, up, 0, "mdiSEITE5d"},
        {"mdiSEITE6", true, 0, {}, down, 0, "mdiSEITE5d"},
        {"mdiSEITE3", true, 0, {}, down, 0, "mdiSEITE1"},
        {"mdiSEITE7", false, 0, {}, up, 0, nullptr},
        {"mdiSEITE7", false, 1, {}, up, 0, "mdiSEITE8"},
        {"mdiSEITE8", false, 1, {}, up, 0, nullptr},
        {"mdiSEITE8", false, 2, {}, up, 0, "mdiSEITE9"},
        {"mdiESEITE1", false, 0, {}, down, 0, nullptr},
        {"mdiSEITE9", false, 2, {}, up, 0, nullptr},
        {"mdiESEITE1", false, 0, {}, up, 0, nullptr},
        {"mdiESEITE1", false, 0, {"mdiSEITE1"}, up, 0, "mdiSEITE1"},
        // Right after a calculation only the result pages are loaded: the input drawing page loads.
        {"mdiSEITE1", false, 0, {}, down, 0, "mdiESEITE1"},
        {"mdiSEITE1", false, 0, {"mdiESEITE1"}, down, 0, "mdiESEITE1"},
        {"mdiSEITE3", false, 0, {}, down, layout::kCtrlMask, "mdiSEITE2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " key " + std::to_string(c.key) + " DK " + std::to_string(c.DK) +
                     " BVERF " + std::to_string(c.BVERF));
        // A new fixture per row, since pages left loaded by an earlier row could change where a
        // key leads.
        PageFixture f(c.BVERF, c.DK);
        for (const char* other : c.alsoLoaded) {
            ASSERT_TRUE(f.pages.load(other));
        }
        auto page = f.pages.load(c.page);
        ASSERT_TRUE(page);
        auto& kept = f.host.window(c.page).picture(0);
        // A mark the page itself would not draw: if paging cleared or redrew the picture, the dump
        // compared at the end would differ.
        kept.line(1, 1, 2, 2);
        const auto drawing = kept.dump();
        // Taken after the loads, so their window operations do not count as the key's.
        const std::size_t from = f.host.log.size();

        // The call also succeeds when the page has no neighbour to show; staying is not an error.
        ASSERT_TRUE(layout::PageKeyboard(f.pages, f.host).Form_KeyDown(**page, c.key, c.shift));

        const auto log = since(f.host, from);
        // A page that stays must not be hidden and shown again, so even a hide in the log fails
        // the row.
        if (c.shown == nullptr) {
            EXPECT_TRUE(log.empty());
            continue;
        }
        // This page hidden first; the target maximised and shown last (after its load when it was not
        // loaded).
        ASSERT_GE(log.size(), 3u);
        EXPECT_EQ(log.front(), std::string(c.page) + " hide");
        EXPECT_EQ(log[log.size() - 2], std::string(c.shown) + " maximise");
        EXPECT_EQ(log.back(), std::string(c.shown) + " show");
        // Guards against a target shown twice, for example once by its load and once by the
        // paging.
        EXPECT_EQ(std::count(log.begin(), log.end(), std::string(c.shown) + " show"), 1);
        // The hidden page stays loaded with its drawing.
        EXPECT_EQ(f.pages.find(c.page), *page);
        EXPECT_EQ(kept.dump(), drawing);
    }
}

TEST(PageKeys, ShortcutsClickTheirPanelsOrQuit) {
    const std::int16_t shift = layout::kShiftMask, ctrl = layout::kCtrlMask, alt = layout::kAltMask;
    struct Case {
        std::int16_t key;
        std::int16_t modifiers;
        const char* action; // nullptr: nothing
    };
    // Modifiers are tested one by one, not as an exact combination: C with Ctrl still clicks 12
    // when Shift or Alt is held too, and Q with Alt still quits when Ctrl is held. The wrong
    // modifier alone, as in Q with Ctrl or A with Alt, does nothing, nor does a letter without
    // one. Key 27 works with and without Shift.
    const Case cases[] = {
        {27, 0, "click 15"},
        {27, shift, "click 15"},
        {'P', ctrl, "click 11"},
        {'C', ctrl, "click 12"},
        {'C', ctrl | shift, "click 12"},
        {'C', ctrl | alt, "click 12"},
        {'S', ctrl, "click 10"},
        {'W', ctrl, "click 13"},
        {'A', ctrl, "click 14"},
        {'Q', alt, "quit"},
        {'Q', ctrl | alt, "quit"},
        {'Q', ctrl, nullptr},
        {'A', alt, nullptr},
        {'A', 0, nullptr},
        {'C', 0, nullptr},
        {'P', 0, nullptr},
        {'S', 0, nullptr},
        {'W', 0, nullptr},
        {'Q', 0, nullptr},
    };
    PageFixture f;
    auto page = f.pages.load("mdiSEITE3");
    ASSERT_TRUE(page);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.key) + " shift " + std::to_string(c.modifiers));
        // The rows share one page and one growing log, so each row has to note its own starting
        // point.
        const std::size_t from = f.host.log.size();
        ASSERT_TRUE(layout::PageKeyboard(f.pages, f.host).Form_KeyDown(**page, c.key, c.modifiers));
        const auto log = since(f.host, from);
        if (c.action == nullptr) {
            EXPECT_TRUE(log.empty());
        } else {
            // The whole list is compared, so a shortcut that did its action twice or also did
            // something else would fail.
            EXPECT_EQ(log, (std::vector<std::string>{c.action}));
        }
    }
}

TEST(PictureMouse, TheRightPressOpensThePicturesSettingsDialog) {
    struct Case {
        const char* page;
        std::size_t picture;
        std::int16_t button;
        const char* dialog; // nullptr: nothing
    };
    // Button 2 is the right press; 1 and 4 open nothing. The first pictures of pages 3 to 7 and
    // both of 5d share one dialog, while pages 1, 2 and 9 have one of their own, on page 9 for the
    // third picture. The remaining pictures have none.
    const Case cases[] = {
        {"mdiSEITE1", 0, 2, "frmKONTEXT11"},
        {"mdiSEITE2", 0, 2, "frmKONTEXT21"},
        {"mdiSEITE9", 2, 2, "frmKONTEXT93"},
        {"mdiSEITE3", 0, 2, "frmKONTEXT3bis71"},
        {"mdiSEITE4", 0, 2, "frmKONTEXT3bis71"},
        {"mdiSEITE5", 0, 2, "frmKONTEXT3bis71"},
        {"mdiSEITE5d", 0, 2, "frmKONTEXT3bis71"},
        {"mdiSEITE5d", 1, 2, "frmKONTEXT3bis71"},
        {"mdiSEITE6", 0, 2, "frmKONTEXT3bis71"},
        {"mdiSEITE7", 0, 2, "frmKONTEXT3bis71"},
        {"mdiSEITE1", 0, 1, nullptr},
        {"mdiSEITE1", 0, 4, nullptr},
        {"mdiSEITE3", 0, 1, nullptr},
        {"mdiSEITE1", 1, 2, nullptr},
        {"mdiSEITE2", 1, 2, nullptr},
        {"mdiSEITE7", 1, 2, nullptr},
        {"mdiSEITE7", 2, 2, nullptr},
        {"mdiSEITE7", 3, 2, nullptr},
        {"mdiSEITE8", 0, 2, nullptr},
        {"mdiSEITE9", 0, 2, nullptr},
        {"mdiSEITE9", 1, 2, nullptr},
        {"mdiESEITE1", 0, 2, nullptr},
        {"mdiESEITE1", 1, 2, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " picture " + std::to_string(c.picture) + " button " +
                     std::to_string(c.button));
        PageFixture f;
        auto page = f.pages.load(c.page);
        ASSERT_TRUE(page);
        const std::size_t from = f.host.log.size();
        (*page)->picBILD_MouseDown(c.picture, c.button);
        const auto log = since(f.host, from);
        if (c.dialog == nullptr) {
            EXPECT_TRUE(log.empty());
        } else {
            EXPECT_EQ(log, (std::vector<std::string>{std::string("dialog ") + c.dialog}));
        }
    }
}

// Moves one bar and checks through the recorded draws that its own picture alone is drawn again,
// on the screen, and that the page's header and footer are left as they were.
TEST(ScrollBars, ABarsChangeRedrawsOnlyItsOwnPicture) {
    struct Case {
        const char* page;
        const char* bar;
        std::size_t redrawn;
    };
    // The last number is the picture's index from 0, which is not always the digit in the bar's
    // name: vscBILD52d belongs to picture 1 and vscBILD73 to picture 2. Both bars of picBILD21
    // lead to the same picture.
    const Case cases[] = {
        {"mdiSEITE2", "hscBILD21", 0},   {"mdiSEITE2", "vscBILD21", 0}, {"mdiSEITE3", "vscBILD31", 0},
        {"mdiSEITE5d", "vscBILD52d", 1}, {"mdiSEITE7", "vscBILD71", 0}, {"mdiSEITE7", "vscBILD72", 1},
        {"mdiSEITE7", "vscBILD73", 2},   {"mdiSEITE7", "vscBILD74", 3}, {"mdiSEITE9", "vscBILD92", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bar);
        PageFixture f;
        auto content = std::make_shared<PlacementContent>();
        f.pages.setContent(c.page, content);
        auto page = f.pages.load(c.page);
        ASSERT_TRUE(page);
        (*page)->SEITENRAHMEN(0);
        const auto header = f.pageTexts(c.page);
        // Forgets what was drawn during the load, so that the count below belongs to the bar.
        content->draws.clear();

        // The change handler runs inside setValue, so the redraw is finished when the call
        // returns.
        f.host.window(c.page).fakeBar(c.bar).setValue(4000);

        ASSERT_EQ(content->draws.size(), 1u);
        EXPECT_EQ(content->draws[0].index, c.redrawn);
        EXPECT_EQ(content->draws[0].surface, &f.host.window(c.page).pictureSurface(c.redrawn));
        // Texts drawn a second time would double the list and a cleared page would empty it; equal
        // lists mean the redraw stayed off the page's own surface.
        EXPECT_EQ(f.pageTexts(c.page), header);
    }
}

namespace {

// The force polygon picture as its drawing object behaves when the drawing fits again: the bar that stood
// away from 0 is set back inside the redraw, which raises its change and redraws once more.
struct ResettingContent : layout::PageContent {
    // Runs nested in itself: setting the bar back raises its change, which calls draw again before
    // the outer call has gone on.
    void draw(PageForm& page, std::size_t index, layout::PictureObject& object,
              layout::StepRunner&) override {
        ++draws;
        // Kept as a plain pointer just to compare it after the nested redraw; it does not keep the
        // object alive.
        drawing::clsGRAFIK* outer = object.GRAFIK.get();
        if (index == 0) {
            // The nested call sets 0 once more, but the bar already stands there and raises no
            // change, which ends the recursion after one level.
            page.window().bar(0, "hscBILD21")->setValue(0);
        }
        // The outer routine still draws through its own object after the inner redraw.
        outers.push_back(outer == object.GRAFIK.get() && outer != nullptr);
        object.surface->line(0, 0, 1, 1);
    }
    int draws = 0;
    // Filled after the nested call returns, so the inner draw's entry comes before the outer
    // one's.
    std::vector<bool> outers;
};

} // namespace

TEST(ScrollBars, ABarSetBackInsideARedrawRedrawsOnceMoreWithoutEndingTheOuterObject) {
    PageFixture f;
    auto content = std::make_shared<ResettingContent>();
    f.pages.setContent("mdiSEITE2", content);
    auto page = f.pages.load("mdiSEITE2");
    ASSERT_TRUE(page);
    auto& bar = f.host.window("mdiSEITE2").fakeBar("hscBILD21");
    // Draws made while the page loaded must not count towards the two expected below.
    content->draws = 0;
    content->outers.clear();
    bar.setValue(5000); // the user moves the bar: one redraw, which sets it back and redraws once more

    // 5000 raises the first draw; its step back to 0 raises the second, which finds the bar at 0
    // and raises none.
    EXPECT_EQ(content->draws, 2);
    // True for both draws: the nested redraw made its own drawing object and did not replace the
    // one the outer draw was still using.
    EXPECT_EQ(content->outers, (std::vector<bool>{true, true}));
    EXPECT_EQ(bar.value(), 0);
    // The page keeps the inner redraw's object.
    EXPECT_NE((*page)->picture(0).GRAFIK, nullptr);
}

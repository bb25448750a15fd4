// Page loads on a project without results: sheet numbers, the result page chain with its progress values
// and failure path, header and footer set-up, activation and unloading.
#include "PageFixture.h"

#include "platform/ProductInfo.h"

#include <gtest/gtest.h>

using layout::PageForm;

namespace {

// Keeps the load order, so comparing with a literal list checks both which pages are loaded and
// their sequence.
std::vector<std::string> names(const std::vector<PageForm*>& pages) {
    std::vector<std::string> out;
    for (const auto* p : pages) {
        out.push_back(p->Name());
    }
    return out;
}

// Fails the rows read of one page, as a failing read of its table would.
struct FailingRows : layout::PageContent {
    vb::Status readRows(PageForm&) override { return vb::Error{3021, "Kein aktueller Datensatz."}; }
};

} // namespace

// Each case loads a single page on its own project and checks the sheet text. The total grows with
// BVERF, 8, 9 and 10 for 0, 1 and 2, and DK takes one sheet off: with BVERF 0, mdiSEITE3 shows 4/8
// without DK and 3/7 with it, because mdiSEITE2 drops out. Combinations beyond these are pinned
// too: mdiSEITE8 with BVERF 0 shows 9/1.
TEST(SheetNumbers, EachPageCountsItsSheetByBverfAndDk) {
    struct Case {
        int BVERF;
        bool DK;
        const char* page;
        const char* shown; // nullptr: no sheet text expected with "Seite 1/1" either
    };
    const Case cases[] = {
        {0, false, "mdiESEITE1", "Seite 1/8"},  {0, false, "mdiSEITE1", "Seite 2/8"},
        {0, false, "mdiSEITE2", "Seite 3/8"},   {0, false, "mdiSEITE3", "Seite 4/8"},
        {0, false, "mdiSEITE7", "Seite 8/8"},   {0, true, "mdiSEITE3", "Seite 3/7"},
        {0, true, "mdiSEITE5d", "Seite 5/7"},   {0, true, "mdiSEITE7", "Seite 7/7"},
        {1, false, "mdiSEITE1", "Seite 2/9"},   {1, false, "mdiSEITE7", "Seite 8/9"},
        {1, false, "mdiSEITE8", "Seite 9/9"},   {2, false, "mdiSEITE1", "Seite 2/10"},
        {2, false, "mdiSEITE9", "Seite 10/10"}, {0, false, "mdiSEITE8", "Seite 9/1"},
        {3, false, "mdiESEITE1", "Seite 1/1"},
    };
    for (const auto& c : cases) {
        PageFixture f(c.BVERF, c.DK);
        ASSERT_TRUE(f.pages.load(c.page)) << c.page;
        EXPECT_TRUE(f.shows(c.page, c.shown)) << c.page << " BVERF " << c.BVERF << " DK " << c.DK;
    }
}

// The chain starts at mdiSEITE1, so the input page mdiESEITE1 is not part of it. BVERF 1 appends
// mdiSEITE8, BVERF 2 also mdiSEITE9; DK removes mdiSEITE2 and puts mdiSEITE5d in the place of
// mdiSEITE5.
TEST(ResultChain, LoadsThePagesInOrderWithTheirProgress) {
    struct Case {
        int BVERF;
        bool DK;
        std::vector<std::string> pages;
        // All values sent to the sink, in order. With BVERF 0 they depend on the pages: DK drops
        // 11, 17 and 19 and has 55 where the plain chain has 57. With BVERF 2 both chains report
        // the same ten values.
        std::vector<float> progress;
    };
    const Case cases[] = {
        {0,
         false,
         {"mdiSEITE1", "mdiSEITE2", "mdiSEITE3", "mdiSEITE4", "mdiSEITE5", "mdiSEITE6", "mdiSEITE7"},
         {1, 7, 9, 11, 17, 19, 31, 37, 39, 41, 47, 49, 51, 57, 59, 61, 67, 69, 71, 73, 75, 77, 79}},
        {0,
         true,
         {"mdiSEITE1", "mdiSEITE3", "mdiSEITE4", "mdiSEITE5d", "mdiSEITE6", "mdiSEITE7"},
         {1, 7, 9, 31, 37, 39, 41, 47, 49, 51, 55, 59, 61, 67, 69, 71, 73, 75, 77, 79}},
        {1,
         false,
         {"mdiSEITE1", "mdiSEITE2", "mdiSEITE3", "mdiSEITE4", "mdiSEITE5", "mdiSEITE6", "mdiSEITE7",
          "mdiSEITE8"},
         {5, 10, 42, 45}},
        {2,
         false,
         {"mdiSEITE1", "mdiSEITE2", "mdiSEITE3", "mdiSEITE4", "mdiSEITE5", "mdiSEITE6", "mdiSEITE7",
          "mdiSEITE8", "mdiSEITE9"},
         {5, 10, 42, 45, 50, 55, 96, 97, 98, 99}},
        {2,
         true,
         {"mdiSEITE1", "mdiSEITE3", "mdiSEITE4", "mdiSEITE5d", "mdiSEITE6", "mdiSEITE7", "mdiSEITE8",
          "mdiSEITE9"},
         {5, 10, 42, 45, 50, 55, 96, 97, 98, 99}},
    };
    for (const auto& c : cases) {
        PageFixture f(c.BVERF, c.DK);
        ASSERT_TRUE(f.pages.loadResultChain()) << c.BVERF << c.DK;
        EXPECT_EQ(names(f.pages.loaded()), c.pages) << c.BVERF << c.DK;
        EXPECT_EQ(f.host.progressSink.values, c.progress) << c.BVERF << c.DK;
        for (const auto* p : f.pages.loaded()) {
            // Every page carries its header and footer, drawing or not; no BONEU copy stays True.
            EXPECT_TRUE(f.shows(p->Name(), platform::ProductInfo::productName)) << p->Name();
            EXPECT_FALSE(p->BONEU()) << p->Name();
        }
    }
}

TEST(ResultChain, BoneuCopiesAreTrueOnlyWhileTheChainLoads) {
    PageFixture f;
    // Seen from inside page 3's load: page 1 and 2 still hold True.
    struct Probe : layout::PageContent {
        explicit Probe(layout::PageRegistry& r) : pages(r) {}
        // Runs in the middle of the chain, because the flags are False again once loadResultChain
        // returns. Pages 1 and 2 must already be known to the registry, since the results of find
        // are dereferenced unchecked.
        vb::Status readRows(PageForm& page) override {
            seen = {pages.find("mdiSEITE1")->BONEU(), pages.find("mdiSEITE2")->BONEU(), page.BONEU()};
            return {};
        }
        layout::PageRegistry& pages;
        std::vector<bool> seen;
    };
    auto probe = std::make_shared<Probe>(f.pages);
    f.pages.setContent("mdiSEITE3", probe);
    ASSERT_TRUE(f.pages.loadResultChain());
    EXPECT_EQ(probe->seen, (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(f.pages.find("mdiSEITE1")->BONEU());
}

// Page 4 fails while reading its rows. The Status returned by the chain must carry the original
// error number, the three finished pages stay loaded, and their BONEU copies are reset on this
// path just as after a full run.
TEST(ResultChain, AFailingLoadStopsTheChainAndReachesTheCallerOnce) {
    PageFixture f;
    f.pages.setContent("mdiSEITE4", std::make_shared<FailingRows>());
    const vb::Status s = f.pages.loadResultChain();
    ASSERT_FALSE(s.ok());
    EXPECT_EQ(s.error().number, 3021);
    EXPECT_TRUE(f.run.dialogs.shown().empty()); // the caller reports it
    // The failed page is left out of loaded(), although the host was asked to load it and lists it
    // last in loads.
    EXPECT_EQ(names(f.pages.loaded()), (std::vector<std::string>{"mdiSEITE1", "mdiSEITE2", "mdiSEITE3"}));
    EXPECT_EQ(f.host.loads.back(), "mdiSEITE4"); // nothing after page 4 was loaded
    for (const auto* p : f.pages.loaded()) {
        EXPECT_FALSE(p->BONEU()) << p->Name();
    }
}

TEST(ResultChain, GetDKKeepsTheValueReadAtLoad) {
    PageFixture f(0, true);
    ASSERT_TRUE(f.pages.loadResultChain());
    // Changes the table behind the loaded page. A GetDK that read A5 again would now return False
    // and no longer agree with the chain that was built for DK.
    f.run.exec("UPDATE A5 SET DK = 0");
    EXPECT_TRUE(f.pages.find("mdiSEITE1")->GetDK());
}

TEST(InputDrawingPage, LoadsOnceWithItsProgress) {
    PageFixture f(1);
    ASSERT_TRUE(f.pages.loadInputDrawingPage());
    // The second call must succeed without repeating the work: one entry in loads and one run of
    // 5, 10, 85 in the sink, not two.
    ASSERT_TRUE(f.pages.loadInputDrawingPage());
    EXPECT_EQ(f.host.loads, (std::vector<std::string>{"mdiESEITE1"}));
    EXPECT_EQ(f.host.progressSink.values, (std::vector<float>{5, 10, 85}));
    EXPECT_FALSE(f.pages.find("mdiESEITE1")->BONEU());
    EXPECT_EQ(f.host.window("mdiESEITE1").placed.at(1), (std::vector<double>{179, 109, 75, 50}));
}

TEST(SEITENRAHMEN, MarginsOnTheScreenFrameAndOnTheSheet) {
    PageFixture f;
    auto page = f.pages.load("mdiSEITE1");
    ASSERT_TRUE(page);
    const auto* k = (*page)->KOPFFUSS();
    EXPECT_EQ((std::vector<double>{k->marginTop(), k->marginBottom(), k->marginLeft(), k->marginRight()}),
              (std::vector<double>{7.5, 7.5, 15, 15}));
    // The title starts at the left and top margins; the footer's first line ends on the bottom margin.
    auto expectPlaced = [](const drawing::RecordingCanvas& canvas, double top, double bottom) {
        const auto texts = canvas.ops("text");
        auto find = [&](const std::string& text) {
            return std::find_if(texts.begin(), texts.end(), [&](const auto& op) { return op.text == text; });
        };
        const auto title = find("VELK");
        const auto engineer = find("Bearbeiter: Müller");
        ASSERT_NE(title, texts.end());
        ASSERT_NE(engineer, texts.end());
        EXPECT_NEAR(title->values[0], 15, 0.01);
        EXPECT_NEAR(title->values[1], top, 0.01);
        // The y value is the top edge of the text, so its height is added to reach the bottom
        // margin: 180 - 7.5 = 172.5 mm in the screen frame, 210 - 15 = 195 mm on the sheet.
        EXPECT_NEAR(engineer->values[1] + canvas.textHeight("X"), bottom, 0.02);
    };
    // On screen in the frame of 280 × 180 mm, on the printer on the sheet.
    expectPlaced(f.host.window("mdiSEITE1").page(), 7.5, 180 - 7.5);

    (*page)->SEITENRAHMEN(1);
    k = (*page)->KOPFFUSS();
    EXPECT_EQ((std::vector<double>{k->marginTop(), k->marginBottom(), k->marginLeft(), k->marginRight()}),
              (std::vector<double>{15, 15, 15, 15}));
    expectPlaced(f.host.printerCanvas, 15, 210 - 15);
}

TEST(SEITENRAHMEN, TextsComeFromTheRunProductAndClock) {
    PageFixture f;
    ASSERT_TRUE(f.pages.load("mdiSEITE2"));
    // The elements are wrapped in std::string because a braced list in a range-for needs one
    // common type. Engineer, project, date and time are literals that must match what PageFixture
    // sets up.
    for (const std::string& text :
         {std::string("Programmentwicklung: ") + platform::ProductInfo::developers,
          std::string(platform::ProductInfo::copyright), std::string(platform::ProductInfo::productName),
          std::string("05.03.2024"), std::string("09:05"), std::string("Bearbeiter: Müller"),
          std::string("Projekt TE2024.01"), std::string("Stützwand")}) {
        EXPECT_TRUE(f.shows("mdiSEITE2", text)) << text;
    }
}

TEST(SEITENRAHMEN, ModeZeroTwiceShowsOneHeaderAndFooter) {
    PageFixture f;
    auto page = f.pages.load("mdiSEITE3");
    ASSERT_TRUE(page);
    // Loading has already drawn the header and footer once, so the mode 0 call below is the
    // second. It has to replace the texts; merely adding them would double the list.
    const auto once = f.pageTexts("mdiSEITE3");
    (*page)->SEITENRAHMEN(0);
    EXPECT_EQ(f.pageTexts("mdiSEITE3"), once);
}

TEST(SEITENRAHMEN, WithoutPageNumbersOnlyTheSheetTextIsLeftOut) {
    PageFixture f;
    auto page = f.pages.load("mdiSEITE3");
    ASSERT_TRUE(page);
    auto with = f.pageTexts("mdiSEITE3");
    (*page)->BOKFS(false);
    (*page)->SEITENRAHMEN(0);
    // Sheet 4/8 belongs to mdiSEITE3 with BVERF 0 and no DK, so this text must follow if the
    // fixture's default project changes, and erase needs it to be found. The remaining texts must
    // match in order.
    with.erase(std::find(with.begin(), with.end(), "Seite 4/8"));
    EXPECT_EQ(f.pageTexts("mdiSEITE3"), with);
}

TEST(SEITENRAHMEN, CancelAtTheEngineerLeavesThePageWithoutHeaderAndFooter) {
    PageFixture f;
    auto page = f.pages.load("mdiSEITE1");
    ASSERT_TRUE(page);
    auto& picture = f.host.window("mdiSEITE1").picture(0);
    // A mark in the picture, to tell clearing the page's texts from clearing its pictures.
    picture.line(0, 0, 5, 5);
    // Set after the load, which has therefore drawn a full header and footer; Cancel must take
    // those away again, not just skip new ones.
    f.host.failBEARBEITER = true;
    f.run.dialogs.expectMessage("91", platform::MsgResult::Cancel);
    (*page)->SEITENRAHMEN(0);
    EXPECT_TRUE(f.pageTexts("mdiSEITE1").empty());
    EXPECT_EQ(picture.geometry("line").size(), 1u);
    ASSERT_EQ(f.run.dialogs.shown().size(), 1u);
    EXPECT_EQ(f.run.dialogs.shown()[0].title, "Kopffusszeile");

    // OK goes on: everything but the engineer is drawn.
    f.run.dialogs.expectMessage("91", platform::MsgResult::Ok);
    (*page)->SEITENRAHMEN(0);
    EXPECT_TRUE(f.shows("mdiSEITE1", "VELK"));
    EXPECT_TRUE(f.shows("mdiSEITE1", "Bearbeiter: "));
}

TEST(PageLifecycle, ActivationHidesPanel14OnEveryPage) {
    for (const auto& d : layout::pageDefinitions()) {
        PageFixture f;
        auto page = f.pages.load(d.name);
        ASSERT_TRUE(page) << d.name;
        // Switched on after the load, so that hiding it is the work of the activation. The second
        // Form_Activate shows that a repeated one does no harm.
        f.host.panels[14] = true;
        (*page)->Form_Activate();
        (*page)->Form_Activate();
        EXPECT_FALSE(f.host.panels[14]) << d.name;
    }
}

TEST(PageLifecycle, UnloadReleasesProgressAndTablesAndAReloadStartsAfresh) {
    PageFixture f;
    ASSERT_TRUE(f.pages.loadResultChain());
    PageForm* page = f.pages.find("mdiSEITE3");
    EXPECT_EQ(page->tableNames(), (std::vector<std::string>{"E1", "E2", "E5", "A1", "A2", "A5"}));
    // Both switches leave their initial value here, so that True after the reload proves a fresh
    // page and not kept state.
    page->BOKF(false);
    page->BOKFS(false);
    page->Form_Unload();
    EXPECT_EQ(page->FORTSCHRITT(), nullptr);
    EXPECT_TRUE(page->tableNames().empty());
    EXPECT_NE(page->KOPFFUSS(), nullptr); // header and footer and the pictures' objects stay
    page->Form_Unload();                  // nothing left to release: skipped silently

    // Page 3 has already been unloaded by hand, so unloadAll also has to cope with a page whose
    // objects are released.
    f.pages.unloadAll();
    EXPECT_TRUE(f.pages.loaded().empty());
    ASSERT_TRUE(f.pages.loadResultChain());
    // Looked up again because the earlier pointer belongs to the page from before unloadAll.
    page = f.pages.find("mdiSEITE3");
    EXPECT_EQ(page->FORTSCHRITT(), &f.host.progressSink);
    EXPECT_EQ(page->tableNames().size(), 6u);
    EXPECT_TRUE(page->BOKF());
    EXPECT_TRUE(page->BOKFS());
    EXPECT_EQ(page->pageColor(), layout::kButtonFace);
}

// The substructure chooser's core: the list of substructures, the stored choice, and OK handing the number
// to the loaded table pages, each table redrawn right after its number.
#include "PageFixture.h"
#include "data/FakeControls.h"

#include "data/clsDATEN.h"
#include "layout/frmKONTEXT3bis71.h"

#include <gtest/gtest.h>

#include <memory>

using layout::PageForm;

namespace {

// Records, for every page it is given to, each number handed over and each picture drawn, in order.
struct ChooserLog : layout::PageContent {
    // The number is read from the page at the moment of drawing, so an entry such as "BILD31 NST
    // 2" shows that the number had arrived before the picture was drawn. In the reverse order the
    // entry would carry the old number.
    void draw(PageForm& page, std::size_t index, layout::PictureObject&, layout::StepRunner&) override {
        calls.push_back(page.definition().routine(index) + " NST " + std::to_string(page.NST()));
    }
    std::vector<std::string> calls;
};

struct ChooserFixture {
    // Substructures KZ 0 .. count - 1 and the stored choice (none: Null).
    ChooserFixture(int count, std::optional<int> KZA, bool DK = false) : pages(0, DK) {
        // KZ counts from 0, while the list entries and NST count from 1. A count of 0 inserts no
        // row.
        for (int kz = 0; kz < count; ++kz) {
            pages.run.exec("INSERT INTO E5 (ID, KZ) VALUES (7, ?)",
                           {data::Value(static_cast<std::int64_t>(kz))});
        }
        if (KZA) {
            pages.run.exec("UPDATE A1 SET KZA = ?", {data::Value(static_cast<std::int64_t>(*KZA))});
        } else {
            pages.run.exec("UPDATE A1 SET KZA = NULL");
        }
    }
    // Each page gets the shared log before it is loaded, so one list holds the drawings of all
    // pages in the order they happen. A failed assertion leaves only this function: the log then
    // stays uncleared and the calling test runs on.
    void load(const std::vector<std::string>& names) {
        for (const auto& name : names) {
            pages.pages.setContent(name, log);
            ASSERT_TRUE(pages.pages.load(name)) << name;
        }
        // Drops whatever loading itself drew, so that the tests compare only what OK causes.
        log->calls.clear();
    }
    layout::frmKONTEXT3bis71 chooser() {
        return layout::frmKONTEXT3bis71(pages.run.context, pages.run.dialogs, pages.pages);
    }
    // Reads the value back from A1 through an object of its own, so the tests see what was stored
    // and not what the chooser remembers.
    data::Variant storedKZA() {
        data::clsDATEN a1(pages.run.context);
        a1.ETABELLE("A1");
        data::Variant v;
        EXPECT_TRUE(a1.DTVV("KZA", v));
        return v;
    }

    PageFixture pages;
    std::shared_ptr<ChooserLog> log = std::make_shared<ChooserLog>();
};

const std::vector<std::string> kChain = {"mdiSEITE1", "mdiSEITE3", "mdiSEITE4",
                                         "mdiSEITE5", "mdiSEITE6", "mdiSEITE7"};

} // namespace

TEST(SubstructureChooser, ListsOneEntryPerSubstructureAndSelectsTheStoredChoice) {
    struct Case {
        int substructures;
        std::optional<int> KZA;
        std::vector<std::string> entries;
        int selected;
    };
    // The selected index equals KZA itself: a stored 1 selects the second entry, "2". Without any
    // substructure row the list still offers "1".
    const Case cases[] = {
        {3, 1, {"1", "2", "3"}, 1},
        // The first opening after a calculation: no choice stored yet.
        {3, std::nullopt, {"1", "2", "3"}, 0},
        {0, std::nullopt, {"1"}, 0},
    };
    for (const auto& c : cases) {
        ChooserFixture f(c.substructures, c.KZA);
        FakeList liKZ;
        auto core = f.chooser();
        core.Form_Load(liKZ);
        EXPECT_EQ(liKZ.items, c.entries) << c.substructures;
        EXPECT_EQ(liKZ.ListIndex(), c.selected) << c.substructures;
    }
}

TEST(SubstructureChooser, OkStoresTheChoiceAndRedrawsEachPageRightAfterItsNumber) {
    ChooserFixture f(3, std::nullopt);
    f.load(kChain);
    FakeList liKZ;
    auto core = f.chooser();
    core.Form_Load(liKZ);
    liKZ.ListIndex(1);
    EXPECT_TRUE(core.cmdOK_Click(liKZ));
    EXPECT_EQ(f.storedKZA().number(), 1);
    // Index 1 is stored as 1 and reaches the pages as NST 2. mdiSEITE1 is loaded too but draws
    // nothing here.
    const std::vector<std::string> expected = {"BILD31 NST 2", "BILD41 NST 2", "BILD51 NST 2", "BILD61 NST 2",
                                               "BILD71 NST 2"};
    EXPECT_EQ(f.log->calls, expected);
    EXPECT_TRUE(f.pages.run.dialogs.shown().empty());
}

TEST(SubstructureChooser, WithADiscontinuityPage5dTakesTheNumber) {
    ChooserFixture f(2, 0, true);
    f.load({"mdiSEITE1", "mdiSEITE3", "mdiSEITE4", "mdiSEITE5d", "mdiSEITE6", "mdiSEITE7"});
    FakeList liKZ;
    auto core = f.chooser();
    core.Form_Load(liKZ);
    liKZ.ListIndex(1);
    EXPECT_TRUE(core.cmdOK_Click(liKZ));
    // mdiSEITE5d takes the place of mdiSEITE5 and has two pictures; both are redrawn with the new
    // number before mdiSEITE6 has its turn.
    const std::vector<std::string> expected = {"BILD31 NST 2",  "BILD41 NST 2", "BILD51d NST 2",
                                               "BILD52d NST 2", "BILD61 NST 2", "BILD71 NST 2"};
    EXPECT_EQ(f.log->calls, expected);
    EXPECT_EQ(f.pages.pages.find("mdiSEITE5"), nullptr);
}

TEST(SubstructureChooser, NeverLoadsAPage) {
    ChooserFixture f(3, 0);
    f.load({"mdiSEITE3", "mdiSEITE4", "mdiSEITE6"});
    // Taken after the three pages are loaded, so that any rise comes from the chooser. Pages that
    // are not loaded are passed over without a message.
    const auto loadsBefore = f.pages.host.loads;
    FakeList liKZ;
    auto core = f.chooser();
    core.Form_Load(liKZ);
    liKZ.ListIndex(2);
    EXPECT_TRUE(core.cmdOK_Click(liKZ));
    EXPECT_EQ(f.pages.host.loads, loadsBefore);
    const std::vector<std::string> expected = {"BILD31 NST 3", "BILD41 NST 3", "BILD61 NST 3"};
    EXPECT_EQ(f.log->calls, expected);
}

TEST(SubstructureChooser, AStoredChoiceOutsideTheListShowsTheBox) {
    struct Case {
        platform::MsgResult answer;
        int selected;
    };
    for (const Case c : {Case{platform::MsgResult::Ok, 0}, Case{platform::MsgResult::Cancel, -1}}) {
        // Three entries have the indexes 0 to 2, so the stored 5 fits none. Answering Ok falls
        // back to the first entry, Cancel leaves nothing selected (-1).
        ChooserFixture f(3, 5);
        f.load(kChain);
        // Has to be scripted ahead of Form_Load, which is where the box appears.
        f.pages.run.dialogs.expectMessage("380\n", c.answer);
        FakeList liKZ;
        auto core = f.chooser();
        core.Form_Load(liKZ);
        ASSERT_EQ(f.pages.run.dialogs.shown().size(), 1u);
        EXPECT_EQ(f.pages.run.dialogs.shown()[0].title, "Kontextmenü Unterstruktur");
        EXPECT_EQ(liKZ.ListIndex(), c.selected);
        // OK with no entry selected stores nothing, hands nothing and closes.
        if (c.selected < 0) {
            EXPECT_TRUE(core.cmdOK_Click(liKZ));
            EXPECT_EQ(f.storedKZA().number(), 5);
            EXPECT_TRUE(f.log->calls.empty());
        }
    }
}

// Page context settings: Form_Click presetting the dialog core, the dialog's switches, texts, colour
// buttons and OK, and KONTEXT on the pages (colours, header and footer, the pictures redrawn).
#include "PageFixture.h"

#include "layout/frmKONTEXT.h"

#include <gtest/gtest.h>

#include <memory>

using layout::frmKONTEXT;
using layout::PageForm;

namespace {

// Records every picture routine run on the pages it is given to, with the picture's colour at that moment.
struct DrawLog : layout::PageContent {
    void draw(PageForm& page, std::size_t index, layout::PictureObject&, layout::StepRunner&) override {
        drawn.push_back(page.definition().routine(index));
        colors.push_back(page.window().pictureBackColor(index));
    }
    std::vector<std::string> drawn;
    std::vector<drawing::Color> colors;
};

// A page that fails KONTEXT outside its pictures.
struct FailingTarget : layout::PageContextTarget {
    vb::Status KONTEXT(bool, bool, std::int32_t, std::int32_t) override {
        ++calls;
        return vb::Error{91, "Objektvariable oder With-Blockvariable nicht festgelegt"};
    }
    int calls = 0;
};

// Loads one page with the log as its content. The content goes in before the load, and the load
// result is dereferenced unchecked, so the name must be that of a page that loads. The log is
// emptied afterwards, because anything recorded during the load must not count as a redraw.
struct LoadedPage {
    explicit LoadedPage(const std::string& name, int BVERF = 0) : fixture(BVERF) {
        fixture.pages.setContent(name, log);
        page = *fixture.pages.load(name);
        log->drawn.clear();
        log->colors.clear();
    }
    bool anyPageNumber() {
        for (const auto& t : fixture.pageTexts(page->Name())) {
            // With position 0, rfind can match at the very start alone, so this is a prefix test
            // that ignores the word further inside a text.
            if (t.rfind("Seite ", 0) == 0) {
                return true;
            }
        }
        return false;
    }
    PageFixture fixture;
    std::shared_ptr<DrawLog> log = std::make_shared<DrawLog>();
    PageForm* page = nullptr;
};

// Grey 240 in each of the three colour bytes: 240 + 61440 + 15728640 = 15790320, the number form
// in which the dialog's colour slots hold the page's initial colour.
constexpr std::int32_t kButtonFaceLong = 240 + 256 * 240 + 65536 * 240;

} // namespace

// The order matters because the header switch also sets the numbering switch. With tags 1 and 0
// the header ticks numbering and the second tag clears it; with 0 and 1 the header clears and
// disables it and the second tag ticks it without enabling it. Applied the other way round, both
// cases would end with the header's value in the numbering box.
TEST(PageContextDialog, ActivationFollowsTheTagsHeaderSwitchFirst) {
    struct Case {
        const char* tagBOKF;
        const char* tagBOKFS;
        bool BOKF, BOKFS, enabled;
    };
    const Case cases[] = {
        {"1", "1", true, true, true},
        {"1", "0", true, false, true},
        {"0", "0", false, false, false},
        // Header off, numbering on: the numbering box shows ticked but disabled.
        {"0", "1", false, true, false},
    };
    for (const auto& c : cases) {
        frmKONTEXT dialog(3);
        dialog.chkBOKF_Tag = c.tagBOKF;
        dialog.chkBOKFS_Tag = c.tagBOKFS;
        dialog.Form_Activate();
        EXPECT_EQ(dialog.chkBOKF(), c.BOKF) << c.tagBOKF << c.tagBOKFS;
        EXPECT_EQ(dialog.chkBOKFS(), c.BOKFS) << c.tagBOKF << c.tagBOKFS;
        EXPECT_EQ(dialog.chkBOKFSEnabled(), c.enabled) << c.tagBOKF << c.tagBOKFS;
    }
}

TEST(PageContextDialog, OnlyTheFirstActivationAfterAHandOverFollowsTheTags) {
    frmKONTEXT dialog(3);
    dialog.chkBOKF_Tag = "1";
    dialog.chkBOKFS_Tag = "1";
    dialog.Form_Activate();
    // Departs from the tag, which is still 1. The next activation must keep this choice; reading
    // the tags again would tick the box.
    dialog.chkBOKFS(false);
    dialog.Form_Activate(); // back at the front after a colour dialog
    EXPECT_TRUE(dialog.chkBOKF());
    EXPECT_FALSE(dialog.chkBOKFS());
    dialog.chkBOKF(false);
    dialog.Form_Activate();
    EXPECT_FALSE(dialog.chkBOKF());
    EXPECT_FALSE(dialog.chkBOKFSEnabled());

    // Opened again by a page: its tags count again.
    dialog.tagsHandedOver();
    // The call above arms the tags for one more activation, so the cleared header switch goes back
    // to the 1 still held in its tag.
    dialog.Form_Activate();
    EXPECT_TRUE(dialog.chkBOKF());
    EXPECT_TRUE(dialog.chkBOKFS());
    EXPECT_TRUE(dialog.chkBOKFSEnabled());
}

TEST(PageContextDialog, HeaderSwitchClearsAndDisablesOrTicksAndEnablesThePageNumberSwitch) {
    frmKONTEXT dialog(3);
    // Numbering starts off, so its tick at the end comes from the header switch: turning the
    // header on ticks numbering whatever was chosen before.
    dialog.chkBOKFS(false);
    dialog.chkBOKF(false);
    EXPECT_FALSE(dialog.chkBOKFS());
    EXPECT_FALSE(dialog.chkBOKFSEnabled());
    dialog.chkBOKF(true);
    EXPECT_TRUE(dialog.chkBOKFS());
    EXPECT_TRUE(dialog.chkBOKFSEnabled());
}

TEST(PageContextDialog, TextsInTheRunsLanguage) {
    struct Case {
        int SPRACHE;
        std::vector<std::string> texts; // caption, frame, colour buttons, switches, OK, Cancel
    };
    const Case cases[] = {
        {1,
         {"context menue of page", "page layout", "color of page", "color of pictureboxes",
          "draw head and foot line ", "draw page numbering ", "OK", "Cancel"}},
        {3,
         {"Kontextmenü Seite", "Seitenlayout", "Seitenfarbe", "Pictureboxfarben",
          "Kopf / Fußzeile darstellen", "Seitennummerierung darstellen", "OK", "Abbrechen"}},
    };
    for (const auto& c : cases) {
        const auto t = layout::PageContextTexts::of(c.SPRACHE);
        // The fields follow the order of the texts in Case, and the comparison is exact, down to
        // the blank at the end of the two English switch texts.
        const std::vector<std::string> shown = {t.caption, t.fraSKALEN, t.cmdFARBEN0, t.cmdFARBEN1,
                                                t.chkBOKF, t.chkBOKFS,  t.cmdOK,      t.cmdABBRECHEN};
        EXPECT_EQ(shown, c.texts) << c.SPRACHE;
    }
}

TEST(PageContextDialog, ChosenColourReplacesTheSlotAClosedDialogLeavesIt) {
    platform::ScriptedDialogs dialogs;
    // Here nullopt plays a dialog closed without a choice. Slot 0 therefore goes from 100 to 255
    // and slot 1 keeps 200; the empty pending and unexpected lists show that just these two
    // dialogs opened.
    dialogs.expectColor("Seitenfarbe", 255).expectColor("Pictureboxfarben", std::nullopt);
    frmKONTEXT dialog(3);
    dialog.cdlFARBEN = {100, 200};
    dialog.cmdFARBEN_Click(0, dialogs);
    dialog.cmdFARBEN_Click(1, dialogs);
    EXPECT_EQ(dialog.cdlFARBEN[0], 255);
    EXPECT_EQ(dialog.cdlFARBEN[1], 200);
    EXPECT_EQ(dialogs.pending(), 0u);
    EXPECT_TRUE(dialogs.unexpected().empty());
}

TEST(PageContextDialog, OkWithoutAnActivePageAppliesNothing) {
    platform::ScriptedDialogs dialogs;
    frmKONTEXT dialog(3);
    // Without a target, OK has to return quietly, with no error box.
    dialog.cmdOK_Click(nullptr, dialogs);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST(PageContextDialog, AFailingKontextShowsOneOkOnlyBox) {
    platform::ScriptedDialogs dialogs;
    dialogs.expectMessage("91\nObjektvariable", platform::MsgResult::Ok);
    FailingTarget target;
    frmKONTEXT dialog(3);
    dialog.cmdOK_Click(&target, dialogs);
    EXPECT_EQ(target.calls, 1);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    // The box takes the dialog's caption as its title, in the language given to the constructor,
    // here 3.
    EXPECT_EQ(dialogs.shown()[0].title, "Kontextmenü Seite");
    EXPECT_EQ(dialogs.shown()[0].buttons, platform::MsgButtons::Ok);
}

TEST(PageFormClick, PresetsTheDialogFromThePage) {
    LoadedPage p("mdiSEITE3");
    frmKONTEXT fresh(3);
    p.page->Form_Click(fresh);
    EXPECT_EQ(fresh.chkBOKF_Tag, "1");
    EXPECT_EQ(fresh.chkBOKFS_Tag, "1");
    EXPECT_EQ(fresh.cdlFARBEN[0], kButtonFaceLong);
    EXPECT_EQ(fresh.cdlFARBEN[1], kButtonFaceLong);

    // Header off with numbering on is a valid state of the page: Form_Click hands both switches
    // over as tags unchanged, and the activation then disables the numbering box.
    ASSERT_TRUE(p.page->KONTEXT(false, true, 0x0000FF, 0x00FF00));
    frmKONTEXT again(3);
    p.page->Form_Click(again);
    again.Form_Activate();
    EXPECT_EQ(again.chkBOKF_Tag, "0");
    EXPECT_EQ(again.chkBOKFS_Tag, "1");
    EXPECT_EQ(again.cdlFARBEN[0], 0x0000FF);
    EXPECT_EQ(again.cdlFARBEN[1], 0x00FF00);
    EXPECT_FALSE(again.chkBOKFSEnabled());
}

TEST(PageKontext, BothSwitchesOffClearsThePageAndRedrawsThePicturesInTheNewColours) {
    LoadedPage p("mdiSEITE3");
    ASSERT_FALSE(p.fixture.pageTexts("mdiSEITE3").empty());
    frmKONTEXT dialog(3);
    p.page->Form_Click(dialog);
    // Has to come before the switch is changed, since the first activation copies the tags into
    // the boxes and would undo it. Clearing the header below also clears numbering, which is why
    // one call turns both off.
    dialog.Form_Activate();
    dialog.chkBOKF(false);
    dialog.cdlFARBEN = {drawing::Color::rgb(255, 255, 255).toLong(), drawing::Color::rgb(0, 0, 128).toLong()};
    dialog.cmdOK_Click(p.page, p.fixture.host.dialogs());

    EXPECT_TRUE(p.fixture.pageTexts("mdiSEITE3").empty());
    EXPECT_FALSE(p.page->BOKF());
    EXPECT_FALSE(p.page->BOKFS());
    EXPECT_EQ(p.page->pageColor(), drawing::Color::rgb(255, 255, 255));
    EXPECT_EQ(p.log->drawn, std::vector<std::string>{"BILD31"});
    // The colour was recorded as the routine ran, so this proves that KONTEXT sets the new picture
    // colour before it redraws.
    EXPECT_EQ(p.log->colors, std::vector<drawing::Color>{drawing::Color::rgb(0, 0, 128)});

    // A later print has no header and footer either, on the sheet or on the screen afterwards.
    p.page->DRUCKEN();
    ASSERT_EQ(p.fixture.host.printJobs.printed().size(), 1u);
    EXPECT_TRUE(p.fixture.host.printJobs.printed()[0]->sheet->ops("text").empty());
    EXPECT_TRUE(p.fixture.pageTexts("mdiSEITE3").empty());
}

TEST(PageKontext, HeaderWithoutPageNumbering) {
    LoadedPage p("mdiSEITE4");
    ASSERT_TRUE(p.anyPageNumber());
    ASSERT_TRUE(p.page->KONTEXT(true, false, kButtonFaceLong, kButtonFaceLong));
    // With numbering off the other texts must remain; the second KONTEXT brings the sheet number
    // back without a reload.
    EXPECT_FALSE(p.fixture.pageTexts("mdiSEITE4").empty());
    EXPECT_FALSE(p.anyPageNumber());
    ASSERT_TRUE(p.page->KONTEXT(true, true, kButtonFaceLong, kButtonFaceLong));
    EXPECT_TRUE(p.anyPageNumber());
}

TEST(PageKontext, OkWithoutColourChoiceGivesEveryPictureTheFirstOnesColour) {
    LoadedPage p("mdiSEITE7");
    auto& window = p.fixture.host.window("mdiSEITE7");
    window.setPictureBackColor(0, drawing::Color::rgb(10, 20, 30));
    // Differs from picture 0 on purpose. Form_Click fills slot 1 from the first picture and OK
    // gives that colour to all five, so this red becomes 10, 20, 30 although no colour was chosen.
    window.setPictureBackColor(2, drawing::Color::rgb(200, 0, 0));
    frmKONTEXT dialog(3);
    p.page->Form_Click(dialog);
    dialog.Form_Activate();
    dialog.cmdOK_Click(p.page, p.fixture.host.dialogs());
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(window.pictureBackColor(i), drawing::Color::rgb(10, 20, 30)) << i;
    }
    EXPECT_EQ(p.page->pageColor(), layout::kButtonFace);
    EXPECT_EQ(p.log->drawn.size(), 5u);
}

// Page 1 ties its redraw to BVERF, with two pictures for 0 and none for 1, while page 3 redraws
// BILD31 with BVERF 1 as well.
TEST(PageKontext, RedrawsThePicturesOfItsMemberTable) {
    struct Case {
        const char* page;
        int BVERF;
        std::vector<std::string> drawn;
    };
    const Case cases[] = {
        {"mdiSEITE7", 0, {"BILD71", "BILD72", "BILD73", "BILD74", "BILD75"}},
        {"mdiSEITE9", 2, {"BILD91", "BILD92", "BILD93"}},
        {"mdiSEITE5d", 0, {"BILD51d", "BILD52d"}},
        {"mdiSEITE1", 1, {}},
        {"mdiSEITE1", 0, {"BILD11", "BILD12"}},
        // Pages 2 to 7 redraw whatever BVERF is.
        {"mdiSEITE3", 1, {"BILD31"}},
        {"mdiESEITE1", 0, {"BILD110", "BILD120"}},
    };
    for (const auto& c : cases) {
        LoadedPage p(c.page, c.BVERF);
        // Taken after the load, so that only events processed by KONTEXT count. Page 9 yields 3
        // for its three pictures; mdiSEITE1 with BVERF 1 redraws nothing and still yields 1.
        const int eventsBefore = p.fixture.host.events;
        ASSERT_TRUE(p.page->KONTEXT(true, true, kButtonFaceLong, kButtonFaceLong));
        EXPECT_EQ(p.log->drawn, c.drawn) << c.page << " BVERF " << c.BVERF;
        // Pending events: after each picture on page 9, else once after the last (page 1 also without).
        const int events = std::string(c.page) == "mdiSEITE9" ? 3 : 1;
        EXPECT_EQ(p.fixture.host.events - eventsBefore, events) << c.page;
    }
}

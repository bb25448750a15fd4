/*
 * Maps a key press on a page to a page change or a shell command. For paging, one of two lookup
 * tables turns the page's name into a target, and one routine then hides the page and brings the
 * target up, either from the pages already loaded or through the registry's load. The tables read
 * DK and BVERF at the key press, so the route follows the page's data at that moment. The object
 * keeps only references to the registry and the host, which must outlive it.
 */
#include "layout/PageKeyboard.h"

#include "layout/PageForm.h"
#include "layout/PageHost.h"
#include "layout/PageRegistry.h"
#include "platform/ProgressSink.h"

namespace layout {

namespace {

constexpr const char* kInputDrawingPage = "mdiESEITE1";
constexpr const char* kFirstResultPage = "mdiSEITE1";

} // namespace

// A name without a successor gives a target of Kind::None, which turn passes over. With BVERF 1,
// page 7 leads to page 8, but page 8 leads nowhere since it asks for exactly 2. The result page
// order is also held in pageDown and PageRegistry::nextPage, so a change to it has to be made in
// all three.
PageKeyboard::Target PageKeyboard::pageUp(const PageForm& page) {
    const std::string& n = page.Name();
    const auto direct = [](std::string name) { return Target{Target::Kind::Direct, std::move(name)}; };
    // Loaded, not Direct: result page 1 is shown from here only when it is already loaded, and
    // this key starts no load of it.
    if (n == "mdiESEITE1")
        return {Target::Kind::Loaded, "mdiSEITE1"};
    if (n == "mdiSEITE1")
        return direct(page.DK() ? "mdiSEITE3" : "mdiSEITE2");
    if (n == "mdiSEITE2")
        return direct("mdiSEITE3");
    if (n == "mdiSEITE3")
        return direct("mdiSEITE4");
    if (n == "mdiSEITE4")
        return direct(page.DK() ? "mdiSEITE5d" : "mdiSEITE5");
    if (n == "mdiSEITE5" || n == "mdiSEITE5d")
        return direct("mdiSEITE6");
    if (n == "mdiSEITE6")
        return direct("mdiSEITE7");
    if (n == "mdiSEITE7" && page.BVERF() > 0)
        return direct("mdiSEITE8");
    if (n == "mdiSEITE8" && page.BVERF() == 2)
        return direct("mdiSEITE9");
    return {};
}

// The way back needs DK where the route forks: with DK, page 3 goes back to 1 because 2 was left
// out, and page 6 goes back to 5d. BVERF is not asked, as pages 8 and 9 have just one predecessor
// each.
PageKeyboard::Target PageKeyboard::pageDown(const PageForm& page) {
    const std::string& n = page.Name();
    const auto direct = [](std::string name) { return Target{Target::Kind::Direct, std::move(name)}; };
    if (n == "mdiSEITE1")
        return {Target::Kind::Loaded, "mdiESEITE1"};
    if (n == "mdiSEITE2")
        return direct("mdiSEITE1");
    if (n == "mdiSEITE3")
        return direct(page.DK() ? "mdiSEITE1" : "mdiSEITE2");
    if (n == "mdiSEITE4")
        return direct("mdiSEITE3");
    if (n == "mdiSEITE5" || n == "mdiSEITE5d")
        return direct("mdiSEITE4");
    if (n == "mdiSEITE6")
        return direct(page.DK() ? "mdiSEITE5d" : "mdiSEITE5");
    if (n == "mdiSEITE7")
        return direct("mdiSEITE6");
    if (n == "mdiSEITE8")
        return direct("mdiSEITE7");
    if (n == "mdiSEITE9")
        return direct("mdiSEITE8");
    return {};
}

vb::Status PageKeyboard::turn(PageForm& page, const Target& target) {
    const auto step = [&page](PageForm& to) {
        page.window().hide();
        to.window().maximise();
        to.window().show();
    };
    if (target.kind == Target::Kind::Loaded) {
        bool found = false;
        // The page is hidden inside step, so it stays on screen when no loaded page has the
        // target's name.
        for (PageForm* loaded : m_pages.loaded()) {
            if (loaded->Name() == target.name) {
                step(*loaded);
                found = true;
            }
        }
        // The input drawing page is sheet 1 of the result pages' report: where no command has loaded it (a
        // calculation loads the result pages only), PageDown on result page 1 loads it, as the page chooser
        // does, and shows it.
        if (!found && target.name == kInputDrawingPage && page.Name() == kFirstResultPage) {
            page.window().hide();
            if (auto s = m_pages.loadInputDrawingPage(); !s) {
                return s;
            }
            // Its load moved the start screen's hidden bar: back to where the commands leave it.
            m_host.progress().setValue(0);
            // The load above reports only a status, so the form is fetched by name.
            if (PageForm* drawing = m_pages.find(target.name)) {
                drawing->window().maximise();
                drawing->window().show();
            }
        }
    } else if (target.kind == Target::Kind::Direct) {
        page.window().hide();
        // A page that is already loaded comes back as it is, so paging back and forth does not run
        // its Form_Load again.
        auto to = m_pages.load(target.name);
        if (!to) {
            return to.error();
        }
        (*to)->window().maximise();
        (*to)->window().show();
    }
    return {};
}

vb::Status PageKeyboard::Form_KeyDown(PageForm& page, std::int16_t KeyCode, std::int16_t Shift) {
    // Shift is a set of bits: 3 (Shift and Ctrl) still counts as Ctrl, and 6 sets both alt and
    // ctrl. Paging and Esc ignore the modifiers. Letters are compared in upper case because their
    // virtual key codes equal the upper-case characters.
    const bool alt = (Shift & kAltMask) > 0;
    const bool ctrl = (Shift & kCtrlMask) > 0;
    if (KeyCode == kKeyPageUp) {
        if (auto s = turn(page, pageUp(page)); !s) {
            return s;
        }
    } else if (KeyCode == kKeyPageDown) {
        if (auto s = turn(page, pageDown(page)); !s) {
            return s;
        }
    }
    if (KeyCode == kKeyEscape) {
        m_host.stbMAIN_PanelClick(15);
    }
    if (alt && KeyCode == 'Q') {
        m_host.mnuBEENDEN_Click();
    }
    if (ctrl) {
        switch (KeyCode) {
        case 'A':
            m_host.stbMAIN_PanelClick(14);
            break;
        case 'C':
            m_host.stbMAIN_PanelClick(12);
            break;
        case 'P':
            m_host.stbMAIN_PanelClick(11);
            break;
        case 'S':
            m_host.stbMAIN_PanelClick(10);
            break;
        case 'W':
            m_host.stbMAIN_PanelClick(13);
            break;
        default:
            break;
        }
    }
    return {};
}

} // namespace layout

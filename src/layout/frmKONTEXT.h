#pragma once

#include "layout/PageContextTarget.h"

#include <array>
#include <cstdint>
#include <string>

namespace platform {
class Dialogs;
}

namespace layout {

// The texts of the page context dialog: German, or English when the run's language is 1 ("OK" in both).
struct PageContextTexts {
    std::string caption;
    std::string fraSKALEN;
    std::string cmdFARBEN0; // also the title of colour dialog 0
    std::string cmdFARBEN1; // also the title of colour dialog 1
    std::string chkBOKF;
    std::string chkBOKFS;
    std::string cmdOK;
    std::string cmdABBRECHEN;

    static PageContextTexts of(int SPRACHE);
};

// The Qt-free core of the page context dialog "Kontextmenü Seite": the handed-over tags and colours, the two
// switches with their click rule, the colour buttons and OK. The Qt form shows its state and forwards the
// user's actions; a new object is the dialog in its design state (both switches ticked and enabled).
class frmKONTEXT {
public:
    static constexpr const char* kTitle = "Kontextmenü Seite";

    explicit frmKONTEXT(int SPRACHE) : m_texts(PageContextTexts::of(SPRACHE)) {}

    const PageContextTexts& texts() const { return m_texts; }

    // Handed over by the opening page: the switches as "1" / "0", the two colours as Long RGB values.
    std::string chkBOKF_Tag;
    std::string chkBOKFS_Tag;
    std::array<std::int32_t, 2> cdlFARBEN{};

    bool chkBOKF() const { return m_BOKF; }
    bool chkBOKFS() const { return m_BOKFS; }
    bool chkBOKFSEnabled() const { return m_BOKFSEnabled; }

    // The opening page has handed over its tags: the next activation shows them.
    void tagsHandedOver() { m_tagsPending = true; }
    // Activation: the first one after the tags were handed over sets the header switch from its tag (its
    // click rule runs when it changes), then the page-number switch from its tag. Any later activation (the
    // dialog coming back to the front after a colour dialog) keeps the switches as the user set them.
    void Form_Activate();
    // The header switch set by the user or by the activation: clearing it clears and disables the
    // page-number switch, ticking it ticks and enables it. Nothing happens when the value stays.
    void chkBOKF(bool ticked);
    void chkBOKFS(bool ticked) { m_BOKFS = ticked; }
    // Colour button `index`: the colour dialog opens on the slot's colour; a chosen colour replaces it, a
    // dialog closed without a choice leaves it.
    void cmdFARBEN_Click(std::size_t index, platform::Dialogs& dialogs);
    // OK: KONTEXT on the active page with the two switches (a disabled ticked box counts as ticked) and the
    // two colours. Without an active page nothing is applied. A failure shows the standard error box under
    // kTitle with OK only. The dialog closes afterwards in every case.
    void cmdOK_Click(PageContextTarget* activePage, platform::Dialogs& dialogs) const;

private:
    PageContextTexts m_texts;
    bool m_BOKF = true;
    bool m_BOKFS = true;
    bool m_BOKFSEnabled = true;
    bool m_tagsPending = true;
};

} // namespace layout

#include "layout/frmKONTEXT.h"

#include "platform/Dialogs.h"
#include "platform/Language.h"
#include "vb/VbError.h"

namespace layout {

PageContextTexts PageContextTexts::of(int SPRACHE) {
    if (platform::isEnglish(SPRACHE)) {
        return {"context menue of page",
                "page layout",
                "color of page",
                "color of pictureboxes",
                "draw head and foot line ",
                "draw page numbering ",
                "OK",
                "Cancel"};
    }
    return {"Kontextmenü Seite",
            "Seitenlayout",
            "Seitenfarbe",
            "Pictureboxfarben",
            "Kopf / Fußzeile darstellen",
            "Seitennummerierung darstellen",
            "OK",
            "Abbrechen"};
}

void frmKONTEXT::Form_Activate() {
    if (!m_tagsPending) {
        return;
    }
    m_tagsPending = false;
    chkBOKF(chkBOKF_Tag == "1");
    chkBOKFS(chkBOKFS_Tag == "1");
}

void frmKONTEXT::chkBOKF(bool ticked) {
    if (ticked == m_BOKF) {
        return;
    }
    m_BOKF = ticked;
    m_BOKFS = ticked;
    m_BOKFSEnabled = ticked;
}

void frmKONTEXT::cmdFARBEN_Click(std::size_t index, platform::Dialogs& dialogs) {
    const std::string& title = index == 0 ? m_texts.cmdFARBEN0 : m_texts.cmdFARBEN1;
    if (auto chosen = dialogs.chooseColor(title, cdlFARBEN.at(index))) {
        cdlFARBEN.at(index) = *chosen;
    }
}

void frmKONTEXT::cmdOK_Click(PageContextTarget* activePage, platform::Dialogs& dialogs) const {
    // The dialog is modeless: the input window, the start screen or no window at all may be active now.
    if (activePage == nullptr) {
        return;
    }
    const vb::Status status = activePage->KONTEXT(m_BOKF, m_BOKFS, cdlFARBEN[0], cdlFARBEN[1]);
    if (!status.ok()) {
        dialogs.messageBox(vb::errorBoxText(status.error()), platform::MsgButtons::Ok,
                           platform::MsgIcon::Exclamation, kTitle);
    }
}

} // namespace layout

// The shell's dialogs in both languages at the program's fonts: no label, option, button or frame caption
// cut. Saves each dialog as a picture when VELK_SCREENSHOT_DIR is set.
#include "runctx/RunFixture.h"
#include "shell/frmANZEIGEN.h"
#include "shell/frmAUSWAHL.h"
#include "shell/frmEXPIMP.h"
#include "shell/frmINFO.h"
#include "shell/mdiAUTOSTART.h"
#include "support/qt/CutCaptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ShellCaptionsTest : public RunFixture {
protected:
    void checkAll(const char* language) {
        systemInfo.language = language;
        auto& w = start();
        const std::string suffix = std::string("-") + language;
        std::vector<shell::frmANZEIGEN::Page> pages;
        for (const char* name : {"mdiSEITE1", "mdiSEITE2", "mdiSEITE3"}) {
            pages.push_back({standInPage(QString::fromLatin1(name)), static_cast<int>(pages.size()) + 2});
        }
        {
            shell::frmANZEIGEN chooser(pages, 4, 0, w.run().SPRACHE(), &w);
            expectWholeCaptions(chooser, "frmANZEIGEN" + suffix);
        }
        for (const char* mode : {"A", "O", "L"}) {
            w.Tag(mode);
            shell::frmAUSWAHL selection(w);
            expectWholeCaptions(selection, std::string("frmAUSWAHL-") + mode + suffix);
        }
        {
            shell::frmEXPIMP exchange(w);
            expectWholeCaptions(exchange, "frmEXPIMP" + suffix);
        }
        {
            shell::frmINFO about(&w);
            about.Form_Load(w.run().SPRACHE(), qobject_cast<const shell::mdiAUTOSTART*>(w.startScreen()),
                            dialogs);
            expectWholeCaptions(about, "frmINFO" + suffix);
        }
    }
};

} // namespace

TEST_F(ShellCaptionsTest, EveryShellDialogShowsItsCaptionsWholeInGerman) {
    checkAll("de");
}

TEST_F(ShellCaptionsTest, EveryShellDialogShowsItsCaptionsWholeInEnglish) {
    checkAll("en");
}

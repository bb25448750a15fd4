// The input window in both languages at the program's fonts: no label, option, check box, button or frame
// caption cut, on any of its tabs. Saves each tab as a picture when VELK_SCREENSHOT_DIR is set.
#include "input/mdiEINGABE.h"
#include "support/TestRun.h"
#include "support/qt/CutCaptions.h"

#include <gtest/gtest.h>

#include <string>

TEST(InputCaptions, EveryTabOfTheInputWindowShowsItsCaptionsWholeInBothLanguages) {
    for (const int sprache : {3, 1}) {
        TestRun run;
        input::mdiEINGABE window(sprache, run.context);
        expectWholeCaptions(window, std::string("mdiEINGABE-") + (sprache == 1 ? "en" : "de"));
    }
}

// The pages' dialogs in both languages at the program's fonts: no label, option, check box, button or frame
// caption cut. Saves each dialog as a picture when VELK_SCREENSHOT_DIR is set.
#include "layout/PageRegistry.h"
#include "pages/QtForcePolygonSettings.h"
#include "pages/QtInfluenceChartSettings.h"
#include "pages/QtPageContextDialog.h"
#include "pages/QtSlipLineFieldSettings.h"
#include "pages/QtSubstructureChooser.h"
#include "runctx/RunFixture.h"
#include "support/qt/CutCaptions.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class DialogCaptionsTest : public RunFixture {
protected:
    // Every dialog of the pages over a calculated demo wall, in the run's language `language`.
    void checkAll(const char* language) {
        systemInfo.language = language;
        auto& w = start();
        ASSERT_TRUE(calculateDemoDataSet(1));
        ASSERT_TRUE(w.pages()->loadResultChain());
        const std::string suffix = std::string("-") + language;
        {
            pages::QtSlipLineFieldSettings d(w);
            expectWholeCaptions(d, "frmKONTEXT11" + suffix);
        }
        {
            pages::QtForcePolygonSettings d(w);
            expectWholeCaptions(d, "frmKONTEXT21" + suffix);
        }
        {
            pages::QtInfluenceChartSettings d(w);
            expectWholeCaptions(d, "frmKONTEXT93" + suffix);
        }
        {
            pages::QtSubstructureChooser d(w);
            expectWholeCaptions(d, "frmKONTEXT3bis71" + suffix);
        }
        // It deletes itself when it closes.
        auto* context = new pages::QtPageContextDialog(w.run().SPRACHE(), dialogs, [] { return nullptr; });
        expectWholeCaptions(*context, "frmKONTEXT" + suffix);
        QApplication::processEvents();
    }
};

} // namespace

TEST_F(DialogCaptionsTest, EveryPageDialogShowsItsCaptionsWholeInGerman) {
    checkAll("de");
}

TEST_F(DialogCaptionsTest, EveryPageDialogShowsItsCaptionsWholeInEnglish) {
    checkAll("en");
}

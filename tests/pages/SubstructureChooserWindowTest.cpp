// The substructure chooser and the settings-dialog frame as forms (offscreen), with the scripted dialogs.
#include "runctx/RunFixture.h"

#include "data/clsDATEN.h"
#include "layout/PageRegistry.h"
#include "layout/PictureSettingsDialog.h"
#include "pages/PictureSettingsForm.h"
#include "pages/QtPageWindow.h"
#include "pages/QtSubstructureChooser.h"
#include "qtplatform/QtTextControl.h"
#include "support/qt/Screenshot.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class SubstructureChooserWindowTest : public RunFixture {
protected:
    // A started run whose data set has three substructures, with result pages 3 to 7 loaded.
    void startWithTablePages() {
        auto& w = start();
        addDataSetWithoutResults();
        auto db = w.run().cnnX();
        for (int kz = 0; kz < 3; ++kz) {
            EXPECT_TRUE(db->execute("INSERT INTO E5 (ID, KZ) VALUES (3, ?)", {data::Value(kz)}));
        }
        for (const char* page : {"mdiSEITE3", "mdiSEITE4", "mdiSEITE5", "mdiSEITE6", "mdiSEITE7"}) {
            EXPECT_TRUE(w.pages()->load(page)) << page;
        }
    }
    std::int16_t storedKZA() {
        data::clsDATEN a1(window->run().context());
        a1.ETABELLE("A1");
        std::int16_t kza = -99;
        EXPECT_TRUE(a1.DTVI("KZA", kza));
        return kza;
    }
    std::vector<std::int16_t> shownNumbers() {
        std::vector<std::int16_t> out;
        for (const char* page : {"mdiSEITE3", "mdiSEITE4", "mdiSEITE5", "mdiSEITE6", "mdiSEITE7"}) {
            out.push_back(window->pages()->find(page)->NST());
        }
        return out;
    }
};

// The settings-dialog frame with a core of one margin box.
struct OneMarginCore : layout::PictureSettingsDialog {
    using PictureSettingsDialog::PictureSettingsDialog;
    void load(layout::StepRunner&) override {
        ++loads;
        box->Text(numberText(12.5));
    }
    void store(layout::StepRunner&) override {
        cursorDuringOk = QApplication::overrideCursor() != nullptr;
        ++oks;
    }
    data::TextControl* box = nullptr;
    int loads = 0;
    int oks = 0;
    bool cursorDuringOk = false;
};

} // namespace

TEST_F(SubstructureChooserWindowTest, OkStoresTheChoiceAndHandsItToThePages) {
    startWithTablePages();
    pages::QtSubstructureChooser chooser(*window);
    EXPECT_EQ(chooser.parentWidget(), window->dialogOwner());
    EXPECT_TRUE(chooser.isModal());
    ASSERT_EQ(chooser.liKZ()->count(), 3);
    EXPECT_EQ(chooser.liKZ()->item(2)->text(), QStringLiteral("3"));
    EXPECT_EQ(chooser.liKZ()->currentRow(), 0);
    chooser.show();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(chooser.pos(), QPoint(qRound(0.1 * screen.width()), qRound(0.1 * screen.height())));
    chooser.liKZ()->setCurrentRow(1);
    saveScreenshot(chooser, "frmKONTEXT3bis71-second-chosen");
    chooser.cmdOK()->click();
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
    EXPECT_EQ(storedKZA(), 1);
    EXPECT_EQ(shownNumbers(), (std::vector<std::int16_t>{2, 2, 2, 2, 2}));

    // The next opening selects the previous choice; Cancel changes nothing.
    pages::QtSubstructureChooser again(*window);
    EXPECT_EQ(again.liKZ()->currentRow(), 1);
    again.show();
    again.liKZ()->setCurrentRow(2);
    again.cmdABBRECHEN()->click();
    EXPECT_EQ(again.result(), QDialog::Rejected);
    EXPECT_EQ(storedKZA(), 1);
    EXPECT_EQ(shownNumbers(), (std::vector<std::int16_t>{2, 2, 2, 2, 2}));
}

TEST_F(SubstructureChooserWindowTest, TheRightPressOnATablePictureOpensTheChooserModally) {
    startWithTablePages();
    auto& page = dynamic_cast<pages::QtPageWindow&>(window->pages()->find("mdiSEITE4")->window());
    page.show();
    QApplication::processEvents();
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto* chooser = qobject_cast<pages::QtSubstructureChooser*>(QApplication::activeModalWidget());
        opened = chooser != nullptr && chooser->parentWidget() == window->dialogOwner();
        if (chooser != nullptr) {
            chooser->cmdABBRECHEN()->click();
        }
    });
    QTest::mouseClick(page.pictureBox(0), Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_TRUE(opened);
    EXPECT_EQ(storedKZA(), 0);
}

TEST_F(SubstructureChooserWindowTest, TheSettingsFrameLoadsAtShowingAndRestoresThePointerAfterOk) {
    start();
    pages::PictureSettingsForm form(
        window->dialogOwner(), QStringLiteral("Kontextmenü Krafteck"),
        {QStringLiteral("Maßstäbe"), QStringLiteral("Bild"), QStringLiteral("Elemente")}, 109.0, 98.9);
    OneMarginCore core(window->run().dialogs(), "Kontextmenü Krafteck", window->run().DEZIMALPUNKT());
    std::vector<pages::PictureSettingsForm::MarginRow> rows;
    const char* captions[] = {"links", "rechts", "oben", "unten"};
    for (int i = 0; i < 4; ++i) {
        const double top = 11.6 + 6.4 * i;
        rows.push_back(form.addMarginRow(form.fraREITER(1), i, QString::fromUtf8(captions[i]),
                                         QStringLiteral("[mm]"), {18.5, top + 1.6, 9.0, 4.0},
                                         {27.5, top, 17.6, 5.8}, {46.6, top + 1.6, 7.4, 4.0}));
    }
    qtplatform::QtTextControl box(*rows[0].box);
    core.box = &box;
    form.setCore(&core);
    EXPECT_EQ(rows[0].label->toolTip(), QStringLiteral("Rand links"));
    EXPECT_EQ(rows[3].label->toolTip(), QStringLiteral("Rand unten"));
    EXPECT_TRUE(form.cmdOK()->isDefault());
    form.SSTab()->setCurrentIndex(2);

    form.show();
    QApplication::processEvents();
    EXPECT_EQ(form.SSTab()->currentIndex(), 0);
    EXPECT_EQ(core.loads, 1);
    EXPECT_EQ(rows[0].box->text(), QStringLiteral("12,5"));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(form.pos(), QPoint(qRound(0.2 * screen.width()), qRound(0.1 * screen.height())));
    form.SSTab()->setCurrentIndex(1);
    saveScreenshot(form, "picture-settings-frame-margins");

    form.cmdOK()->click();
    EXPECT_EQ(core.oks, 1);
    EXPECT_TRUE(core.cursorDuringOk);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(core.loads, 2);
}

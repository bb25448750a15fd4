// The about box: the developers text, the captions in both languages, the labels read from the start
// screen, Enter, and a load that fails.
#include "platform/ProductInfo.h"
#include "runctx/RunFixture.h"
#include "shell/frmINFO.h"
#include "shell/mdiAUTOSTART.h"
#include "support/qt/Screenshot.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

using platform::MsgButtons;
using platform::MsgResult;

TEST(AboutBoxDevelopers, LongTextIsCutAfterTheFirstCommaAtOrAfterCharacter50) {
    const QString fifty(50, QLatin1Char('a'));
    QString commaAt55 = QString(60, QLatin1Char('b'));
    commaAt55[54] = QLatin1Char(',');
    // A comma at character 30 lies before the limit and no other follows, so these 60 characters
    // stay whole although they are longer than 50.
    QString commaAt30 = QString(60, QLatin1Char('c'));
    commaAt30[29] = QLatin1Char(',');
    // Index 49 is character 50, so this case pins the limit as inclusive: the first 50 characters,
    // comma included, stay and the remaining 10 give way to " ...".
    QString commaAt50 = QString(60, QLatin1Char('d'));
    commaAt50[49] = QLatin1Char(',');
    const struct {
        QString developers;
        QString shown;
    } cases[] = {
        {fifty, fifty},
        {commaAt55, commaAt55.left(55) + QStringLiteral(" ...")},
        {commaAt30, commaAt30},
        {commaAt50, commaAt50.left(50) + QStringLiteral(" ...")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shell::frmINFO::developersText(c.developers), c.shown) << c.developers.toStdString();
    }
}

namespace {

struct AboutCase {
    const char* language;
    const char* caption;
    const char* button;
    const char* developersPrefix;
};

// Runs `check` on the modal about box once it is up, then closes it with Enter.
void whileModal(const std::function<void(shell::frmINFO&)>& check) {
    // The zero timer fires once an event loop runs, here that of the modal box, so this must be
    // called before the box opens. The function is captured by copy because the caller's temporary
    // is gone when the timer fires.
    QTimer::singleShot(0, [check] {
        auto* box = qobject_cast<shell::frmINFO*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        check(*box);
        QTest::keyClick(box, Qt::Key_Return);
    });
}

} // namespace

class AboutBoxTest : public RunFixture, public ::testing::WithParamInterface<AboutCase> {};

TEST_P(AboutBoxTest, ShowsTheStartScreensLabelsInTheRunsLanguageAndEnterClosesIt) {
    systemInfo.language = GetParam().language;
    auto& w = start();
    const auto* screen = qobject_cast<shell::mdiAUTOSTART*>(w.startScreen());
    ASSERT_NE(screen, nullptr);
    // A failed ASSERT in the timer's callback leaves only the callback, so this flag tells the
    // test itself that the checks ran to their end.
    bool checked = false;
    whileModal([&](shell::frmINFO& box) {
        EXPECT_EQ(box.windowTitle(), GetParam().caption);
        EXPECT_EQ(box.cmdSCHLIESSEN->text(), GetParam().button);
        EXPECT_TRUE(box.cmdSCHLIESSEN->isDefault());
        EXPECT_EQ(box.parentWidget(), &w);
        // Labels 0 and 3 read the same in both languages; 1, 2 and 4 are compared with the start
        // screen's own labels, so their texts need no copy per language here.
        EXPECT_EQ(box.lblINFO[0]->text(), "Telmaroc");
        EXPECT_EQ(box.lblINFO[1]->text(), screen->lblTITEL->text());
        EXPECT_EQ(box.lblINFO[2]->text(), screen->lblUNTERTITEL->text());
        EXPECT_EQ(box.lblINFO[3]->text(), "(VELK.exe)");
        EXPECT_EQ(box.lblINFO[4]->text(), screen->lblVERSION->text());
        EXPECT_EQ(box.lblINFO[5]->text(), platform::ProductInfo::copyright);
        EXPECT_EQ(box.lblINFO[6]->text(), QString::fromLatin1(GetParam().developersPrefix) +
                                              QString::fromLatin1(platform::ProductInfo::developers));
        if (std::string(GetParam().language) == "de") {
            saveScreenshot(box, "about-box");
        }
        checked = true;
    });
    // Returns only after the box is closed, so the locals captured by reference above are still
    // alive while the checks run.
    w.mnuINFO->trigger();
    EXPECT_TRUE(checked);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, AboutBoxTest,
    ::testing::Values(AboutCase{"de", "Info zu VELK", "Schließen", "Programmentwicklung: "},
                      AboutCase{"en", "Info of VELK", "Done", "Program developed by: "}));

TEST_F(RunFixture, AFailingAboutBoxLoadShowsAnOkOnlyBoxAndKeepsTheDesignTexts) {
    dialogs.expectMessage("91\n", MsgResult::Ok);
    shell::frmINFO box;
    // The null second argument makes the load fail part-way. The box has no parent and is not
    // shown; only its labels are read afterwards.
    box.Form_Load(3, nullptr, dialogs);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, "VELK");
    EXPECT_EQ(dialogs.shown()[0].buttons, MsgButtons::Ok);
    // Filled before the failure: the contact block and the product family; after it: design texts.
    EXPECT_EQ(box.lblINFO[0]->text(), "Telmaroc");
    EXPECT_FALSE(box.lblADRESSE[0]->text().startsWith(QStringLiteral("lblADRESSE")));
    // A design text is the label's own name, so finding it here shows that the load stopped before
    // it filled label 1; label 6 was not reached either.
    EXPECT_EQ(box.lblINFO[1]->text(), "lblINFO1");
    EXPECT_EQ(box.lblINFO[6]->text(), "lblINFO6");
}

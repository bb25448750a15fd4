// The command table: every menu item and panel reaches the handler bound to its name.
#include "run/RunTexts.h"
#include "runctx/RunFixture.h"

#include <QAction>
#include <QMenu>

#include <stdexcept>

using platform::MsgResult;

TEST_F(RunFixture, EveryMenuItemTriggersTheCommandOfItsName) {
    auto& w = start();
    std::vector<std::string> run;
    std::size_t items = 0;
    for (const auto& caption : run::RunTexts::menus()) {
        const std::string name = caption.name;
        w.commands().bind(name, [&run, name] { run.push_back(name); });
    }
    for (const auto& caption : run::RunTexts::menus()) {
        QAction* action = w.menuAction(QString::fromLatin1(caption.name));
        ASSERT_NE(action, nullptr) << caption.name;
        if (action->menu() == nullptr) {
            ++items;
            action->setEnabled(true);
            action->trigger();
            ASSERT_FALSE(run.empty()) << caption.name;
            EXPECT_EQ(run.back(), caption.name);
        }
    }
    EXPECT_EQ(run.size(), items);
    EXPECT_GE(items, 20u);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(RunFixture, CommandsRunByNameAndUnboundOnesDoNothing) {
    auto& w = start();
    EXPECT_FALSE(w.commands().trigger("mnuEXPINF"));
    EXPECT_FALSE(w.commands().trigger("mnuVVORGABEN"));
    w.stbMAIN_PanelClick(11);
    // The run binds its own File commands: Save by name copies the working copy.
    ASSERT_TRUE(w.cnnX()->execute("INSERT INTO E1 (ID, KEN, AKT) VALUES (1, 'Neu', -1)").ok());
    w.GEAENDERT(true);
    EXPECT_TRUE(w.commands().trigger("mnuSPEICHERN"));
    EXPECT_FALSE(w.GEAENDERT());
    EXPECT_EQ(query(projectDatabase(), "SELECT ID FROM E1").size(), 1u);
    // An exception in a handler becomes the error box, titled with the item's caption.
    w.commands().bind("mnuHILFE", [] { throw std::runtime_error("kaputt"); });
    dialogs.expectMessage("5\nkaputt", MsgResult::Ok);
    w.mnuHILFE->trigger();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, "&Hilfe");
}

// The ? menu: items enabled by the files beside the program, help by context, documents and their failure.
#include "shell/HelpCommands.h"
#include "run/HelpContexts.h"
#include "run/RunTexts.h"
#include "runctx/RunFixture.h"
#include "shell/HelpViewer.h"
#include "support/qt/Screenshot.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

using platform::MsgButtons;
using platform::MsgResult;

namespace {

class HelpTest : public RunFixture {
protected:
    // The help as the build puts it beside the program.
    void installHelp() {
        std::filesystem::copy(std::string(VELK_SOURCE_DIR) + "/help", helpFolder(),
                              std::filesystem::copy_options::recursive);
    }
    std::string helpFolder() const { return programFolder + "/" + run::HelpContexts::kFolder; }
    std::string page(const std::string& name) const { return helpFolder() + "/" + name; }
    static void openMenu(runctx::frmMAIN& w) { Q_EMIT w.mnuFRAGEZEICHEN->aboutToShow(); }
};

} // namespace

TEST_F(HelpTest, ItemsAreEnabledByTheirFilesEachTimeTheMenuOpens) {
    auto& w = start();
    openMenu(w);
    EXPECT_FALSE(w.mnuHILFE->isEnabled());
    EXPECT_FALSE(w.mnuREADME->isEnabled());
    EXPECT_FALSE(w.mnuHINWEISE->isEnabled());
    EXPECT_TRUE(w.mnuINFO->isEnabled());

    installHelp();
    EXPECT_FALSE(w.mnuREADME->isEnabled()); // only at the next opening
    openMenu(w);
    EXPECT_TRUE(w.mnuHILFE->isEnabled());
    EXPECT_TRUE(w.mnuREADME->isEnabled());
    EXPECT_TRUE(w.mnuHINWEISE->isEnabled());

    std::filesystem::remove(page("VELK-Hinweise.html"));
    std::filesystem::rename(page("VELK-ReadMe.html"), page("velk-readme.HTML"));
    openMenu(w);
    EXPECT_TRUE(w.mnuREADME->isEnabled());
    EXPECT_FALSE(w.mnuHINWEISE->isEnabled());
}

TEST_F(HelpTest, HelpOpensThePageOfTheFocusedFieldElseOfTheActiveWindow) {
    installHelp();
    auto& w = start();
    // Only the start screen.
    w.mnuHILFE->trigger();
    ASSERT_EQ(desktop.opened.size(), 1u);
    EXPECT_EQ(desktop.opened.back(), page("1.html"));

    // A child window of tab context 51 with a field of context 53 focused.
    auto* child = new QWidget;
    child->setProperty(run::HelpContexts::kPropertyName, run::HelpContexts::kInputGeneral);
    auto* field = new QLineEdit(child);
    field->setProperty(run::HelpContexts::kPropertyName, run::HelpContexts::kInputBoundaries);
    auto* other = new QLineEdit(child);
    other->move(0, 40);
    QMdiSubWindow* childWindow = w.openChild(child);
    childWindow->show();
    w.mdiArea()->setActiveSubWindow(childWindow);
    field->setFocus();
    w.mnuHILFE->trigger();
    EXPECT_EQ(desktop.opened.back(), page("53.html"));

    // A field without a context of its own, and a context without a page: the index.
    other->setFocus();
    w.mnuHILFE->trigger();
    EXPECT_EQ(desktop.opened.back(), page("index.html"));
    field->setProperty(run::HelpContexts::kPropertyName, 99);
    field->setFocus();
    w.mnuHILFE->trigger();
    EXPECT_EQ(desktop.opened.back(), page("index.html"));
    EXPECT_EQ(dialogs.shown().size(), 0u);
}

// F1 on an open menu: the page of the highlighted item, or of the menu itself when none is; an item without a
// context of its own shows the index. The menus close first, and afterwards help takes the windows' context
// again.
TEST_F(HelpTest, F1OnAHighlightedMenuItemOpensThatItemsPage) {
    installHelp();
    auto& w = start();
    struct Case {
        const char* menu;
        const char* item; // none: no item highlighted
        const char* page;
    };
    for (const Case& c :
         {Case{"mnuDATEI", "mnuNEU", "11.html"}, Case{"mnuDATEI", "mnuSPEICHERN", "18.html"},
          Case{"mnuAUSWERTEN", nullptr, "20.html"}, Case{"mnuEXTRAS", "mnuKOMPRIMIEREN", "34.html"},
          Case{"mnuFRAGEZEICHEN", "mnuINFO", "44.html"}, Case{"mnuFRAGEZEICHEN", "mnuHILFE", "index.html"}}) {
        SCOPED_TRACE(std::string(c.menu) + " " + (c.item != nullptr ? c.item : "-"));
        QMenu* menu = w.menuAction(c.menu)->menu();
        menu->popup(w.mapToGlobal(QPoint(10, 10)));
        if (c.item != nullptr) {
            menu->setActiveAction(w.menuAction(c.item));
        }
        const auto before = desktop.opened.size();
        QTest::keyClick(menu, Qt::Key_F1);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        QCoreApplication::processEvents();
        ASSERT_EQ(desktop.opened.size(), before + 1);
        EXPECT_EQ(desktop.opened.back(), page(c.page));
    }
    w.mnuHILFE->trigger();
    EXPECT_EQ(desktop.opened.back(), page("1.html")); // the start screen's, as before
    EXPECT_EQ(dialogs.shown().size(), 0u);
}

// Every context the program carries (the menu items', the start screen's, the input tabs', the output pages')
// and every topic the pages link to has its page in German and in English.
TEST_F(HelpTest, EveryContextHasAPageInBothLanguages) {
    using run::HelpContexts;
    std::set<int> contexts = {HelpContexts::kStartScreen,     HelpContexts::kInputGeneral,
                              HelpContexts::kInputGeometry,   HelpContexts::kInputBoundaries,
                              HelpContexts::kInputEvaluation, HelpContexts::kNetInputs,
                              HelpContexts::kRefusals,        HelpContexts::kOutputPages};
    for (const auto& caption : run::RunTexts::menus()) {
        if (caption.helpContext != 0) {
            contexts.insert(caption.helpContext);
        }
    }
    for (const auto& page : HelpContexts::kPages) {
        contexts.insert(page.context);
    }
    for (const std::string folder : {"/help/", "/help/en/"}) {
        const std::string source = std::string(VELK_SOURCE_DIR) + folder;
        EXPECT_TRUE(exists(source + HelpContexts::kIndexPage)) << folder;
        for (const int context : contexts) {
            EXPECT_TRUE(exists(source + HelpContexts::pageName(context))) << folder << context;
        }
    }
}

// The English interface has the English pages: help is enabled by them and opens them, by the same contexts;
// the readme and the notes hold both languages and stay where they are.
TEST_F(HelpTest, TheEnglishInterfaceOpensTheEnglishPages) {
    systemInfo.language = "en";
    installHelp();
    auto& w = start();
    openMenu(w);
    EXPECT_TRUE(w.mnuHILFE->isEnabled());
    w.mnuHILFE->trigger();
    EXPECT_EQ(desktop.opened.back(), page("en/1.html"));
    shell::HelpCommands::openTopic(w, run::HelpContexts::kRefusals);
    EXPECT_EQ(desktop.opened.back(), page("en/56.html"));
    shell::HelpCommands::openTopic(w, 99);
    EXPECT_EQ(desktop.opened.back(), page("en/index.html"));
    w.mnuREADME->trigger();
    EXPECT_EQ(desktop.opened.back(), page("VELK-ReadMe.html"));

    // Without the English pages there is no help to open in English.
    std::filesystem::remove_all(page("en"));
    openMenu(w);
    EXPECT_FALSE(w.mnuHILFE->isEnabled());
    EXPECT_TRUE(w.mnuREADME->isEnabled());
    EXPECT_EQ(dialogs.shown().size(), 0u);
}

// Esc closes the program's help window: a key event as the keyboard sends it, to the page view that has the
// focus.
TEST_F(HelpTest, EscClosesTheHelpViewer) {
    installHelp();
    auto& w = start();
    w.show();
    desktop.fail = true;
    w.mnuHILFE->trigger();
    QPointer<shell::HelpViewer> viewer = w.findChild<shell::HelpViewer*>();
    ASSERT_TRUE(viewer);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer));
    viewer->activateWindow();
    viewer->browser()->setFocus();
    QTest::keyClick(viewer->browser(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(viewer) << "closed and gone";
    EXPECT_TRUE(w.isVisible());
}

TEST_F(HelpTest, DocumentsOpenAsTheyAreAndAFailureShowsTheItemsErrorBox) {
    installHelp();
    auto& w = start();
    w.mnuREADME->trigger();
    w.mnuHINWEISE->trigger();
    ASSERT_EQ(desktop.opened.size(), 2u);
    EXPECT_EQ(desktop.opened[0], page("VELK-ReadMe.html"));
    EXPECT_EQ(desktop.opened[1], page("VELK-Hinweise.html"));
    EXPECT_EQ(w.findChild<shell::HelpViewer*>(), nullptr) << "the desktop's application has them";

    // A document that is not there: neither the desktop nor the program can show it.
    std::filesystem::remove(page("VELK-ReadMe.html"));
    std::filesystem::remove(page("VELK-Hinweise.html"));
    desktop.fail = true;
    dialogs.expectMessage("75\n", MsgResult::Cancel).expectMessage("75\n", MsgResult::Ok);
    w.mnuREADME->trigger();
    w.mnuHINWEISE->trigger();
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[0].title, "?/ReadMe");
    EXPECT_EQ(dialogs.shown()[0].buttons, MsgButtons::OkCancel);
    EXPECT_EQ(dialogs.shown()[1].title, "?/Hinweise");
    EXPECT_EQ(w.findChild<shell::HelpViewer*>(), nullptr);
}

// A desktop without an application for the pages (no browser set up, as under xvfb-run): readme, notes and
// help open in the program's own viewer, one window that follows the pages' links.
TEST_F(HelpTest, WithoutAnApplicationOnTheDesktopThePagesOpenInTheProgramsViewer) {
    installHelp();
    auto& w = start();
    w.show();
    desktop.fail = true;
    struct Case {
        QAction* item;
        const char* file;
        const char* title;
        const char* shows;
    };
    for (const Case& c : {Case{w.mnuREADME, "VELK-ReadMe.html", "VELK – ReadMe", "Was das Programm tut"},
                          Case{w.mnuHINWEISE, "VELK-Hinweise.html", "VELK – Hinweise", "Bekannte Grenzen"},
                          Case{w.mnuHILFE, "1.html", "VELK – Startbild", "Fortschrittsbalken"}}) {
        SCOPED_TRACE(c.file);
        c.item->trigger();
        EXPECT_EQ(desktop.opened.back(), page(c.file)) << "the desktop is asked first";
        const auto viewers = w.findChildren<shell::HelpViewer*>();
        ASSERT_EQ(viewers.size(), 1) << "one viewer, reused";
        shell::HelpViewer* viewer = viewers.front();
        EXPECT_TRUE(viewer->isVisible());
        EXPECT_TRUE(viewer->isWindow());
        EXPECT_EQ(viewer->windowTitle().toStdString(), c.title);
        EXPECT_NE(viewer->browser()->toPlainText().toStdString().find(c.shows), std::string::npos);
        QApplication::processEvents();
        saveScreenshot(*viewer, std::string("help-viewer-") + c.file);
    }
    EXPECT_TRUE(dialogs.shown().empty());

    // A link of the page leads to the index of the help, in the same window; Alt+Left goes back.
    shell::HelpViewer* viewer = w.findChild<shell::HelpViewer*>();
    viewer->browser()->setSource(QUrl(QStringLiteral("index.html")));
    EXPECT_EQ(viewer->windowTitle().toStdString(), "VELK – Hilfe");
    EXPECT_NE(viewer->browser()->toPlainText().toStdString().find("Auswerten – Neuberechnen"),
              std::string::npos);
    viewer->browser()->backward();
    EXPECT_EQ(viewer->windowTitle().toStdString(), "VELK – Startbild");
}

// The topics as the program's own window shows them, German and English: the page's title is the window's
// caption; a picture of each.
TEST_F(HelpTest, TheTopicsShowInTheProgramsViewer) {
    installHelp();
    auto& w = start();
    w.show();
    struct Case {
        const char* file;
        const char* title;
        const char* shows;
    };
    for (const Case& c :
         {Case{"51.html", "VELK – Eingabe – Allgemeine Daten", "Berechnungsverfahren"},
          Case{"en/51.html", "VELK – Input – general data", "calculation method"},
          Case{"56.html", "VELK – Abgelehnte Eingaben und Abhilfe", "Gelände steiler als φ"},
          Case{"en/56.html", "VELK – Refused inputs and remedies", "ground steeper than φ"},
          Case{"59.html", "VELK – Ausgabeseiten", "Resultierende und Beiwerte"},
          Case{"en/67.html", "VELK – Resultant and coefficients", "theorem of corresponding"}}) {
        SCOPED_TRACE(c.file);
        shell::HelpViewer* viewer = shell::HelpViewer::showPage(&w, page(c.file));
        QApplication::processEvents();
        EXPECT_EQ(viewer->windowTitle().toStdString(), c.title);
        EXPECT_NE(viewer->browser()->toPlainText().toStdString().find(c.shows), std::string::npos);
        saveScreenshot(*viewer, std::string("help-topic-") +
                                    QString::fromUtf8(c.file).replace('/', '-').toStdString());
    }
    EXPECT_EQ(w.findChildren<shell::HelpViewer*>().size(), 1) << "one viewer, reused";
}

// The shipped documents say what a user needs before the first run, in German and in English.
TEST_F(HelpTest, TheReadmeAndTheNotesAreRealDocumentsInBothLanguages) {
    const std::string source = std::string(VELK_SOURCE_DIR) + "/help/";
    const auto read = [&source](const std::string& name) {
        std::ifstream in(source + name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    struct Case {
        const char* file;
        std::vector<const char*> mentions;
    };
    const Case cases[] = {
        {"VELK-ReadMe.html",
         {"Was das Programm tut", "What the program does", "Demoprojekt", "demo project", "--demo --start",
          "VELK_QUIT_AFTER_START=1", "BENUTZER/", "VELK-Hilfe", "Wo die Dateien liegen", "Where files live",
          "href=\"VELK-Validierung.html\""}},
        {"VELK-Validierung.html",
         {"Stand: ", "As of ", "Aktiver Erddruck", "Active earth pressure", "Passiver Erddruck",
          "Passive earth pressure", "Streifenfundaments", "strip footing", "Rankine (1857)", "Martin",
          "konvergiert", "converged", "Abweichung", "difference", "Netz: n, Δl", "net: n, Δl",
          "λ = (a + c·cot φ) / (γ·B)", "N<sub>γ0</sub> nur aus Eigengewicht",
          "N<sub>γ0</sub> of the weight alone"}},
        {"VELK-Hinweise.html",
         {"Was diese Version nicht tut", "What this version does not do", "Bekannte Grenzen", "Known limits",
          "Änderungen, die Benutzer bemerken", "Changes users will notice"}},
    };
    for (const Case& c : cases) {
        const std::string text = read(c.file);
        EXPECT_NE(text.find("<html"), std::string::npos) << c.file;
        for (const char* mention : c.mentions) {
            EXPECT_NE(text.find(mention), std::string::npos) << c.file << ": " << mention;
        }
    }
}

// Every menu path the documents and help pages name ("Auswerten › Neuberechnen", "Evaluate › Calculate
// First") is one of the main window's menus with one of its items, in German or in English captions.
TEST_F(HelpTest, TheDocumentsNameTheMenusAsTheyAre) {
    auto& w = start();
    const auto caption = [](const QString& name, int sprache) {
        QString text = QString::fromStdString(run::RunTexts::menuCaption(name.toStdString(), sprache));
        return text.remove(QLatin1Char('&'));
    };
    // Menu and item captions of the menu bar's menus, in both languages.
    std::vector<std::pair<QString, QString>> paths;
    for (QAction* top : w.menuBar()->actions()) {
        if (top->menu() == nullptr) {
            continue;
        }
        for (QAction* item : top->menu()->actions()) {
            if (item->isSeparator()) {
                continue;
            }
            for (const int sprache : {run::RunTexts::kGerman, run::RunTexts::kEnglish}) {
                paths.emplace_back(caption(top->objectName(), sprache), caption(item->objectName(), sprache));
            }
        }
    }
    ASSERT_FALSE(paths.empty());
    const std::string source = std::string(VELK_SOURCE_DIR) + "/help/";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source)) {
        if (entry.path().extension() != ".html") {
            continue;
        }
        std::ifstream in(entry.path());
        std::stringstream html;
        html << in.rdbuf();
        // The text without its markup, each run of white space one blank.
        const QString text = QString::fromStdString(html.str())
                                 .remove(QRegularExpression(QStringLiteral("<[^>]*>")))
                                 .simplified();
        const QString arrow = QStringLiteral(" › ");
        for (qsizetype at = text.indexOf(arrow); at >= 0; at = text.indexOf(arrow, at + 1)) {
            const QString before = text.left(at);
            const QString after = text.mid(at + arrow.size());
            const bool named = std::any_of(paths.begin(), paths.end(), [&](const auto& p) {
                return before.endsWith(p.first) && after.startsWith(p.second);
            });
            EXPECT_TRUE(named) << entry.path().filename().string() << ": "
                               << text.mid(std::max<qsizetype>(at - 20, 0), 50).toStdString();
        }
    }
}

// The help against the real windows, in both languages: every tab caption and field name of the input
// window stands in the topic of its tab and of its own help context, every output page's titles in the page's
// topic, every reason a parameter study lists for a skipped grid point in the topic of refused inputs; each
// German topic has its English translation with the same links; and help on each result page of the running
// program opens the page's topic in the user's language.
#include "app/HeadlessReport.h"
#include "app/UserRunFixture.h"
#include "frame/DemoProject.h"

#include "calc/CalcTexts.h"
#include "calc/NetRule.h"
#include "drawing/BraceMarkup.h"
#include "drawing/RecordingPrintTarget.h"
#include "input/FlexGridWidget.h"
#include "input/mdiEINGABE.h"
#include "inputcore/clsFLX.h"
#include "layout/PageForm.h"
#include "layout/PageRegistry.h"
#include "platform/Language.h"
#include "run/HelpContexts.h"
#include "support/TestDatabase.h"
#include "support/TestRun.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using run::HelpContexts;

struct Language {
    const char* name;
    int SPRACHE;
    const char* folder; // the topics' folder under help/
};
const Language kGerman{"German", platform::kGerman, ""};
const Language kEnglish{"English", platform::kEnglish, "en/"};

[[maybe_unused]] void PrintTo(const Language& language, std::ostream* out) {
    *out << language.name;
}

std::string helpFile(const Language& language, const std::string& name) {
    return std::string(VELK_SOURCE_DIR) + "/help/" + language.folder + name;
}

// A text without any white space: names are compared as words, however lines and markup break them.
QString squeezed(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// The text a reader sees on a topic's page (markup and entities resolved), squeezed; empty when there is
// none.
QString topicText(const Language& language, int context) {
    QFile file(QString::fromStdString(helpFile(language, HelpContexts::pageName(context))));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    return squeezed(document.toPlainText());
}

// Whether `name` stands in the topic of `context`, with the failure saying where it is missing.
::testing::AssertionResult named(const Language& language, int context, const QString& name) {
    const QString topic = topicText(language, context);
    if (topic.isEmpty()) {
        return ::testing::AssertionFailure() << "no topic " << context;
    }
    if (topic.contains(squeezed(name))) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "topic " << context << " does not name \"" << name.toStdString() << "\"";
}

// The name a control shows the user: a frame's caption, a button's text, or a label with the index and unit
// labels beside it ("γ", "z", "[kN/m³]": "γ z [kN/m³]"). The window writes the Greek letter of "Zulässige
// Änderung Δχ [°]" into the gap its caption leaves before the unit. Empty for a control without a name.
QString shownName(const input::mdiEINGABE& window, const QWidget& control) {
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) {
        return frame->title();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        return button->text();
    }
    const auto* label = qobject_cast<const QLabel*>(&control);
    const std::string name = control.objectName().toStdString();
    if (label == nullptr || name.ends_with("_Index") || name.ends_with("_Unit")) {
        return {};
    }
    QString shown = label->text();
    if (name.ends_with("(0)")) {
        if (const auto* inGap = window.control<QLabel>(name.substr(0, name.size() - 3) + "(1)")) {
            shown.replace(QRegularExpression(QStringLiteral(" {3,}")),
                          QLatin1Char(' ') + inGap->text() + ' ');
        }
    }
    for (const char* part : {"_Index", "_Unit"}) {
        if (const auto* beside = window.control<QLabel>(name + part)) {
            shown += QLatin1Char(' ') + beside->text();
        }
    }
    return shown.simplified();
}

int contextOf(const QWidget& control) {
    return control.property(HelpContexts::kPropertyName).toInt();
}

class HelpTopicsTest : public ::testing::TestWithParam<Language> {};

// Built as the user's language builds it: each tab's caption and every name its controls show (frames,
// options, check box, buttons, labels with index and unit, the grid's column headers) stand in the tab's
// topic and in the topic the control's own help context opens; the window's title and the names above the
// tabs in the window's topic.
TEST_P(HelpTopicsTest, EveryTabAndFieldOfTheInputWindowIsNamedInItsTopics) {
    const Language& language = GetParam();
    TestRun run;
    run.dialogs.setFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
    input::mdiEINGABE window(language.SPRACHE, run.context);
    EXPECT_TRUE(named(language, input::mdiEINGABE::kHelpContext, window.windowTitle()));

    std::size_t names = 0;
    for (int tab = 0; tab < window.SSTab->count(); ++tab) {
        const int tabContext = HelpContexts::kInputGeneral + tab;
        EXPECT_TRUE(named(language, tabContext, window.SSTab->tabText(tab)));
        for (const QWidget* control : window.SSTab->widget(tab)->findChildren<QWidget*>()) {
            const QString name = shownName(window, *control);
            if (name.isEmpty()) {
                continue;
            }
            ++names;
            SCOPED_TRACE(control->objectName().toStdString());
            EXPECT_TRUE(named(language, tabContext, name));
            EXPECT_TRUE(named(language, contextOf(*control), name));
        }
    }
    for (const char* above : {"lblKEN", "lblKOM"}) {
        const QWidget* control = window.control(above);
        ASSERT_NE(control, nullptr) << above;
        EXPECT_TRUE(named(language, contextOf(*control), shownName(window, *control))) << above;
    }

    // The grid's headers are drawn from its column set-up, in brace markup.
    inputcore::clsFLX& grid = window.flx(0);
    const auto& firstLines = grid.ELST1();
    ASSERT_TRUE(grid.ELST2().has_value());
    const int gridContext = contextOf(*window.msgFLX[0]);
    for (std::size_t column = 0; column < firstLines.size(); ++column) {
        const QString header =
            QString::fromStdString(drawing::BraceMarkup::plainText(firstLines[column]) + " " +
                                   drawing::BraceMarkup::plainText(grid.ELST2()->at(column)));
        EXPECT_TRUE(named(language, HelpContexts::kInputGeometry, header));
        EXPECT_TRUE(named(language, gridContext, header));
    }
    EXPECT_GT(names, 50u) << "every tab's controls were found";
}

// Each reason a parameter study gives for a grid point it skipped (and the start of each refusal) stands in
// the topic of refused inputs in the run's language, as the calculation writes it. Tension at the top of a
// wall is no refusal: the earth force counts the compressive part only.
TEST_P(HelpTopicsTest, EveryReasonOfARefusalIsListedWithItsRemedy) {
    const Language& language = GetParam();
    using enum calc::CalcText;
    for (const calc::CalcText reason :
         {FrictionTooLargeBrief,  FrictionNegativeBrief,        FrictionAlmostZeroBrief,
          NoStrengthBrief,        WallFrictionBeyondPhiBrief,   LoadLeansAwayBrief,
          FootingSlidesBrief,     AgainstUsualSenseBrief,       AdhesionAgainstUsualSenseBrief,
          AdhesionLeansAwayBrief, FootingSlidesOnAdhesionBrief, WeightAloneOnRisingBaseBrief,
          GroundTooSteepBrief,    Boundary1TooSteepBrief,       NetFoldsBrief,
          BreakdownBrief,         AdhesionTooLargeBrief,        NoLimitStateBrief,
          OverlapTooLargeBrief,   NoDiscontinuityBrief}) {
        // The text up to its first value: "φ über %1°" is named as "φ über ".
        std::string text = calc::CalcTexts::text(reason, language.SPRACHE);
        text = text.substr(0, text.find('%'));
        EXPECT_TRUE(named(language, HelpContexts::kRefusals, QString::fromStdString(text)));
    }
    // The friction limit of each problem type, as a study writes it.
    for (const std::int16_t PTYP : {1, 2, 3}) {
        const std::string largest = std::to_string(static_cast<int>(calc::NetRule::largestFriction(PTYP)));
        const std::string reason = calc::CalcTexts::text(FrictionTooLargeBrief, language.SPRACHE, {largest});
        EXPECT_TRUE(named(language, HelpContexts::kRefusals, QString::fromStdString(reason))) << PTYP;
    }
    const std::string start = calc::CalcTexts::text(NotPossible, language.SPRACHE);
    EXPECT_TRUE(
        named(language, HelpContexts::kRefusals, QString::fromStdString(start.substr(0, start.find('%')))));
    EXPECT_TRUE(named(language, HelpContexts::kRefusals, QString::fromUtf8(calc::kCalcTitle)));
}

// The links of a page: every href, in order.
std::vector<std::string> linksOf(const std::string& path) {
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    const QString html = QString::fromUtf8(file.readAll());
    std::vector<std::string> links;
    const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    for (auto match = href.globalMatch(html); match.hasNext();) {
        links.push_back(match.next().captured(1).toStdString());
    }
    return links;
}

// The English pages translate the German ones page for page: the same files with the same links, where a link
// to a document both languages share leads to the German folder's copy. The index links every topic.
TEST(HelpTopics, EveryGermanTopicHasItsEnglishTranslationAndTheIndexLinksEveryTopic) {
    const std::filesystem::path german = std::string(VELK_SOURCE_DIR) + "/help";
    std::set<std::string> germanTopics;
    std::set<std::string> englishTopics;
    for (const auto& entry : std::filesystem::directory_iterator(german / "en")) {
        englishTopics.insert(entry.path().filename().string());
    }
    for (const auto& entry : std::filesystem::directory_iterator(german)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".html" || name.starts_with("VELK-")) {
            continue;
        }
        germanTopics.insert(name);
        SCOPED_TRACE(name);
        std::vector<std::string> english = linksOf((german / "en" / name).string());
        for (std::string& link : english) {
            if (link.starts_with("../VELK-")) {
                link = link.substr(3);
            }
            if (const auto anchor = link.find("#en"); anchor != std::string::npos) {
                link.erase(anchor);
            }
        }
        EXPECT_EQ(english, linksOf(entry.path().string()));
    }
    EXPECT_EQ(germanTopics, englishTopics);
    std::set<std::string> indexed;
    for (const std::string& link : linksOf((german / HelpContexts::kIndexPage).string())) {
        indexed.insert(link);
    }
    for (const std::string& topic : germanTopics) {
        EXPECT_TRUE(topic == HelpContexts::kIndexPage || indexed.contains(topic))
            << topic << " is in no index";
    }
}

// The titles each output page draws, as the pages of calculated demo data sets show them.
struct PageTitles {
    int dataSet;
    const char* form;
    std::vector<const char*> titles;
};

// Each page the program shows has a topic in both languages, named by the titles the page draws (the pages
// are German in either interface).
TEST(HelpTopics, EveryOutputPageIsNamedInItsTopicByTheTitlesItDraws) {
    const std::vector<PageTitles> pages = {
        {1, "mdiESEITE1", {"Eingabegrafik", "Maßstabsverhältnisse (für 10 mm Länge)", "Angaben"}},
        {1, "mdiSEITE1", {"Gleitflächenbild", "Maßstabsverhältnisse (für 10 mm Länge)", "Farbzuordnungen"}},
        {1, "mdiSEITE2", {"Krafteck (Resultierende der drei Teilbereiche)", "Farbzuordnungen"}},
        {1, "mdiSEITE3", {"1.Bereich (1.Unterstruktur von 1)"}},
        {1, "mdiSEITE4", {"Koppelpunkte zum 2.Bereich (1.Unterstruktur von 1)"}},
        {1, "mdiSEITE5", {"2.Bereich (1.Unterstruktur von 1) - Zentraler Fächer"}},
        {1, "mdiSEITE6", {"3.Bereich (1.Unterstruktur von 1)"}},
        {1,
         "mdiSEITE7",
         {"Für den singulären Punkt:", "Geometrie zentraler Fächer:", "Resultierende und Beiwerte",
          "Kraft am 2. Rand aus den Spannungen"}},
        {4, "mdiSEITE5d", {"Diskontinuität 1.Bereich", "Diskontinuität 3.Bereich"}},
        {5, "mdiSEITE8", {"Beiwerte: "}},
        {5, "mdiSEITE9", {"Bezugsdatensatz", "Lastneigungsbeiwert i", "Einflußfaktor: "}},
    };
    std::set<std::string> covered;
    for (const PageTitles& page : pages) {
        covered.insert(page.form);
    }
    std::set<std::string> shown;
    for (const auto& page : HelpContexts::kPages) {
        shown.insert(std::string(page.form));
    }
    EXPECT_EQ(covered, shown) << "every page the program shows is in the table";

    TempDir dir;
    auto db = createTestDatabase(dir);
    ASSERT_TRUE(DemoProject::fill(*db).ok());
    calculateHeadless(db, 6, ",");
    std::map<std::string, std::vector<std::string>> drawn; // texts by page form
    for (const int id : {1, 4, 5}) {
        calculateHeadless(db, id, ",");
        LoadedPages loaded(db, dir);
        ASSERT_TRUE(loaded.registry->loadInputDrawingPage());
        ASSERT_TRUE(loaded.registry->loadResultChain());
        for (layout::PageForm* form : loaded.registry->loaded()) {
            // A study's result pages 1 to 7 are loaded but show nothing.
            if (form->refusesToPrint()) {
                continue;
            }
            drawing::RecordingPrintTarget target;
            for (const drawing::RecordingCanvas* sheet : printRecorded(*loaded.host, *form, target)) {
                for (const auto& text : sheet->ops("text")) {
                    drawn[form->Name()].push_back(text.text);
                }
            }
        }
    }
    for (const PageTitles& page : pages) {
        SCOPED_TRACE(page.form);
        const std::vector<std::string>& texts = drawn[page.form];
        const int context = HelpContexts::pageContext(page.form);
        for (const char* title : page.titles) {
            const bool onPage = std::any_of(texts.begin(), texts.end(), [title](const std::string& text) {
                return text.find(title) != std::string::npos;
            });
            EXPECT_TRUE(onPage) << "the page draws \"" << title << "\"";
            for (const Language& language : {kGerman, kEnglish}) {
                EXPECT_TRUE(named(language, context, QString::fromUtf8(title))) << language.name;
            }
        }
    }
}

class HelpOnPagesTest : public UserRunFixture, public ::testing::WithParamInterface<Language> {};

// In the running program, in the user's language: with a page in front, ? › Help opens that page's topic.
TEST_P(HelpOnPagesTest, HelpOnEachPageOpensItsTopic) {
    const Language& language = GetParam();
    systemInfo.language = platform::isEnglish(language.SPRACHE) ? "en" : "de";
    const std::string installed = programFolder + "/" + HelpContexts::kFolder + "/";
    std::filesystem::copy(std::string(VELK_SOURCE_DIR) + "/help", installed,
                          std::filesystem::copy_options::recursive);
    start();
    ASSERT_TRUE(DemoProject::fill(*window->cnnX()).ok());
    ASSERT_NO_FATAL_FAILURE(makeCurrent(*window->cnnX(), 1));
    ASSERT_TRUE(window->DATENSATZPANEL());
    ASSERT_NO_FATAL_FAILURE(recalculate());
    settle();
    std::set<std::string> seen;
    for (int page = 1; page <= 7; ++page) {
        const std::string form = frontName();
        seen.insert(form);
        window->mnuHILFE->trigger();
        ASSERT_FALSE(desktop.opened.empty());
        EXPECT_EQ(desktop.opened.back(),
                  installed + language.folder + HelpContexts::pageName(HelpContexts::pageContext(form)))
            << form;
        pressOnPage(Qt::Key_PageUp);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"mdiSEITE1", "mdiSEITE2", "mdiSEITE3", "mdiSEITE4", "mdiSEITE5",
                                           "mdiSEITE6", "mdiSEITE7"}));
    EXPECT_TRUE(dialogs.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, HelpOnPagesTest, ::testing::Values(kGerman, kEnglish),
                         [](const auto& param) { return std::string(param.param.name); });

INSTANTIATE_TEST_SUITE_P(BothLanguages, HelpTopicsTest, ::testing::Values(kGerman, kEnglish),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace

// Panels 11 to 13 of the status-bar toolbar: printing a range of the loaded pages, the screen copy into the
// project's picture folder and the active page's pictures as a document, each reached through the panel
// dispatch with its end steps.
#include "runctx/RunFixture.h"

#include "drawing/RecordingPrintTarget.h"
#include "layout/PageRegistry.h"
#include "layout/PrintTestSupport.h"
#include "pages/QtPageHost.h"
#include "qtplatform/PictureBox.h"
#include "runctx/StatusPanel.h"
#include "shell/PicturesDocumentCommand.h"
#include "shell/PrintCommand.h"
#include "shell/SEITENFOLGE.h"
#include "shell/ScreenCopyCommand.h"
#include "support/RtfReader.h"
#include "support/qt/PdfFacts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using platform::MsgResult;
using platform::PrintChoice;

// The RTF files directly in `folder`.
std::vector<std::string> rtfFilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".rtf") {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

class PagePanelsTest : public RunFixture {
protected:
    void TearDown() override {
        for (const std::string& file : desktop.opened) {
            fs::remove(file);
        }
        RunFixture::TearDown();
    }
    // Clicks a panel and checks the dispatch's end steps: the panel raised, the normal pointer.
    void click(int panel) {
        window->stbMAIN_PanelClick(panel);
        EXPECT_FALSE(window->stbMAIN(panel)->isInset()) << panel;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << panel;
    }
    // Clicks a panel whose step fails on a file: the standard error box under the panel's text.
    void clickIntoFileErrorBox(int panel, MsgResult answer) {
        dialogs.expectMessage("75\n", answer);
        click(panel);
        EXPECT_EQ(dialogs.pending(), 0u);
        EXPECT_EQ(dialogs.shown().back().title, window->stbMAIN(panel)->text().toStdString());
    }
};

// --- Panel 11: print -----------------------------------------------------------------------------------

// A printed sheet: the page as its header names it ("2/8") and the sheet's orientation.
struct Sheet {
    std::string page;
    std::int16_t orientation;
    bool operator==(const Sheet&) const = default;
};

class PrintPanelTest : public PagePanelsTest {
protected:
    // A started run with one current data set and these pages loaded, in this order; the pages print on
    // the recording target.
    void loadPages(const std::vector<std::string>& names, int BVERF = 0) {
        start();
        addDataSetWithoutResults(BVERF);
        for (const std::string& name : names) {
            ASSERT_TRUE(window->pages()->load(name)) << name;
        }
        dynamic_cast<pages::QtPageHost&>(*window->pageHost()).setPrintTarget(&recording);
    }
    void activate(int number) {
        QMdiSubWindow* page = shell::SEITENFOLGE(*window->mdiArea()).at(static_cast<std::size_t>(number - 1));
        page->show();
        window->mdiArea()->setActiveSubWindow(page);
    }
    // The print dialog's pages (its proposed file left out), and its proposed file.
    platform::PrintRequest printRequest() const {
        platform::PrintRequest pages = printRequestWithFile();
        pages.file.clear();
        return pages;
    }
    platform::PrintRequest printRequestWithFile() const {
        for (const auto& shown : dialogs.shown()) {
            if (shown.kind == platform::ScriptedDialogs::Shown::Kind::Print) {
                return shown.print;
            }
        }
        ADD_FAILURE() << "no print dialog";
        return {0, 0, 0, 0};
    }
    // The sheets of the printed jobs, each as its header names it ("2/8") with its orientation.
    std::vector<Sheet> printedSheets() const {
        std::vector<Sheet> sheets;
        for (const auto* sheet : recording.printedSheets()) {
            const std::vector<std::string> headers = pageHeaders(*sheet);
            sheets.push_back({headers.empty() ? std::string() : headers.back(),
                              sheet->width() < sheet->height() ? drawing::kPortrait : drawing::kLandscape});
        }
        return sheets;
    }

    drawing::RecordingPrintTarget recording;
};

constexpr std::int16_t L = drawing::kLandscape;
constexpr std::int16_t P = drawing::kPortrait;

const std::vector<std::string> kFivePages = {"mdiESEITE1", "mdiSEITE1", "mdiSEITE2", "mdiSEITE3",
                                             "mdiSEITE4"};

struct RangeCase {
    const char* what;
    bool allPages;
    int from;
    int to;
    bool collate;
    std::vector<Sheet> printed;
};

class PrintRangeTest : public PrintPanelTest, public ::testing::WithParamInterface<RangeCase> {};

// The chosen range prints as one job in the headers' order, whatever the orientation of its pages.
TEST_P(PrintRangeTest, TheChosenRangePrintsAsOneJobInTheHeadersOrder) {
    const RangeCase& c = GetParam();
    loadPages(kFivePages);
    activate(4);
    PrintChoice choice;
    choice.allPages = c.allPages;
    // The dialog keeps From and To at the active page unless a range is chosen.
    choice.fromPage = c.allPages ? 4 : c.from;
    choice.toPage = c.allPages ? 4 : c.to;
    choice.collate = c.collate;
    choice.copies = 2;
    choice.outputFile = "/out/p.pdf";
    dialogs.expectPrinter(choice);
    click(11);
    EXPECT_EQ(printRequest(), (platform::PrintRequest{1, 5, 4, 4})) << "the active page, of 1 to 5";
    ASSERT_EQ(recording.jobs().size(), 1u) << "one job, nothing aborted";
    ASSERT_EQ(recording.printed().size(), 1u);
    const auto& job = *recording.printed().front();
    EXPECT_EQ(job.printer.outputFile, "/out/p.pdf") << "one file";
    EXPECT_EQ(job.printer.copies, 2);
    EXPECT_EQ(job.printer.collate, c.collate) << "collation goes to the printer";
    EXPECT_EQ(printedSheets(), c.printed);
    EXPECT_EQ(dialogs.shown().size(), 1u) << "no box";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintRangeTest,
    ::testing::Values(
        RangeCase{"range", false, 2, 3, true, {{"2/8", L}, {"3/8", P}}},
        RangeCase{"all", true, 0, 0, true, {{"1/8", L}, {"2/8", L}, {"3/8", P}, {"4/8", L}, {"5/8", L}}},
        // All pages with the collate box cleared once printed only the active page.
        RangeCase{
            "allUncollated", true, 0, 0, false, {{"1/8", L}, {"2/8", L}, {"3/8", P}, {"4/8", L}, {"5/8", L}}},
        RangeCase{"onePage", false, 3, 3, true, {{"3/8", P}}}),
    [](const auto& param) { return std::string(param.param.what); });

// The dialog proposes the data set's name as the PDF file, in the project's folder until a print went to a
// file: then in that print's folder, as long as it is there.
TEST_F(PrintPanelTest, TheDialogProposesTheDataSetsFileInTheProjectsFolderThenTheLastOne) {
    loadPages(kFivePages);
    activate(2);
    const run::ProgramRun& run = window->run();
    const std::string project = run.PROJEKTSPFAD() + "/" + run.PROJEKT();
    dialogs.expectPrinter(std::nullopt);
    click(11);
    EXPECT_EQ(printRequestWithFile().file, project + "/Wand A.pdf");
    // A print to a file in another folder.
    const std::string other = dir.file("Ausdrucke");
    ASSERT_TRUE(std::filesystem::create_directory(other));
    PrintChoice choice;
    choice.outputFile = other + "/Wand A - Entwurf.pdf";
    dialogs.expectPrinter(choice);
    click(11);
    dialogs.expectPrinter(std::nullopt);
    click(11);
    EXPECT_EQ(dialogs.shown().back().print.file, other + "/Wand A.pdf");
    // A folder that is gone: the project's again.
    std::filesystem::remove(other);
    dialogs.expectPrinter(std::nullopt);
    click(11);
    EXPECT_EQ(dialogs.shown().back().print.file, project + "/Wand A.pdf");
    // A name that is no file name.
    EXPECT_EQ(shell::PrintCommand::proposedFile(run, "a/b"), project + "/a_b.pdf");
    EXPECT_EQ(shell::PrintCommand::proposedFile(run, ".."), project + "/VELK.pdf");
}

TEST_F(PrintPanelTest, CancelPrintsNothingAndShowsNoBox) {
    loadPages(kFivePages);
    activate(2);
    dialogs.expectPrinter(std::nullopt);
    click(11);
    EXPECT_EQ(printRequest(), (platform::PrintRequest{1, 5, 2, 2}));
    EXPECT_TRUE(recording.log().empty()) << "the printer is not even set up";
    EXPECT_EQ(dialogs.shown().size(), 1u);
}

// Result pages loaded without the input drawing page: it is loaded (hidden) and numbered 1, as the headers
// number the pages, and the dialog counts to the last header's number.
TEST_F(PrintPanelTest, TheDialogCountsAsTheHeadersFromTheInputDrawingPageOn) {
    loadPages({"mdiSEITE1", "mdiSEITE2"});
    window->mdiArea()->setActiveSubWindow(window->mdiArea()->subWindowList().front()); // the start screen
    dialogs.expectPrinter(std::nullopt);
    click(11);
    EXPECT_EQ(printRequest(), (platform::PrintRequest{1, 3, 1, 1})) << "no active page: page 1 proposed";
    ASSERT_NE(window->pages()->find("mdiESEITE1"), nullptr);
    EXPECT_EQ(shell::childWindowName(*shell::SEITENFOLGE(*window->mdiArea()).front()), "mdiESEITE1");
    EXPECT_FALSE(shell::SEITENFOLGE(*window->mdiArea()).front()->isVisible()) << "loaded, not shown";
}

// A parameter study: result pages 1 to 7 cannot print. All pages print the input drawing page and page 8
// as one job, without a box for the pages left out; a range of such pages alone shows the first one's
// refusal and prints nothing.
TEST_F(PrintPanelTest, AStudyPrintsItsPrintablePagesWithoutABoxPerPage) {
    loadPages({"mdiSEITE1", "mdiSEITE2", "mdiSEITE3", "mdiSEITE8"}, 1);
    dialogs.expectPrinter(PrintChoice{});
    click(11);
    EXPECT_EQ(printRequest().maxPage, 9);
    EXPECT_EQ(dialogs.shown().size(), 1u) << "no box";
    ASSERT_EQ(recording.printed().size(), 1u);
    EXPECT_EQ(printedSheets(), (std::vector<Sheet>{{"1/9", L}, {"9/9", P}}));

    PrintChoice pages2to4;
    pages2to4.allPages = false;
    pages2to4.fromPage = 2;
    pages2to4.toPage = 4;
    dialogs.expectPrinter(pages2to4);
    dialogs.expectMessage("Seite 2 kann nur bei Einzelproblem gedruckt werden!", MsgResult::Ok, true);
    click(11);
    EXPECT_EQ(dialogs.pending(), 0u);
    EXPECT_EQ(dialogs.shown().back().title, "Drucken von Seite 2") << "result page 1 is sheet 2";
    EXPECT_EQ(recording.jobs().size(), 1u) << "no job";
}

// Cancel in a page's error box aborts the whole document: nothing of the print reaches the printer.
TEST_F(PrintPanelTest, CancelInAPagesErrorBoxAbortsTheDocument) {
    loadPages(kFivePages);
    FailingPrintTarget failing("newPage");
    dynamic_cast<pages::QtPageHost&>(*window->pageHost()).setPrintTarget(&failing);
    dialogs.expectPrinter(PrintChoice{});
    dialogs.expectMessage("482\n", MsgResult::Cancel);
    click(11);
    EXPECT_EQ(dialogs.pending(), 0u);
    EXPECT_EQ(dialogs.shown().back().title, "Drucken von Seite 2") << "the second page's sheet";
    ASSERT_EQ(failing.jobs().size(), 1u);
    EXPECT_TRUE(failing.jobs().front().killed);
    EXPECT_TRUE(failing.printed().empty());
    EXPECT_EQ(std::count(failing.log().begin(), failing.log().end(), "startDoc"), 1) << "no page after it";
}

// The same where the document cannot even start: Cancel in the first page's box ends the print, and no
// later page starts a document of its own.
TEST_F(PrintPanelTest, CancelWhenTheDocumentCannotStartPrintsNoLaterPage) {
    loadPages(kFivePages);
    FailingPrintTarget failing("startDoc");
    dynamic_cast<pages::QtPageHost&>(*window->pageHost()).setPrintTarget(&failing);
    dialogs.expectPrinter(PrintChoice{});
    dialogs.expectMessage("482\n", MsgResult::Cancel);
    click(11);
    EXPECT_EQ(dialogs.pending(), 0u);
    EXPECT_EQ(dialogs.shown().back().title, "Drucken von Seite 1");
    EXPECT_TRUE(failing.jobs().empty()) << "no page after it started a job";
    EXPECT_TRUE(failing.printed().empty());
}

TEST_F(PrintPanelTest, ThePdfPrinterWritesOneFileOfEveryPage) {
    loadPages({"mdiSEITE1", "mdiSEITE2"});
    dynamic_cast<pages::QtPageHost&>(*window->pageHost()).setPrintTarget(nullptr); // the real printer
    PrintChoice choice;
    choice.outputFile = dir.file("out.pdf");
    dialogs.expectPrinter(choice);
    click(11);
    EXPECT_FALSE(exists(dir.file("out-1.pdf")));
    const PdfFacts pdf = readPdfFacts(QString::fromStdString(dir.file("out.pdf")));
    // Header, footer and their text on every sheet: a blank sheet is far smaller.
    expectA4Sheets(pdf, true, 3, 3 * 4000);
    EXPECT_EQ(pdf.landscapeSheets, (std::vector<bool>{true, true, false})) << "page 2 portrait";
}

// --- Panel 12: screen copy -----------------------------------------------------------------------------

// The run in project "P1" with the one current data set "WAND1".
class ScreenCopyTest : public PagePanelsTest {
protected:
    void SetUp() override {
        PagePanelsTest::SetUp();
        fs::create_directories(projectsFolder + "/P1");
        create(projectsFolder + "/P1/VELK.mdb", data::SchemaKind::Project);
        exec(databaseFolder + "/ARCHIV.mdb", "UPDATE ADMIN SET PROJEKT = 'P1'");
        addDataSet(projectsFolder + "/P1/VELK.mdb", 1, "WAND1", data::Value("Kellerwand"), true);
    }
    std::string pictureFolder() const { return projectsFolder + "/P1/JPG"; }
    std::string prompt(const std::string& name) const {
        return std::string(shell::ScreenCopyCommand::kPrompt) + pictureFolder() + "/" + name + ".bmp";
    }
    // Every bitmap file under the test's folder.
    std::vector<std::string> bitmaps() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (entry.path().extension() == ".bmp") {
                found.push_back(entry.path().string());
            }
        }
        return found;
    }
};

TEST_F(ScreenCopyTest, TheOfferedNameSavesTheMainWindowAsABitmap) {
    start();
    window->resize(900, 640);
    dialogs.expectInput(prompt("WAND1-1"), "WAND1-1");
    click(12);
    ASSERT_EQ(dialogs.pending(), 0u);
    const auto& asked = dialogs.shown().back();
    EXPECT_EQ(asked.text, prompt("WAND1-1")) << "the full path in the project's picture folder";
    EXPECT_EQ(asked.title, "KOPIE");
    EXPECT_EQ(asked.defaultText, "WAND1-1");
    const std::string file = pictureFolder() + "/WAND1-1.bmp";
    QFile bmp(QString::fromStdString(file));
    ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
    EXPECT_EQ(bmp.read(2), QByteArray("BM")) << "a Windows bitmap";
    const QImage read(QString::fromStdString(file));
    EXPECT_EQ(read.size(), window->size());
    const auto onClipboard = clipboard.picture();
    ASSERT_TRUE(onClipboard);
    EXPECT_EQ(onClipboard->width, window->width());
    EXPECT_EQ(onClipboard->height, window->height());
    // The copy is itself the picture of this state.
    if (const char* shots = std::getenv("VELK_SCREENSHOT_DIR"); shots != nullptr && *shots != '\0') {
        fs::copy_file(file, fs::path(shots) / "screen-copy-WAND1-1.bmp",
                      fs::copy_options::overwrite_existing);
    }

    // The offer is the same each time: accepting it again overwrites the first copy without a question.
    fs::resize_file(file, 10);
    dialogs.expectInput(prompt("WAND1-1"), "WAND1-1");
    click(12);
    EXPECT_EQ(dialogs.pending(), 0u);
    EXPECT_GT(fs::file_size(file), 10u);
    EXPECT_EQ(bitmaps().size(), 1u);
}

TEST_F(ScreenCopyTest, AnEmptyAnswerMakesNoCopyButTheFolder) {
    start();
    for (const std::optional<std::string>& answer :
         {std::optional<std::string>(""), std::optional<std::string>()}) {
        fs::remove_all(pictureFolder());
        dialogs.expectInput(prompt("WAND1-1"), answer);
        click(12);
        EXPECT_TRUE(fs::is_directory(pictureFolder()));
        EXPECT_TRUE(bitmaps().empty());
        EXPECT_FALSE(clipboard.picture());
    }
}

TEST_F(ScreenCopyTest, AnAnswerThatIsNoPlainFileNameIsRefused) {
    start();
    for (const char* answer : {"../x", "../../P/x", "/tmp/x", "sub/x", "a\\b", "..", "x\ty"}) {
        SCOPED_TRACE(answer);
        dialogs.expectInput(prompt("WAND1-1"), std::string(answer));
        dialogs.expectMessage(shell::ScreenCopyCommand::kNotAName, MsgResult::Ok, true);
        click(12);
        EXPECT_EQ(dialogs.pending(), 0u);
        EXPECT_EQ(dialogs.shown().back().title, "KOPIE");
        EXPECT_TRUE(bitmaps().empty());
        EXPECT_FALSE(exists("/tmp/x.bmp"));
    }
}

TEST_F(ScreenCopyTest, AFolderThatCannotBeMadeShowsTheErrorBox) {
    start();
    fileSystem.failCreateFolder = true;
    // Cancel ends the command.
    clickIntoFileErrorBox(12, MsgResult::Cancel);
    // OK goes on: the file cannot be written into the missing folder either.
    dialogs.expectMessage("75\n", MsgResult::Ok);
    dialogs.expectInput(prompt("WAND1-1"), "WAND1-1");
    dialogs.expectMessage("75\n", MsgResult::Ok);
    click(12);
    EXPECT_EQ(dialogs.pending(), 0u);
    EXPECT_TRUE(bitmaps().empty());
}

// --- Panel 13: the pictures as a document --------------------------------------------------------------

class DocumentPanelTest : public PagePanelsTest {
protected:
    qtplatform::PictureBox* addPicture(QWidget* page, const char* name, QColor color, QSize size) {
        auto* box = new qtplatform::PictureBox(page);
        box->setObjectName(QString::fromLatin1(name));
        box->resize(size);
        box->show();
        box->canvas(); // the kept image at the box's size
        box->setBackColor(color);
        return box;
    }
    // Where the documents go: the project's own folder beside the screen copies'.
    std::string documentFolder() const { return projectsFolder + "/P/DOC"; }
    std::vector<std::string> documents() const {
        std::vector<std::string> names;
        if (fs::is_directory(documentFolder())) {
            for (const auto& entry : fs::directory_iterator(documentFolder())) {
                names.push_back(entry.path().filename().string());
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    RtfContent openedDocument() {
        EXPECT_EQ(desktop.opened.size(), 1u);
        if (desktop.opened.empty()) {
            return {};
        }
        const std::string& file = desktop.opened.front();
        EXPECT_EQ(fs::path(file).parent_path(), fs::path(documentFolder()));
        EXPECT_EQ(fs::path(file).extension(), ".rtf");
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return readRtf(text.str());
    }
};

TEST_F(DocumentPanelTest, TheVisiblePictureBoxesOfTheActivePageInControlOrder) {
    start();
    QMdiSubWindow* sub = standInPage("mdiSEITE1");
    QWidget* page = sub->widget();
    addPicture(page, "picBILD11", Qt::red, {40, 30});
    addPicture(page, "picBILD13", Qt::green, {10, 10})->hide();
    (new QLabel(QStringLiteral("Beschriftung"), page))->show();
    addPicture(page, "picBILD12", Qt::blue, {60, 20});
    window->mdiArea()->setActiveSubWindow(sub);
    click(13);
    const RtfContent document = openedDocument();
    ASSERT_TRUE(document.wellFormed);
    using Kind = RtfElement::Kind;
    ASSERT_EQ(document.body.size(), 8u) << "two blocks of four and nothing else";
    const struct {
        const char* name;
        QColor color;
        QSize size;
    } blocks[] = {{"picBILD11", Qt::red, {40, 30}}, {"picBILD12", Qt::blue, {60, 20}}};
    for (std::size_t b = 0; b < 2; ++b) {
        const RtfElement* block = &document.body[4 * b];
        EXPECT_EQ(block[0].kind, Kind::Text);
        EXPECT_EQ(block[0].text, blocks[b].name);
        EXPECT_EQ(block[1].kind, Kind::Paragraph);
        ASSERT_EQ(block[2].kind, Kind::Picture);
        EXPECT_EQ(block[2].blip, "pngblip");
        const QImage picture =
            QImage::fromData(block[2].data.data(), static_cast<int>(block[2].data.size()), "PNG");
        EXPECT_EQ(picture.size(), blocks[b].size);
        EXPECT_EQ(picture.pixelColor(1, 1), blocks[b].color);
        // The box's size in millimetres: 15 twips to the pixel.
        EXPECT_EQ(block[2].widthTwips, blocks[b].size.width() * 15);
        EXPECT_EQ(block[2].heightTwips, blocks[b].size.height() * 15);
        EXPECT_EQ(block[3].kind, Kind::Paragraph);
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(DocumentPanelTest, AResultPageListsItsPictures) {
    start();
    addDataSetWithoutResults();
    ASSERT_TRUE(window->pages()->load("mdiSEITE1"));
    QMdiSubWindow* page = shell::SEITENFOLGE(*window->mdiArea()).front();
    page->show();
    window->mdiArea()->setActiveSubWindow(page);
    click(13);
    std::vector<std::string> names;
    for (const RtfElement& e : openedDocument().body) {
        if (e.kind == RtfElement::Kind::Text) {
            names.push_back(e.text);
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"picBILD11", "picBILD12"}));
}

TEST_F(DocumentPanelTest, EachClickKeepsItsOwnDocumentNamedByDataSetAndPage) {
    start();
    addDataSetWithoutResults();
    ASSERT_TRUE(window->DATENSATZPANEL());
    QMdiSubWindow* sub = standInPage("mdiSEITE2");
    addPicture(sub->widget(), "picBILD21", Qt::red, {20, 20});
    window->mdiArea()->setActiveSubWindow(sub);
    click(13);
    click(13);
    EXPECT_EQ(documents(), (std::vector<std::string>{"Wand A-SEITE2-2.rtf", "Wand A-SEITE2.rtf"}));
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST(PicturesDocumentName, TheDataSetsNameOnlyWhenItIsAPlainFileName) {
    struct Case {
        const char* dataSet;
        const char* page;
        const char* stem;
    };
    for (const Case& c : {Case{"WAND1", "mdiSEITE1", "WAND1-SEITE1"}, Case{"a/b", "mdiSEITE5d", "SEITE5d"},
                          Case{"", "mdiESEITE1", "ESEITE1"}, Case{"X", "", "X-SEITE"},
                          Case{"-", "mdiSEITE1", "SEITE1"}, Case{"A,...", "mdiSEITE1", "SEITE1"}}) {
        EXPECT_EQ(shell::PicturesDocumentCommand::fileStem(c.dataSet, c.page), c.stem) << c.dataSet;
    }
}

// Without an application for RTF files the document stays where it was written and the user is told where;
// nothing is reported as a failure and nothing goes to the temporary folder.
TEST_F(DocumentPanelTest, WithoutADesktopApplicationTheBoxSaysWhereTheDocumentIs) {
    struct Case {
        const char* language;
        const char* text;
    };
    for (const Case& c :
         {Case{"de", "Das Dokument wurde gespeichert unter\n"}, Case{"en", "The document was saved as\n"}}) {
        SCOPED_TRACE(c.language);
        systemInfo.language = c.language;
        start();
        desktop.fail = true;
        QMdiSubWindow* sub = standInPage("mdiSEITE1");
        window->mdiArea()->setActiveSubWindow(sub);
        const auto tempBefore = rtfFilesIn(QDir::tempPath().toStdString());
        dialogs.expectMessage(c.text, MsgResult::Ok);
        click(13);
        EXPECT_EQ(dialogs.pending(), 0u);
        ASSERT_FALSE(dialogs.shown().empty());
        const auto& box = dialogs.shown().back();
        const std::string path = documentFolder() + "/SEITE1.rtf";
        EXPECT_NE(box.text.find(path), std::string::npos) << box.text;
        EXPECT_EQ(box.icon, platform::MsgIcon::Information);
        EXPECT_EQ(box.buttons, platform::MsgButtons::Ok);
        EXPECT_EQ(box.title, window->stbMAIN(13)->text().toStdString());
        EXPECT_TRUE(fs::exists(path));
        EXPECT_EQ(rtfFilesIn(QDir::tempPath().toStdString()), tempBefore);
        fs::remove_all(documentFolder());
        window.reset();
        fs::remove_all(root + "/prog/BENUTZER");
    }
}

TEST_F(DocumentPanelTest, AFolderThatCannotBeMadeShowsTheFileErrorBox) {
    start();
    fileSystem.failCreateFolder = true;
    clickIntoFileErrorBox(13, MsgResult::Ok);
    EXPECT_TRUE(desktop.opened.empty());
}

} // namespace

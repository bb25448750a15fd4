#include "shell/PicturesDocumentCommand.h"

#include "layout/PageGeometry.h"
#include "layout/StepRunner.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "platform/RtfDocument.h"
#include "qtplatform/PictureBox.h"
#include "run/ProgramRun.h"
#include "run/RunTexts.h"
#include "runctx/StatusPanel.h"
#include "runctx/WindowHost.h"
#include "shell/BusyCursor.h"
#include "shell/ScreenCopyCommand.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>

#include <vector>

namespace shell {

namespace {

std::vector<std::uint8_t> pngOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

} // namespace

platform::RtfDocument PicturesDocumentCommand::documentOf(const QWidget& page) {
    platform::RtfDocument document;
    // The page's controls in the order they were made, as the page keeps them.
    for (const qtplatform::PictureBox* box : page.findChildren<qtplatform::PictureBox*>()) {
        if (!box->isVisibleTo(&page)) {
            continue;
        }
        document.TypeText(box->objectName().toStdString());
        document.TypeParagraph();
        // The kept image may be larger than the box: the box shows its top left part.
        const QImage image = box->image().copy(0, 0, box->width(), box->height());
        document.pastePng(pngOf(image), image.width(), image.height(),
                          box->widthTwips() / layout::kTwipsPerMm, box->heightTwips() / layout::kTwipsPerMm);
        document.TypeParagraph();
    }
    return document;
}

std::string PicturesDocumentCommand::fileStem(const std::string& dataSet, const std::string& page) {
    std::string pageName = page.rfind("mdi", 0) == 0 ? page.substr(3) : page;
    if (pageName.empty()) {
        pageName = "SEITE";
    }
    // Status panel 6 shows "-" without a current data set and "NAME,..." for several.
    const bool named = !dataSet.empty() && dataSet != "-" && ScreenCopyCommand::plainFileName(dataSet);
    return named ? dataSet + "-" + pageName : pageName;
}

std::string PicturesDocumentCommand::notOpenedText(int SPRACHE, const std::string& path) {
    if (SPRACHE == run::RunTexts::kEnglish) {
        return "The document was saved as\n" + path +
               "\n\nNo application is set up to open RTF documents; open it from there.";
    }
    return "Das Dokument wurde gespeichert unter\n" + path +
           "\n\nEs ist keine Anwendung zum Öffnen von RTF-Dokumenten eingerichtet; bitte von dort öffnen.";
}

void PicturesDocumentCommand::run(runctx::WindowHost& host, const std::string& title) {
    BusyCursor busy;
    const QWidget* page = host.activeChild();
    const platform::RtfDocument document = page != nullptr ? documentOf(*page) : platform::RtfDocument{};
    run::ProgramRun& run = host.run();
    platform::FileSystem& files = run.DATEISYSTEM();
    const std::string sep(1, files.separator());
    layout::StepRunner step(run.dialogs(), title);

    const std::string folder = run.PROJEKTSPFAD() + sep + run.PROJEKT() + sep + kFolder;
    // Without its folder the document cannot be written: the box, then the end.
    if (!files.folderExists(folder) && !files.createFolder(folder)) {
        step([&]() -> vb::Status { return run::ProgramRun::pathError(folder); });
        return;
    }
    const runctx::StatusPanel* dataSetPanel = host.stbMAIN(6);
    const std::string stem =
        folder + sep +
        fileStem(dataSetPanel != nullptr ? dataSetPanel->text().toStdString() : std::string(),
                 page != nullptr ? page->objectName().toStdString() : std::string());
    // An earlier document of the same page stays: the new one is numbered on.
    std::string path = stem + ".rtf";
    for (int number = 2; files.fileExists(path); ++number) {
        path = stem + "-" + std::to_string(number) + ".rtf";
    }
    if (!step([&]() -> vb::Status {
            const std::string rtf = document.rtf();
            QFile file(QString::fromStdString(path));
            if (!file.open(QIODevice::WriteOnly) ||
                file.write(rtf.data(), static_cast<qint64>(rtf.size())) != static_cast<qint64>(rtf.size()) ||
                !file.flush()) {
                file.close();
                QFile::remove(QString::fromStdString(path));
                return run::ProgramRun::pathError(path);
            }
            return {};
        })) {
        return;
    }
    if (!run.desktop().open(path)) {
        run.dialogs().messageBox(notOpenedText(run.SPRACHE(), path), platform::MsgButtons::Ok,
                                 platform::MsgIcon::Information, title);
    }
}

} // namespace shell

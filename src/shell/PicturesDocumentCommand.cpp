#include "shell/PicturesDocumentCommand.h"

#include "layout/PageGeometry.h"
#include "layout/StepRunner.h"
#include "platform/Desktop.h"
#include "platform/RtfDocument.h"
#include "qtplatform/PictureBox.h"
#include "run/ProgramRun.h"
#include "runctx/WindowHost.h"
#include "shell/BusyCursor.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QTemporaryFile>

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

void PicturesDocumentCommand::run(runctx::WindowHost& host, const std::string& title) {
    BusyCursor busy;
    const QWidget* page = host.activeChild();
    const platform::RtfDocument document = page != nullptr ? documentOf(*page) : platform::RtfDocument{};
    run::ProgramRun& run = host.run();
    layout::StepRunner step(run.dialogs(), title);
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/VELK-XXXXXX.rtf"));
    // The document outlives the command: the word processor reads it later.
    file.setAutoRemove(false);
    std::string path;
    if (!step([&]() -> vb::Status {
            const std::string rtf = document.rtf();
            if (!file.open() ||
                file.write(rtf.data(), static_cast<qint64>(rtf.size())) != static_cast<qint64>(rtf.size()) ||
                !file.flush()) {
                return run::ProgramRun::pathError(file.fileName().toStdString());
            }
            path = file.fileName().toStdString();
            file.close();
            return {};
        })) {
        return;
    }
    step([&]() -> vb::Status {
        if (path.empty() || !run.desktop().open(path)) {
            return run::ProgramRun::pathError(path);
        }
        return {};
    });
}

} // namespace shell

/*
 * Moves text and pictures between the application's clipboard and the program's own types. Each
 * read first asks whether that kind of content is present, so an empty optional means there is
 * none. Pictures pass through the two conversion functions at the end, which are each other's
 * reverse.
 */
#include "qtplatform/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <cstring>

namespace qtplatform {

void QtClipboard::clear() {
    QGuiApplication::clipboard()->clear();
}

void QtClipboard::setText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

std::optional<std::string> QtClipboard::text() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasText()) {
        return std::nullopt;
    }
    return data->text().toStdString();
}

void QtClipboard::setPicture(const platform::ClipboardPicture& picture) {
    QGuiApplication::clipboard()->setImage(imageOf(picture));
}

std::optional<platform::ClipboardPicture> QtClipboard::picture() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasImage()) {
        return std::nullopt;
    }
    return clipboardPictureOf(QGuiApplication::clipboard()->image());
}

// The conversion comes first so that each pixel is one 32-bit value with alpha in the top byte.
// Rows are packed without gaps: at width 4, row 2 starts at index 8. They are copied singly
// because QImage sets the distance between its own scan lines.
platform::ClipboardPicture clipboardPictureOf(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    platform::ClipboardPicture picture;
    picture.width = argb.width();
    picture.height = argb.height();
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
    for (int y = 0; y < argb.height(); ++y) {
        std::memcpy(picture.pixels.data() +
                        static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width),
                    argb.constScanLine(y), static_cast<std::size_t>(picture.width) * sizeof(std::uint32_t));
    }
    return picture;
}

// The picture must hold at least width times height pixels, since the copy relies on the two
// sizes.
QImage imageOf(const platform::ClipboardPicture& picture) {
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height; ++y) {
        std::memcpy(image.scanLine(y),
                    picture.pixels.data() +
                        static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width),
                    static_cast<std::size_t>(picture.width) * sizeof(std::uint32_t));
    }
    return image;
}

} // namespace qtplatform

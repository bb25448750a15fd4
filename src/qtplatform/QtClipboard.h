#pragma once

#include "platform/Clipboard.h"

class QImage;

namespace qtplatform {

// The application's clipboard (QGuiApplication::clipboard()); needs the application object.
class QtClipboard : public platform::Clipboard {
public:
    void clear() override;
    void setText(const std::string& text) override;
    std::optional<std::string> text() const override;
    void setPicture(const platform::ClipboardPicture& picture) override;
    std::optional<platform::ClipboardPicture> picture() const override;
};

// A Qt image as the clipboard's picture, and back.
platform::ClipboardPicture clipboardPictureOf(const QImage& image);
QImage imageOf(const platform::ClipboardPicture& picture);

} // namespace qtplatform

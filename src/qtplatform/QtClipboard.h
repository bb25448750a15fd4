#pragma once

#include "platform/Clipboard.h"

namespace qtplatform {

// The application's clipboard (QGuiApplication::clipboard()); needs the application object.
class QtClipboard : public platform::Clipboard {
public:
    void clear() override;
    void setText(const std::string& text) override;
    std::optional<std::string> text() const override;
};

} // namespace qtplatform

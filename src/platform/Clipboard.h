#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A picture as the clipboard holds it: width × height pixels, row by row from the top, each 0xAARRGGBB.
struct ClipboardPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    bool operator==(const ClipboardPicture&) const = default;
};

// The system clipboard: plain text (UTF-8) or a picture. Putting either on it replaces what it held.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    // Empties the clipboard of every format.
    virtual void clear() = 0;
    virtual void setText(const std::string& text) = 0;
    // The clipboard's plain text, or nothing when it holds none.
    virtual std::optional<std::string> text() const = 0;
    virtual void setPicture(const ClipboardPicture& picture) = 0;
    // The clipboard's picture, or nothing when it holds none.
    virtual std::optional<ClipboardPicture> picture() const = 0;
};

// The test fake: a clipboard in memory.
class MemoryClipboard : public Clipboard {
public:
    void clear() override {
        m_text.reset();
        m_picture.reset();
    }
    void setText(const std::string& text) override {
        clear();
        m_text = text;
    }
    std::optional<std::string> text() const override { return m_text; }
    void setPicture(const ClipboardPicture& picture) override {
        clear();
        m_picture = picture;
    }
    std::optional<ClipboardPicture> picture() const override { return m_picture; }

private:
    std::optional<std::string> m_text;
    std::optional<ClipboardPicture> m_picture;
};

} // namespace platform

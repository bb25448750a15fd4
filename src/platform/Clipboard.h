#pragma once

#include <optional>
#include <string>

namespace platform {

// The system clipboard, plain text only (UTF-8).
class Clipboard {
public:
    virtual ~Clipboard() = default;

    // Empties the clipboard of every format.
    virtual void clear() = 0;
    virtual void setText(const std::string& text) = 0;
    // The clipboard's plain text, or nothing when it holds none.
    virtual std::optional<std::string> text() const = 0;
};

// The test fake: a clipboard in memory.
class MemoryClipboard : public Clipboard {
public:
    void clear() override { m_text.reset(); }
    void setText(const std::string& text) override { m_text = text; }
    std::optional<std::string> text() const override { return m_text; }

private:
    std::optional<std::string> m_text;
};

} // namespace platform

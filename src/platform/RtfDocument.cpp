/*
 * Builds an RTF body by appending to m_body as text, paragraph breaks and pictures arrive, so the
 * order of calls is the order in the document. Everything outside printable ASCII is escaped on
 * the way in. rtf() only wraps the body in a header and a closing brace, so it can be called at
 * any time and typing can go on afterwards.
 */
#include "platform/RtfDocument.h"

#include "vb/Utf8.h"

#include <cmath>

namespace platform {

namespace {

constexpr double kTwipsPerMm = 56.7;

// Rounds to the nearest whole twip: 10 mm gives 567.
long twips(double mm) {
    return std::lround(mm * kTwipsPerMm);
}

} // namespace

void RtfDocument::TypeText(const std::string& text) {
    for (const char32_t c : vb::toUtf32(text)) {
        // These three characters are RTF syntax and need a backslash to stand for themselves.
        if (c == U'\\' || c == U'{' || c == U'}') {
            m_body += '\\';
            m_body += static_cast<char>(c);
        } else if (c == U'\t') {
            // The space ends the control word and is not shown; without it, following letters
            // would join the word.
            m_body += "\\tab ";
        } else if (c == U'\n') {
            m_body += "\\line ";
        } else if (c >= 0x20 && c < 0x7f) {
            m_body += static_cast<char>(c);
        } else if (c >= 0x20) {
            // \uN takes a signed 16-bit number; characters beyond go as their UTF-16 surrogate pair.
            const auto unit = [this](std::uint32_t u) {
                m_body +=
                    "\\u" + std::to_string(static_cast<std::int16_t>(static_cast<std::uint16_t>(u))) + "?";
            };
            if (c > 0xffff) {
                const std::uint32_t v = static_cast<std::uint32_t>(c) - 0x10000;
                unit(0xd800 + (v >> 10));
                unit(0xdc00 + (v & 0x3ff));
            } else {
                unit(static_cast<std::uint32_t>(c));
            }
        }
    }
}

void RtfDocument::TypeParagraph() {
    m_body += "\\par\n";
}

void RtfDocument::pastePng(const std::vector<std::uint8_t>& png, int widthPx, int heightPx, double widthMm,
                           double heightMm) {
    static constexpr char kHex[] = "0123456789abcdef";
    // The line break after the last size matters: the first hex digits would otherwise be read as
    // part of that number, 567 followed by 89 becoming 56789.
    m_body += "{\\pict\\pngblip\\picw" + std::to_string(widthPx) + "\\pich" + std::to_string(heightPx) +
              "\\picwgoal" + std::to_string(twips(widthMm)) + "\\pichgoal" + std::to_string(twips(heightMm)) +
              "\n";
    std::size_t column = 0;
    for (const std::uint8_t byte : png) {
        m_body += kHex[byte >> 4];
        m_body += kHex[byte & 0x0f];
        // Breaks the line after 64 bytes, that is 128 hex digits; readers skip line breaks inside
        // picture data.
        if (++column == 64) {
            m_body += '\n';
            column = 0;
        }
    }
    m_body += "}";
}

std::string RtfDocument::rtf() const {
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\uc1\\f0\\fs20\n" + m_body +
           "}\n";
}

} // namespace platform

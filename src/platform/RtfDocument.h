#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// A word-processor document built the way a user types it: text, paragraph breaks and pasted pictures, in
// that order. It is written as RTF, which every word processor opens; pictures are embedded PNG data shown
// at a size in millimetres (56.7 twips to the millimetre).
class RtfDocument {
public:
    // Text in UTF-8 at the insertion point.
    void TypeText(const std::string& text);
    void TypeParagraph();
    // A PNG picture of `widthPx` × `heightPx` pixels, shown `widthMm` × `heightMm` large.
    void pastePng(const std::vector<std::uint8_t>& png, int widthPx, int heightPx, double widthMm,
                  double heightMm);

    // The whole document as RTF text (ASCII).
    std::string rtf() const;

private:
    std::string m_body;
};

} // namespace platform

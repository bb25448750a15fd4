#include "drawing/BraceMarkup.h"

#include "vb/SymbolFont.h"
#include "vb/Utf8.h"

namespace drawing {

std::string BraceMarkup::plainText(std::string_view text) {
    const ParsedMarkup parsed = parse(text);
    if (parsed.error) {
        return measuringText(text);
    }
    // The slots the grid's header draws in; slots 3 and 5 are the Symbol font.
    const MarkupPolicy policy = MarkupPolicy::grid();
    std::string out;
    bool greek = false;
    for (const MarkupPiece& piece : parsed.pieces) {
        if (const int slot = slotOf(piece, policy); slot >= 0) {
            greek = slot == 3 || slot == 5;
        }
        for (const char32_t c : piece.chars) {
            vb::appendUtf8(out, greek ? vb::symbolFontToUnicode(c) : c);
        }
    }
    return out;
}

} // namespace drawing

#pragma once

#include "drawing/Canvas.h"
#include "drawing/MarkupFontSet.h"
#include "vb/Status.h"
#include "vb/VbError.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drawing {

// What a caller's markup drawing does differently. The drawing object, the tables, the header/footer and the
// input grid all draw the same format; these switches are where they part.
struct MarkupPolicy {
    bool pointSymbols = true;     // "s" groups draw a point symbol (else their letters, in the previous font)
    bool raiseGreek = true;       // "g" pieces are raised by 0.1 × the height of "g"
    bool rewriteNumbers = true;   // a whole text "1.5E-03" is drawn as "1.5*10" with a raised "-03"
    bool shiftCodedChars = false; // a "c" character moves right by 0.35 × its height first (header on paper)

    static MarkupPolicy drawing() { return {true, true, true, false}; }
    static MarkupPolicy table() { return {false, true, false, false}; }
    static MarkupPolicy headerFooter(bool onPaper) { return {false, false, false, onPaper}; }
    // The input grid's header: no point symbols, Greek not raised, numbers drawn as written.
    static MarkupPolicy grid() { return {false, false, false, false}; }
};

// One piece of a markup text: a plain run, or the characters of a group with its code.
struct MarkupPiece {
    bool plain = true;
    std::string code;     // the group's code ("", "g", "h", "t", "gh", "gt", "c", "s" or any other)
    std::u32string chars; // the piece's characters; for "c" the one character of the code
};

struct ParsedMarkup {
    std::vector<MarkupPiece> pieces;
    // A group without "," ends the text there (no message).
    bool stopped = false;
    // Malformed markup: a group without "}", a count that is not a number, a "c" code above 255.
    std::optional<vb::Error> error;
};

// Brace markup: plain characters and groups "{code,n}" that style the n characters after them ("g" Greek,
// "h"/"t" raised/lowered and smaller, "gh"/"gt" both, "c" the character with Windows-1252 code n, "s" a point
// symbol whose number follows). Greek letters are drawn as Unicode Greek in the ordinary font.
class BraceMarkup {
public:
    // Draws a turned piece (UTF-8) with its upper left corner at (x, y) in `font`; the drawing object routes
    // this to its turned-text operation.
    using TurnedDrawer =
        std::function<void(const std::string& piece, int angle, double x, double y, const Font& font)>;
    // Draws point symbol `number` centred at (x, y).
    using SymbolDrawer = std::function<void(int number, double x, double y)>;

    static ParsedMarkup parse(std::string_view text);
    // The text measured for alignment: every group from "{" through the next "}" removed (a "{" without a
    // later "}" stays, with the rest).
    static std::string measuringText(std::string_view text);
    // The text as a plain string for places that cannot draw markup (box titles): groups give their
    // characters, Greek ones as Unicode Greek ("Spalte {g,1}Dl" → "Spalte Δl"). Malformed markup gives
    // measuringText.
    static std::string plainText(std::string_view text);
    // "1.5E-03" → "1.5*10{h,3}-03" when the whole text reads as a number with an exponent; else nothing.
    static std::optional<std::string> rewriteNumber(std::string_view text);

    // The font slot a piece is drawn in; -1 keeps the previous piece's slot.
    static int slotOf(const MarkupPiece& piece, const MarkupPolicy& policy);

    // Draws parsed pieces from the upper left corner (startX, startY) of the first piece, along the angle
    // (degrees, counter-clockwise; 0 upright). Slot 0 of `fonts` must hold the surface's font; the surface
    // ends with it. Turned pieces go through `turned`, symbols through `symbol`.
    static void drawPieces(Canvas& canvas, const MarkupFontSet& fonts, const MarkupPolicy& policy,
                           const std::vector<MarkupPiece>& pieces, double startX, double startY, int angle,
                           const TurnedDrawer& turned, const SymbolDrawer& symbol);

    // Upright markup text anchored at (x, y): arx 0/1/2 left end, centre, right end; ary 0/1/2 top, middle,
    // bottom, measured with the surface's current font (which becomes slot 0). The table and header classes
    // draw their texts with this. Returns the error of malformed markup (pieces before it are drawn).
    static vb::Status drawAligned(Canvas& canvas, MarkupFontSet& fonts, const MarkupPolicy& policy,
                                  std::string_view text, double x, double y, int arx, int ary,
                                  const SymbolDrawer& symbol = {});

    // Puts a slot's font on the surface (a Symbol slot is drawn in the base font).
    static void applySlot(Canvas& canvas, const MarkupFontSet& fonts, int slot);
    // The characters of a piece as drawn (Greek letters for Symbol slots), UTF-8.
    static std::string displayText(const MarkupPiece& piece, const MarkupFontSet& fonts, int slot);
};

} // namespace drawing

#include "drawing/BraceMarkup.h"

#include "vb/Cp1252.h"
#include "vb/SymbolFont.h"
#include "vb/Utf8.h"

#include <charconv>
#include <cmath>

namespace drawing {

namespace {

std::string trim(std::string_view s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) {
        return {};
    }
    const auto e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

ParsedMarkup BraceMarkup::parse(std::string_view text) {
    ParsedMarkup out;
    const std::u32string s = vb::toUtf32(text);
    std::size_t pos = 0;
    while (true) {
        const auto brace = s.find(U'{', pos);
        MarkupPiece plainPiece;
        plainPiece.chars = s.substr(pos, brace == std::u32string::npos ? std::u32string::npos : brace - pos);
        out.pieces.push_back(std::move(plainPiece));
        if (brace == std::u32string::npos) {
            return out;
        }
        const auto comma = s.find(U',', brace + 1);
        if (comma == std::u32string::npos) {
            out.stopped = true;
            return out;
        }
        const auto close = s.find(U'}', comma + 1);
        if (close == std::u32string::npos) {
            out.error = vb::runtimeError(vb::kInvalidCall);
            return out;
        }
        MarkupPiece group;
        group.plain = false;
        group.code = vb::toUtf8(s.substr(brace + 1, comma - brace - 1));
        const std::string countText = trim(vb::toUtf8(s.substr(comma + 1, close - comma - 1)));
        int n = 0;
        const auto res = std::from_chars(countText.data(), countText.data() + countText.size(), n);
        if (countText.empty() || res.ec != std::errc() || res.ptr != countText.data() + countText.size()) {
            out.error = vb::runtimeError(vb::kTypeMismatch);
            return out;
        }
        if (group.code == "c") {
            if (n < 0 || n > 255) {
                out.error = vb::runtimeError(vb::kInvalidCall);
                return out;
            }
            group.chars = std::u32string(1, vb::cp1252ToUnicode(static_cast<unsigned char>(n)));
            pos = close + 1;
        } else {
            if (n < 0) {
                out.error = vb::runtimeError(vb::kInvalidCall);
                return out;
            }
            const std::size_t start = close + 1;
            const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(n), s.size() - start);
            group.chars = s.substr(start, count);
            pos = start + count;
        }
        out.pieces.push_back(std::move(group));
    }
}

std::string BraceMarkup::measuringText(std::string_view text) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto brace = text.find('{', pos);
        if (brace == std::string_view::npos) {
            out.append(text.substr(pos));
            break;
        }
        const auto close = text.find('}', brace + 1);
        if (close == std::string_view::npos) {
            out.append(text.substr(pos));
            break;
        }
        out.append(text.substr(pos, brace - pos));
        pos = close + 1;
    }
    return out;
}

std::optional<std::string> BraceMarkup::rewriteNumber(std::string_view text) {
    // A formatted number: optional blanks and sign, digits with one decimal sign ("." or ","), an exponent.
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') {
        ++i;
    }
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    bool digits = false;
    while (i < n && isDigit(text[i])) {
        ++i;
        digits = true;
    }
    if (i < n && (text[i] == '.' || text[i] == ',')) {
        ++i;
        while (i < n && isDigit(text[i])) {
            ++i;
            digits = true;
        }
    }
    if (!digits || i >= n || (text[i] != 'E' && text[i] != 'e')) {
        return std::nullopt;
    }
    const std::size_t e = i++;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    bool expDigits = false;
    while (i < n && isDigit(text[i])) {
        ++i;
        expDigits = true;
    }
    while (i < n && text[i] == ' ') {
        ++i;
    }
    if (!expDigits || i != n) {
        return std::nullopt;
    }
    const std::string_view after = text.substr(e + 1);
    return std::string(text.substr(0, e)) + "*10{h," + std::to_string(after.size()) + "}" +
           std::string(after);
}

int BraceMarkup::slotOf(const MarkupPiece& piece, const MarkupPolicy& policy) {
    if (piece.plain || piece.code.empty() || piece.code == "c") {
        return 2;
    }
    if (piece.code == "g") {
        return 3;
    }
    if (piece.code == "h" || piece.code == "t") {
        return 4;
    }
    if (piece.code == "gh" || piece.code == "gt") {
        return 5;
    }
    (void)policy;
    return -1;
}

void BraceMarkup::applySlot(Canvas& canvas, const MarkupFontSet& fonts, int slot) {
    Font f = fonts.slot(slot);
    if (fonts.isSymbol(slot)) {
        f.name = fonts.baseName();
    }
    canvas.setFont(f);
}

std::string BraceMarkup::displayText(const MarkupPiece& piece, const MarkupFontSet& fonts, int slot) {
    if (!fonts.isSymbol(slot)) {
        return vb::toUtf8(piece.chars);
    }
    std::string out;
    for (char32_t c : piece.chars) {
        vb::appendUtf8(out, vb::symbolFontToUnicode(c));
    }
    return out;
}

void BraceMarkup::drawPieces(Canvas& canvas, const MarkupFontSet& fonts, const MarkupPolicy& policy,
                             const std::vector<MarkupPiece>& pieces, double startX, double startY, int angle,
                             const TurnedDrawer& turned, const SymbolDrawer& symbol) {
    const double a = angle * 0.017453292;
    const double c = std::cos(a);
    const double s = std::sin(a);
    int slot = 0;
    double x0 = startX;
    double y0 = startY;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const MarkupPiece& piece = pieces[k];
        const int wanted = slotOf(piece, policy);
        if (wanted >= 0) {
            slot = wanted;
        }
        applySlot(canvas, fonts, slot);
        const bool isSymbol = policy.pointSymbols && !piece.plain && piece.code == "s";
        const std::string shown = isSymbol ? vb::toUtf8(piece.chars) : displayText(piece, fonts, slot);

        double d = 0;
        if (isSymbol) {
            d = -0.5 * canvas.textHeight("s");
        } else if (!piece.plain) {
            if (piece.code == "g" && policy.raiseGreek) {
                d = 0.1 * canvas.textHeight("g");
            } else if (piece.code == "h" || piece.code == "gh") {
                d = 0.25 * canvas.textHeight(shown);
            } else if (piece.code == "t" || piece.code == "gt") {
                d = -0.35 * canvas.textHeight(shown);
            }
        }
        if (!piece.plain && piece.code == "c" && policy.shiftCodedChars) {
            const double shift = 0.35 * canvas.textHeight(shown);
            x0 += shift * c;
            y0 -= shift * s;
        }
        const double x = x0 - d * s;
        const double y = y0 - d * c;
        if (isSymbol) {
            int number = 0;
            for (char32_t ch : piece.chars) {
                if (ch < U'0' || ch > U'9' || number > 100000) {
                    break;
                }
                number = number * 10 + static_cast<int>(ch - U'0');
            }
            if (symbol) {
                symbol(number, x + 0.5 * c, y);
            }
        } else if (!shown.empty()) {
            if (angle != 0 && turned) {
                turned(shown, angle, x, y, canvas.font());
            } else {
                canvas.setCurrentPosition(x, y);
                canvas.print(shown);
            }
        }
        const double pw = canvas.textWidth(shown);
        applySlot(canvas, fonts, 0);
        if (k + 1 < pieces.size()) {
            x0 += pw * c;
            y0 -= pw * s;
        }
    }
}

vb::Status BraceMarkup::drawAligned(Canvas& canvas, MarkupFontSet& fonts, const MarkupPolicy& policy,
                                    std::string_view text, double x, double y, int arx, int ary,
                                    const SymbolDrawer& symbol) {
    if (text.empty()) {
        return {};
    }
    fonts.setSlot0(canvas.font());
    const std::string measured = measuringText(text);
    const double w = canvas.textWidth(measured);
    const double h = canvas.textHeight(measured);
    double x0 = x;
    if (arx == 1) {
        x0 = x - w / 2;
    } else if (arx == 2) {
        x0 = x - w;
    }
    double y0 = y;
    if (ary == 1) {
        y0 = y - h / 2;
    } else if (ary == 2) {
        y0 = y - h;
    }
    const ParsedMarkup parsed = parse(text);
    drawPieces(canvas, fonts, policy, parsed.pieces, x0, y0, 0, {}, symbol);
    if (parsed.error) {
        return *parsed.error;
    }
    return {};
}

} // namespace drawing

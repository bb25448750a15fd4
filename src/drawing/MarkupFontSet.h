#pragma once

#include "drawing/Font.h"

#include <array>
#include <optional>

namespace drawing {

// The six font slots of every class that draws brace-markup text. Slot 0 holds the surface's own font while
// a text is drawn; slots 1..5 are built from the base font: 1 and 2 copies, 3 "Symbol", 4 the base size
// / 1.175 made whole (halves to even), 5 "Symbol" at that size. Changing a slot never changes the surface.
class MarkupFontSet {
public:
    static constexpr const char* kSymbolFontName = "Symbol";

    // Rebuilds slots 1..5 from the base font (its size as the surface reports it).
    void build(const Font& base);
    void setSlot0(const Font& font) { m_slots[0] = font; }
    // The font of a slot; an empty slot gives the base font of the last build.
    const Font& slot(int index) const;
    bool isSymbol(int index) const { return slot(index).name == kSymbolFontName; }
    // The name a Symbol slot is drawn in: the base font (its letters are mapped to Greek characters).
    const std::string& baseName() const { return m_base.name; }

    // The reduced size of slots 4 and 5 for a base size.
    static double reducedSize(double baseSize);

private:
    std::array<std::optional<Font>, 6> m_slots;
    Font m_base;
};

} // namespace drawing

#pragma once

#include "drawing/Canvas.h"
#include "drawing/Font.h"

#include <cstdint>
#include <functional>
#include <string>

namespace inputcore {

// The picture box the input grid lays over its header row and draws the two-line column headings on. It
// measures in twips; its canvas measures in millimetres (twips / 56.7) and keeps what is drawn.
class HeaderPicture {
public:
    virtual ~HeaderPicture() = default;
    // Places the picture in the grid's container.
    virtual void Move(double leftTwips, double topTwips) = 0;
    virtual double Left() const = 0;
    virtual double Top() const = 0;
    virtual void Width(double twips) = 0;
    virtual void Height(double twips) = 0;
    virtual double Width() const = 0;
    virtual double Height() const = 0;
    // The picture's own font, which its canvas starts with.
    virtual drawing::Font Font() const = 0;
    virtual void ToolTipText(const std::string& text) = 0;
    virtual std::string ToolTipText() const = 0;
    // Draws on the kept picture; the canvas starts with the picture's font.
    virtual void draw(const std::function<void(drawing::Canvas&)>& drawing) = 0;
};

} // namespace inputcore

#pragma once

#include "drawing/Color.h"
#include "drawing/Font.h"

#include <string>
#include <string_view>

namespace drawing {

// Pen styles, numbered as the platform's pen styles.
enum class LineStyle : int {
    Solid = 0,
    Dash = 1,
    Dot = 2,
    DashDot = 3,
    DashDotDot = 4,
    None = 5,
    InsideFrame = 6
};

// Fill styles of boxes and circles, numbered as the surfaces number them.
enum class FillStyle : int {
    Solid = 0,
    Transparent = 1,
    Horizontal = 2,
    Vertical = 3,
    UpwardDiagonal = 4,
    DownwardDiagonal = 5,
    Cross = 6,
    DiagonalCross = 7
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// A drawing surface measured in device millimetres from its top left corner (y grows downward): a picture on
// the screen, a printed page, a PDF or SVG file, an image, or the recording canvas of the tests. Every page,
// picture and table draws through this interface, so a picture's screen position is its printed position.
//
// The surface keeps the state the drawing code works with, as the original picture boxes and the printer did:
// a pen (style, width, foreground colour), a fill (style and colour, used by boxes and circles), a font, the
// current position, a background colour and an optional clip rectangle. The foreground colour is shared by
// lines and text: setting the text colour changes the line colour too.
//
// Text is laid out device-independently: widths and heights are those of the font at its reported size,
// whatever the device's resolution, so screen and print break and align text alike. Strings are UTF-8.
class Canvas {
public:
    virtual ~Canvas() = default;

    // --- Surface ---------------------------------------------------------------------------------------
    // Size of the surface in mm (the surface's twips / 56.7 for pictures; the sheet for printed pages).
    virtual double width() const = 0;
    virtual double height() const = 0;
    // Device pixels per mm; pen widths are whole device pixels.
    virtual double pixelsPerMmX() const = 0;
    virtual double pixelsPerMmY() const = 0;
    // The logical resolution text is laid out for (96 on every surface, so that print matches the screen).
    virtual double textDpi() const { return 96.0; }
    // A picture on the screen, or paper (the printer, PDF, SVG and image files): pictures pan with their
    // scroll bars, paper does not.
    virtual bool isPaper() const { return false; }

    // --- Pen, fill, colours ---------------------------------------------------------------------------
    void setDrawStyle(LineStyle style) { m_drawStyle = style; }
    LineStyle drawStyle() const { return m_drawStyle; }
    // Width in mm; 0 is the thinnest line of the device (one pixel).
    void setDrawWidth(double mm) { m_drawWidth = mm < 0 ? 0 : mm; }
    double drawWidth() const { return m_drawWidth; }
    // The pen width in whole device pixels, never below one.
    int drawWidthPixels() const { return penPixels(m_drawWidth, pixelsPerMmX()); }
    static int penPixels(double widthMm, double pixelsPerMm);
    void setForeColor(Color color) { m_foreColor = color; }
    Color foreColor() const { return m_foreColor; }
    void setFillStyle(FillStyle style) { m_fillStyle = style; }
    FillStyle fillStyle() const { return m_fillStyle; }
    void setFillColor(Color color) { m_fillColor = color; }
    Color fillColor() const { return m_fillColor; }
    void setBackColor(Color color) { m_backColor = color; }
    Color backColor() const { return m_backColor; }
    // Whether text is drawn without a background box (default true).
    void setFontTransparent(bool transparent) { m_fontTransparent = transparent; }
    bool fontTransparent() const { return m_fontTransparent; }

    // --- Font and text measurement ----------------------------------------------------------------------
    // Sets the font; its size is stored as the surface reports it (reportedFontSize).
    void setFont(const Font& font);
    const Font& font() const { return m_font; }
    // The size a surface reports for a requested size: the nearest whole pixel height at textDpi (96), as
    // the screen renders it (8 gives 8.25, 10 gives 9.75, 12 stays 12).
    static double reportedFontSize(double points);
    // Width and height in mm of a one-line text in the current font (height: the font's line height, the
    // same for every text).
    virtual double textWidth(std::string_view text) const = 0;
    virtual double textHeight(std::string_view text) const = 0;

    // --- Current position --------------------------------------------------------------------------------
    double currentX() const { return m_currentX; }
    double currentY() const { return m_currentY; }
    void setCurrentPosition(double x, double y) {
        m_currentX = x;
        m_currentY = y;
    }

    // --- Drawing -----------------------------------------------------------------------------------------
    // A segment in the foreground colour with the pen; the current position moves to the second point.
    void line(double x1, double y1, double x2, double y2);
    // An open box: outline with the pen, inside by the fill style and colour. Current position: second point.
    void box(double x1, double y1, double x2, double y2);
    // A box filled, border and inside, with `color`. Current position: second point.
    void filledBox(double x1, double y1, double x2, double y2, Color color);
    // A circle in the foreground colour, inside by the fill style and colour. Current position: the centre.
    void circle(double cx, double cy, double r);
    // An arc from `start` counter-clockwise (as seen) to `end`, angles in radians, 0 pointing right.
    void arc(double cx, double cy, double r, double start, double end);
    // One pixel in the foreground colour. Current position: the point.
    void point(double x, double y);
    // Text with its upper left corner at the current position, in the font and foreground colour; the current
    // x advances by its width.
    void print(std::string_view text);
    // Text turned by `angleDegrees` counter-clockwise about its upper left corner (x, y), in the current
    // font's name and styles with the given cell height (ascent + descent) in mm.
    void printRotated(double x, double y, std::string_view text, double angleDegrees, double cellHeightMm);
    // Text aligned inside a box (one line; no clipping). Convenience for tables.
    void printInBox(double x1, double y1, double x2, double y2, std::string_view text, HAlign h, VAlign v);
    // The whole surface in the background colour; the current position returns to (0, 0).
    void clear();
    // Clip every later drawing to a rectangle, or drop the clip.
    void setClip(double x1, double y1, double x2, double y2);
    void resetClip();

protected:
    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void drawBox(double x1, double y1, double x2, double y2) = 0;
    virtual void drawFilledBox(double x1, double y1, double x2, double y2, Color color) = 0;
    virtual void drawCircle(double cx, double cy, double r) = 0;
    virtual void drawArc(double cx, double cy, double r, double start, double end) = 0;
    virtual void drawPoint(double x, double y) = 0;
    virtual void drawText(double x, double y, std::string_view text) = 0;
    virtual void drawRotatedText(double x, double y, std::string_view text, double angleDegrees,
                                 double cellHeightMm) = 0;
    virtual void drawClear() = 0;
    virtual void applyClip(bool on, double x1, double y1, double x2, double y2) = 0;

private:
    LineStyle m_drawStyle = LineStyle::Solid;
    double m_drawWidth = 0;
    Color m_foreColor = kBlack;
    FillStyle m_fillStyle = FillStyle::Transparent;
    Color m_fillColor = kBlack;
    Color m_backColor = kWhite;
    bool m_fontTransparent = true;
    Font m_font{"Arial", 8.25};
    double m_currentX = 0;
    double m_currentY = 0;
};

} // namespace drawing

#pragma once

#include "drawing/SurfaceCanvas.h"

#include <string>
#include <string_view>
#include <vector>

namespace drawing {

// A canvas that records what is drawn, for tests. Coordinates are rounded to 0.01 mm; each primitive carries
// the style it was drawn with (pen and colour for strokes, fill for boxes and circles, font and colour for
// text). Text is measured with FixedTextMetrics, so results do not depend on the fonts of the machine.
//
// Dump format, one primitive a line:
//   line 20.00 13.68 150.00 61.58 | #000000 s0 1px
//   box 0.00 0.00 10.00 5.00 | #000000 s0 1px fill1 #000000
//   fbox 0.00 0.00 10.00 5.00 | #ff0000
//   circle 50.00 50.00 10.00 | #000000 s0 1px fill1 #000000
//   arc 50.00 50.00 10.00 0.0000 1.5708 | #000000 s0 1px fill1 #000000   (angles in radians, 4 decimals)
//   point 1.00 2.00 | #000000
//   text 10.00 20.00 "abc" | Arial 8.25 #000000          (bold, italic, underline add " b", " i", " u")
//   rtext 10.00 20.00 90 3.97 "abc" | Arial 8.25 #000000  (angle in degrees, cell height in mm)
//   clear | #ffffff
//   clip 0.00 0.00 100.00 50.00   /   noclip
class RecordingCanvas : public SurfaceCanvas {
public:
    struct Op {
        std::string kind;
        std::vector<double> values; // rounded as dumped
        std::string text;
        std::string style;
        std::string str() const;
    };

    // A surface of the given size in mm with the given device resolution (default: the 96-dpi screen).
    RecordingCanvas(double widthMm, double heightMm, double pixelsPerMmX = 96.0 / 25.4,
                    double pixelsPerMmY = 96.0 / 25.4);
    // A picture of the given size in twips (mm = twips / 56.7).
    static RecordingCanvas fromTwips(double widthTwips, double heightTwips);

    double textWidth(std::string_view text) const override;
    double textHeight(std::string_view text) const override;
    using SurfaceCanvas::setPaper;

    const std::vector<Op>& ops() const { return m_ops; }
    // The recorded primitives of one kind ("line", "text", ...).
    std::vector<Op> ops(std::string_view kind) const;
    std::string dump() const;
    // Dumps of the primitives of one kind, without their style.
    std::vector<std::string> geometry(std::string_view kind) const;
    void reset() { m_ops.clear(); }

protected:
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawBox(double x1, double y1, double x2, double y2) override;
    void drawFilledBox(double x1, double y1, double x2, double y2, Color color) override;
    void drawCircle(double cx, double cy, double r) override;
    void drawArc(double cx, double cy, double r, double start, double end) override;
    void drawPoint(double x, double y) override;
    void drawText(double x, double y, std::string_view text) override;
    void drawRotatedText(double x, double y, std::string_view text, double angleDegrees,
                         double cellHeightMm) override;
    void drawClear() override;
    void applyClip(bool on, double x1, double y1, double x2, double y2) override;

private:
    std::string penStyle() const;
    std::string fillStyleText() const;
    std::string fontStyle() const;
    void add(std::string kind, std::vector<double> values, std::string style, std::string text = {});

    std::vector<Op> m_ops;
};

} // namespace drawing

#include "drawing/RecordingCanvas.h"

#include "drawing/FixedTextMetrics.h"

#include <charconv>
#include <cmath>

namespace drawing {

namespace {

double roundTo(double v, int decimals) {
    const double f = std::pow(10.0, decimals);
    const double r = std::round(v * f) / f;
    return r == 0 ? 0.0 : r; // no "-0.00"
}

std::string fixed(double v, int decimals) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, roundTo(v, decimals), std::chars_format::fixed, decimals);
    return std::string(buf, res.ptr);
}

} // namespace

std::string RecordingCanvas::Op::str() const {
    std::string out = kind;
    for (std::size_t i = 0; i < values.size(); ++i) {
        out += ' ';
        // Arc angles carry four decimals; the rotated text's angle is whole degrees.
        if (kind == "arc" && i >= 3) {
            out += fixed(values[i], 4);
        } else if (kind == "rtext" && i == 2) {
            out += fixed(values[i], 0);
        } else {
            out += fixed(values[i], 2);
        }
    }
    if (kind == "text" || kind == "rtext") {
        out += " \"" + text + "\"";
    }
    if (!style.empty()) {
        out += " | " + style;
    }
    return out;
}

RecordingCanvas::RecordingCanvas(double widthMm, double heightMm, double pixelsPerMmX, double pixelsPerMmY)
    : SurfaceCanvas(widthMm, heightMm, pixelsPerMmX, pixelsPerMmY, false) {}

RecordingCanvas RecordingCanvas::fromTwips(double widthTwips, double heightTwips) {
    return RecordingCanvas(widthTwips / 56.7, heightTwips / 56.7);
}

double RecordingCanvas::textWidth(std::string_view text) const {
    return FixedTextMetrics::width(font(), text);
}

double RecordingCanvas::textHeight(std::string_view) const {
    return FixedTextMetrics::height(font());
}

std::vector<RecordingCanvas::Op> RecordingCanvas::ops(std::string_view kind) const {
    std::vector<Op> out;
    for (const auto& op : m_ops) {
        if (op.kind == kind) {
            out.push_back(op);
        }
    }
    return out;
}

std::string RecordingCanvas::dump() const {
    std::string out;
    for (const auto& op : m_ops) {
        out += op.str();
        out += '\n';
    }
    return out;
}

std::vector<std::string> RecordingCanvas::geometry(std::string_view kind) const {
    std::vector<std::string> out;
    for (auto op : ops(kind)) {
        op.style.clear();
        out.push_back(op.str());
    }
    return out;
}

std::string RecordingCanvas::penStyle() const {
    return foreColor().hex() + " s" + std::to_string(static_cast<int>(drawStyle())) + " " +
           std::to_string(drawWidthPixels()) + "px";
}

std::string RecordingCanvas::fillStyleText() const {
    return " fill" + std::to_string(static_cast<int>(fillStyle())) + " " + fillColor().hex();
}

std::string RecordingCanvas::fontStyle() const {
    const Font& f = font();
    std::string out = f.name + " " + fixed(f.size, 2);
    if (f.bold) {
        out += " b";
    }
    if (f.italic) {
        out += " i";
    }
    if (f.underline) {
        out += " u";
    }
    if (f.strikethrough) {
        out += " s";
    }
    return out + " " + foreColor().hex();
}

void RecordingCanvas::add(std::string kind, std::vector<double> values, std::string style, std::string text) {
    Op op{std::move(kind), {}, std::move(text), std::move(style)};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const bool angle = (op.kind == "arc" && i >= 3);
        op.values.push_back(roundTo(values[i], angle ? 4 : 2));
    }
    m_ops.push_back(std::move(op));
}

void RecordingCanvas::drawLine(double x1, double y1, double x2, double y2) {
    add("line", {x1, y1, x2, y2}, penStyle());
}

void RecordingCanvas::drawBox(double x1, double y1, double x2, double y2) {
    add("box", {x1, y1, x2, y2}, penStyle() + fillStyleText());
}

void RecordingCanvas::drawFilledBox(double x1, double y1, double x2, double y2, Color color) {
    add("fbox", {x1, y1, x2, y2}, color.hex());
}

void RecordingCanvas::drawCircle(double cx, double cy, double r) {
    add("circle", {cx, cy, r}, penStyle() + fillStyleText());
}

void RecordingCanvas::drawArc(double cx, double cy, double r, double start, double end) {
    add("arc", {cx, cy, r, start, end}, penStyle() + fillStyleText());
}

void RecordingCanvas::drawPoint(double x, double y) {
    add("point", {x, y}, foreColor().hex());
}

void RecordingCanvas::drawText(double x, double y, std::string_view text) {
    add("text", {x, y}, fontStyle(), std::string(text));
}

void RecordingCanvas::drawRotatedText(double x, double y, std::string_view text, double angleDegrees,
                                      double cellHeightMm) {
    add("rtext", {x, y, angleDegrees, cellHeightMm}, fontStyle(), std::string(text));
}

void RecordingCanvas::drawClear() {
    add("clear", {}, backColor().hex());
}

void RecordingCanvas::applyClip(bool on, double x1, double y1, double x2, double y2) {
    if (on) {
        add("clip", {x1, y1, x2, y2}, {});
    } else {
        add("noclip", {}, {});
    }
}

} // namespace drawing

#include "support/TextOverlap.h"

#include "drawing/FixedTextMetrics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace {

// Of a line's height (ascent 1854 and descent 434 units to the em of 2048), the blank above the capitals
// (1467 units high).
constexpr double kAboveCapitals = (1854.0 - 1467.0) / (1854.0 + 434.0);

// The font of a recorded text's style: "<name> <size>[ b][ i][ u][ s] #rrggbb"; the name may hold blanks.
drawing::Font fontOf(const std::string& style) {
    std::vector<std::string> words;
    std::istringstream in(style);
    for (std::string w; in >> w;) {
        words.push_back(w);
    }
    drawing::Font f;
    if (!words.empty() && words.back().starts_with("#")) {
        words.pop_back();
    }
    while (!words.empty() && words.back().size() == 1) {
        const char flag = words.back()[0];
        f.bold = f.bold || flag == 'b';
        f.italic = f.italic || flag == 'i';
        f.underline = f.underline || flag == 'u';
        f.strikethrough = f.strikethrough || flag == 's';
        words.pop_back();
    }
    if (!words.empty()) {
        f.size = std::stod(words.back());
        words.pop_back();
    }
    std::string name;
    for (const auto& w : words) {
        name += (name.empty() ? "" : " ") + w;
    }
    if (!name.empty()) {
        f.name = name;
    }
    return f;
}

std::string box(const TextRun& r) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, " [%.2f %.2f %.2f %.2f]", r.left, r.top, r.right, r.bottom);
    return "\"" + r.text + "\"" + buffer;
}

} // namespace

std::string TextOverlap::str() const {
    return box(first) + " overlaps " + box(second);
}

std::vector<TextRun> textRuns(const drawing::RecordingCanvas& surface) {
    std::vector<TextRun> runs;
    const auto& ops = surface.ops();
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const auto& op = ops[i];
        const bool turned = op.kind == "rtext";
        if ((op.kind != "text" && !turned) || op.values.size() < 2) {
            continue;
        }
        const auto first = op.text.find_first_not_of(' ');
        if (first == std::string::npos) {
            continue;
        }
        const auto last = op.text.find_last_not_of(' ');
        const drawing::Font font = fontOf(op.style);
        // A turned text is drawn in its font's name and styles at the size its cell height gives.
        const double lineHeight = drawing::FixedTextMetrics::height(font);
        const double height = turned && op.values.size() >= 4 && op.values[3] > 0 ? op.values[3] : lineHeight;
        const double scale = height / lineHeight;
        const double from = scale * drawing::FixedTextMetrics::width(font, op.text.substr(0, first));
        const double to = scale * drawing::FixedTextMetrics::width(font, op.text.substr(0, last + 1));
        // The ink starts at the capitals' height below the cell's top (the line's leading above it is blank)
        // and ends with the descenders at the cell's bottom.
        const double inkTop = height * kAboveCapitals;
        TextRun run{
            i, op.text, op.values[0] + from, op.values[1] + inkTop, op.values[0] + to, op.values[1] + height};
        if (turned) {
            // Turned counter-clockwise about the upper left corner (y grows downward).
            const double a = op.values[2] * 3.14159265358979 / 180.0;
            const double x0 = op.values[0];
            const double y0 = op.values[1];
            double xs[4], ys[4];
            const double u[4] = {from, to, to, from};
            const double v[4] = {inkTop, inkTop, height, height};
            for (int k = 0; k < 4; ++k) {
                xs[k] = x0 + u[k] * std::cos(a) + v[k] * std::sin(a);
                ys[k] = y0 - u[k] * std::sin(a) + v[k] * std::cos(a);
            }
            run.left = *std::min_element(xs, xs + 4);
            run.right = *std::max_element(xs, xs + 4);
            run.top = *std::min_element(ys, ys + 4);
            run.bottom = *std::max_element(ys, ys + 4);
        }
        runs.push_back(std::move(run));
    }
    return runs;
}

std::vector<TextOverlap> overlappingTextRuns(const drawing::RecordingCanvas& surface, double tolerance) {
    const std::vector<TextRun> runs = textRuns(surface);
    std::vector<TextOverlap> out;
    for (std::size_t a = 0; a < runs.size(); ++a) {
        for (std::size_t b = a + 1; b < runs.size(); ++b) {
            const TextRun& p = runs[a];
            const TextRun& q = runs[b];
            const double across = std::min(p.right, q.right) - std::max(p.left, q.left);
            const double down = std::min(p.bottom, q.bottom) - std::max(p.top, q.top);
            if (across > tolerance && down > tolerance) {
                out.push_back({p, q});
            }
        }
    }
    return out;
}

std::string describe(const std::vector<TextOverlap>& overlaps) {
    std::string out;
    for (const auto& o : overlaps) {
        out += o.str() + "\n";
    }
    return out;
}

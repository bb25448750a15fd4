#include "qtplatform/QtFontCache.h"

#include "qtplatform/QtCanvas.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QString>

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qtplatform {

namespace {

struct Entry {
    explicit Entry(const drawing::Font& key) : font(key), qt(QtCanvas::buildFont(key)) {
        const QFontMetricsF fm(qt);
        height = fm.ascent() + fm.descent();
    }
    drawing::Font font;
    QFont qt;
    double height = 0;
    std::unordered_map<std::string, double> widths;
};

// A page uses a handful of fonts: a list, searched from the one used last. Emptied as the application ends
// (registered again for the next one): no font outlives Qt's own font caches.
struct Fonts {
    std::vector<std::unique_ptr<Entry>> entries;
    Entry* last = nullptr;
    bool forgetAtEnd = false;
};

Fonts& fonts() {
    static auto* all = new Fonts();
    return *all;
}

void forget() {
    Fonts& f = fonts();
    f.last = nullptr;
    f.entries.clear();
    f.forgetAtEnd = false;
}

Entry& entry(const drawing::Font& font) {
    Fonts& f = fonts();
    if (f.last != nullptr && f.last->font == font) {
        return *f.last;
    }
    for (const auto& e : f.entries) {
        if (e->font == font) {
            f.last = e.get();
            return *f.last;
        }
    }
    if (!f.forgetAtEnd) {
        qAddPostRoutine(forget);
        f.forgetAtEnd = true;
    }
    f.entries.push_back(std::make_unique<Entry>(font));
    f.last = f.entries.back().get();
    return *f.last;
}

} // namespace

const QFont& QtFontCache::font(const drawing::Font& font) {
    return entry(font).qt;
}

double QtFontCache::width(const drawing::Font& font, std::string_view text) {
    Entry& e = entry(font);
    const std::string key(text);
    if (const auto it = e.widths.find(key); it != e.widths.end()) {
        return it->second;
    }
    if (e.widths.size() >= kMaxWidths) {
        e.widths.clear();
    }
    const double w = QFontMetricsF(e.qt).horizontalAdvance(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    e.widths.emplace(key, w);
    return w;
}

double QtFontCache::height(const drawing::Font& font) {
    return entry(font).height;
}

} // namespace qtplatform

#include "layout/clsTABELLE.h"

#include "drawing/BraceMarkup.h"
#include "drawing/PointSymbols.h"
#include "drawing/SurfaceSettings.h"
#include "platform/ErrorBox.h"
#include "vb/VbMath.h"
#include "vb/VbString.h"

#include <algorithm>
#include <cmath>

namespace layout {

using drawing::Color;

namespace {

// Mean, sample standard deviation and coefficient of variation (a ratio) of a column's values.
struct ColumnStatistics {
    float mean = 0;
    float deviation = 0;
    std::optional<float> variation; // none when the mean is 0
};

ColumnStatistics STATISTIK(const std::vector<float>& values) {
    const double n = static_cast<double>(values.size());
    double sum = 0;
    double squares = 0;
    for (float v : values) {
        sum += v;
        squares += static_cast<double>(v) * v;
    }
    ColumnStatistics out;
    const double mean = sum / n;
    const double spread = squares - n * mean * mean;
    const double deviation = (spread > 0 && values.size() > 1) ? std::sqrt(spread / (n - 1)) : 0.0;
    out.mean = static_cast<float>(mean);
    out.deviation = static_cast<float>(deviation);
    if (out.mean != 0) {
        out.variation = static_cast<float>(static_cast<double>(out.deviation) / out.mean);
    }
    return out;
}

} // namespace

clsTABELLE::clsTABELLE(platform::Dialogs& dialogs, char decimalSign)
    : m_dialogs(dialogs), m_decimalSign(decimalSign) {}

void clsTABELLE::EOBJEKT(drawing::Canvas* surface, std::string name) {
    m_surface = surface;
    m_surfaceName = std::move(name);
    if (surface != nullptr) {
        SCHRIFTEINSTELLUNGEN("", 0, false, false, false, 0);
    }
}

void clsTABELLE::ELSB(std::vector<double> widths) {
    const std::size_t count = widths.size();
    m_ELSB = std::move(widths);
    m_ELGIT.assign(count, 0);
    m_ELMW.assign(count, 0);
    m_ELGITLEER.assign(count > 0 ? count - 1 : 0, 0);
}

void clsTABELLE::LINIENEINSTELLUNGEN(int LINIENART, double LINIENBREITE, std::int32_t FARBE) {
    if (m_surface == nullptr) {
        platform::errorBox(m_dialogs, vb::runtimeError(vb::kObjectNotSet), "Linieneinstellungen");
        return;
    }
    drawing::SurfaceSettings::lines(*m_surface, LINIENART, LINIENBREITE, FARBE, [&](const vb::Error& e) {
        return platform::errorBox(m_dialogs, e, "Linieneinstellungen");
    });
}

void clsTABELLE::SCHRIFTEINSTELLUNGEN(const std::string& SCHRIFTART, int SCHRIFTGROESSE, bool FETT,
                                      bool UNTERSTRICHEN, bool KURSIV, std::int32_t FARBE) {
    if (m_surface == nullptr) {
        platform::errorBox(m_dialogs, vb::runtimeError(vb::kObjectNotSet), "Schrifteinstellungen");
        return;
    }
    drawing::SurfaceSettings::font(*m_surface, m_fonts, SCHRIFTART, SCHRIFTGROESSE, FETT, UNTERSTRICHEN,
                                   KURSIV, FARBE);
}

// --- Blocks ---------------------------------------------------------------------------------------------

vb::Status clsTABELLE::TABELLE(TableBlock& X, int POSITION) {
    if (m_surface == nullptr) {
        return vb::runtimeError(vb::kObjectNotSet);
    }
    if (!m_ELSB) {
        // A surface without a name (the printer) is left out of the message.
        const std::string where = m_surfaceName.empty() ? std::string() : " in Objekt " + m_surfaceName;
        m_dialogs.messageBox("Angabe der Spaltenbreiten" + where + " fehlt !", platform::MsgButtons::Ok,
                             platform::MsgIcon::Exclamation, "Tabelle");
        return {};
    }
    const std::size_t columns = std::min(m_ELSB->size(), X.columns());
    if (auto checked = checkSettings(columns, POSITION); !checked) {
        return checked;
    }
    m_width = 0;
    for (std::size_t i = 0; i < columns; ++i) {
        m_width += (*m_ELSB)[i];
    }
    if (m_geometry.EZH <= 0) {
        m_geometry.EZH = m_surface->textHeight("X");
    }
    if (POSITION == 1) {
        return bodyBlock(X, columns);
    }
    if (POSITION == 2) {
        statisticsBlock(X, columns);
        return {};
    }
    headerBlock(X, columns);
    return {};
}

// The lists a block reads must cover its columns; a shorter list is the runtime's subscript error, reported
// before anything of the block is drawn.
vb::Status clsTABELLE::checkSettings(std::size_t columns, int position) const {
    const std::size_t inner = columns > 0 ? columns - 1 : 0;
    bool ok = m_ELGIT.size() >= inner;
    if (position == 1 || position == 2) {
        ok = ok && m_ELA.size() >= columns && m_ELFORMAT.size() >= columns;
    } else {
        ok = ok && m_ELGITLEER.size() >= inner;
    }
    if (position == 1) {
        ok = ok && m_ELMW.size() >= columns;
    }
    if (!ok) {
        return vb::runtimeError(vb::kSubscriptOutOfRange);
    }
    return {};
}

void clsTABELLE::frame(double blockTop, double height, std::size_t columns, bool header,
                       std::size_t headerRows) {
    drawing::Canvas& c = *m_surface;
    const double L = left();
    c.box(L, blockTop, L + m_width, blockTop + height);
    const double gap = TableGeometry::kFrameGap;
    c.box(L - gap, blockTop - gap, L + m_width + gap, blockTop + height + gap);
    if (columns < 2) {
        return;
    }
    double x = L;
    for (std::size_t i = 0; i + 1 < columns; ++i) {
        x += (*m_ELSB)[i];
        double from = blockTop;
        double length = height;
        if (header) {
            const int m = m_ELGITLEER[i];
            if (m >= static_cast<int>(headerRows)) {
                // Merged through every header row (a count beyond the rows draws no line either).
                length = 0;
            } else if (m > 0) {
                from = blockTop + m_geometry.EZH * m + m_geometry.ERZ + 1;
                length = height - m_geometry.EZH * m - m_geometry.ERZ - 1;
            }
        }
        if (length <= 0) {
            continue;
        }
        if (m_ELGIT[i] >= 1) {
            c.line(x, from, x, from + length);
        }
        if (m_ELGIT[i] == 2) {
            c.line(x + 0.5, from, x + 0.5, from + length);
        }
    }
}

void clsTABELLE::headerBlock(const TableBlock& X, std::size_t columns) {
    const std::size_t n = X.rows();
    const double T = top();
    m_HH = blockHeight(static_cast<double>(n));
    frame(T, m_HH, columns, true, n);
    for (std::size_t r = 0; r < n; ++r) {
        const double y = T + m_geometry.ERZ + m_geometry.EZH + static_cast<double>(r) * pitch();
        double x = left();
        std::size_t j = 0;
        while (j < columns) {
            std::size_t last = j;
            double cellWidth = (*m_ELSB)[j];
            while (last + 1 < columns && m_ELGITLEER[last] > static_cast<int>(r)) {
                ++last;
                cellWidth += (*m_ELSB)[last];
            }
            TEXT(x + cellWidth / 2, y - 1.5, X(j, r).text(m_decimalSign), 1, 1);
            x += cellWidth;
            j = last + 1;
        }
    }
}

void clsTABELLE::chooseBodyRows(int n) {
    const std::size_t rows = static_cast<std::size_t>(std::max(n, 0));
    if (m_bar == nullptr) {
        m_EEZ = 0;
        m_ELZ = n - 1;
        if (m_surface->isPaper() && m_printCount >= 0) {
            m_EEZ = std::clamp(m_printFirst, 0, std::max(n - 1, 0));
            m_ELZ = std::min(m_EEZ + m_printCount - 1, n - 1);
        }
        m_HB = blockHeight(m_ELZ - m_EEZ + 1);
        return;
    }
    // The first row shown for the bar's value: its share of the rows that do not fit (m: the last body row,
    // counted from the first one shown, that fits).
    const auto firstRow = [&](int m) {
        const int span = m_bar->maximum() - m_bar->minimum();
        const double share = span == 0 ? 0.0 : vb::Round(static_cast<double>(m_bar->value()) / span, 3);
        return static_cast<int>(std::max<std::int64_t>(0, vb::roundHalfEven(share * (n - 1 - m))));
    };
    const TableGeometry& g = m_geometry;
    if (m_surface->isPaper()) {
        m_EEZ = 0;
        m_ELZ = n - 1;
        if (m_printCount >= 0) {
            m_EEZ = std::clamp(m_printFirst, 0, std::max(n - 1, 0));
            m_ELZ = std::min(m_EEZ + m_printCount - 1, n - 1);
        } else if (m_bar->visible()) {
            // The bar spans the screen's body room from 0.5 mm below the header down to ERU, so a row fits
            // on paper exactly when it fitted on the screen: its bottom at most 0.5 mm below the bar's end.
            const int m = static_cast<int>(g.rowsDownTo(g.ERZ + g.EZH, m_bar->height() + 0.5, rows)) - 1;
            m_EEZ = firstRow(m);
            m_ELZ = std::min(m_EEZ + m, n - 1);
        }
        m_HB = blockHeight(m_ELZ - m_EEZ + 1);
        return;
    }
    const double scaleHeight = m_surface->height();
    const int m = static_cast<int>(g.rowsShown(scaleHeight, m_HH, rows)) - 1;
    if (m_bar->value() == 0) {
        m_EEZ = 0;
        if (g.showsWhole(scaleHeight, m_HH, rows)) {
            m_bar->setVisible(false);
            m_ELZ = n - 1;
            m_HB = blockHeight(n);
            return;
        }
        const double barTop = g.ERO + m_HH + TableGeometry::kFrameGap;
        m_bar->setGeometry(g.ERL + m_width + TableGeometry::kBarGap, barTop, TableGeometry::kBarWidth,
                           scaleHeight - barTop - g.ERU);
        m_bar->setRange(0, 10000);
        m_bar->setLargeChange(2000);
        m_bar->setSmallChange(300);
        m_bar->setVisible(true);
        m_ELZ = m;
        m_HB = blockHeight(m + 1);
        return;
    }
    m_EEZ = firstRow(m);
    m_ELZ = std::min(m_EEZ + m, n - 1);
    m_HB = blockHeight(m + 1);
}

vb::Status clsTABELLE::bodyBlock(const TableBlock& X, std::size_t columns) {
    const int n = static_cast<int>(X.rows());
    chooseBodyRows(n);
    placeDecimalSigns(X, columns, std::max(m_EEZ, 0), std::min(m_ELZ, n - 1));
    const double blockTop = top() + m_HH + TableGeometry::kFrameGap;
    frame(blockTop, m_HB, columns, false, 0);
    for (int r = std::max(m_EEZ, 0); r <= m_ELZ && r < n; ++r) {
        const double y = top() + m_HH + m_geometry.ERZ + m_geometry.EZH + (r - m_EEZ) * pitch();
        double x = left();
        for (std::size_t i = 0; i < columns; ++i) {
            bodyCell(i, X(i, static_cast<std::size_t>(r)), x, y, true);
            x += (*m_ELSB)[i];
        }
    }
    return computeStatistics(X, columns);
}

void clsTABELLE::statisticsBlock(TableBlock& X, std::size_t columns) {
    const std::size_t n = X.rows();
    m_HS = blockHeight(static_cast<double>(n));
    const double blockTop = top() + m_HH + m_HB + 1;
    frame(blockTop, m_HS, columns, false, 0);
    // Without a body call on this object there are no statistics to write; the caller's cells stay.
    if (m_statistics) {
        for (std::size_t i = 0; i < columns && i < m_statistics->mean.size(); ++i) {
            if (i >= m_ELMW.size() || m_ELMW[i] != 1 || n == 0) {
                continue;
            }
            X(i, 0) = m_statistics->mean[i];
            if (n >= 2) {
                X(i, 1) = m_statistics->deviation[i];
            }
            if (n >= 3) {
                X(i, 2) = m_statistics->variation[i];
            }
        }
    }
    placeDecimalSigns(X, columns, 0, static_cast<int>(n) - 1);
    for (std::size_t r = 0; r < n; ++r) {
        const double y =
            top() + m_HH + m_HB + m_geometry.ERZ + m_geometry.EZH + static_cast<double>(r) * pitch();
        double x = left();
        for (std::size_t i = 0; i < columns; ++i) {
            bodyCell(i, X(i, r), x, y, false);
            x += (*m_ELSB)[i];
        }
    }
}

vb::Status clsTABELLE::computeStatistics(const TableBlock& X, std::size_t columns) {
    Statistics s;
    s.mean.assign(columns, CellValue());
    s.deviation.assign(columns, CellValue());
    s.variation.assign(columns, CellValue());
    const std::size_t n = X.rows();
    for (std::size_t i = 0; i < columns; ++i) {
        if (m_ELMW[i] != 1) {
            continue;
        }
        std::vector<float> values;
        for (std::size_t r = 0; r < n; ++r) {
            const auto v = X(i, r).toSingle(m_decimalSign);
            if (!v) {
                m_statistics = std::move(s);
                return v.error();
            }
            if (*v == 0) {
                break;
            }
            values.push_back(*v);
        }
        // A zero or empty cell stops the column; an empty body has no statistics either.
        if (values.size() < n || n == 0) {
            s.mean[i] = s.deviation[i] = s.variation[i] = CellValue("-");
            continue;
        }
        const ColumnStatistics st = STATISTIK(values);
        s.mean[i] = st.mean;
        s.deviation[i] = st.deviation;
        // A mean of 0 has no variation: shown as "-".
        s.variation[i] = st.variation ? CellValue(*st.variation) : CellValue("-");
    }
    m_statistics = std::move(s);
    return {};
}

// --- Cells ----------------------------------------------------------------------------------------------

void clsTABELLE::bodyCell(std::size_t column, const CellValue& v, double x, double y, bool symbols) {
    const double w = (*m_ELSB)[column];
    const std::string& picture = m_ELFORMAT[column];
    if (symbols && picture == "SYMBOL") {
        // Empty cells stay blank here too (the rows the pages leave empty after a block).
        if (v.isEmpty() || v.isNull()) {
            return;
        }
        // Only the whole numbers 0 to 7 name a symbol: 3.4 is no symbol, and neither is a text that is no
        // number.
        const auto number = v.toSingle(m_decimalSign);
        const bool whole = number && *number >= 0 && *number <= 7 && std::floor(*number) == *number;
        LEGENDENSYMBOL(x + w / 2, y - m_geometry.EZH / 2, whole ? static_cast<int>(*number) : -1);
        return;
    }
    const std::string s = v.format(picture, m_decimalSign);
    switch (m_ELA[column]) {
    case 0:
        TEXT(x + 1.5, y - 1, s, 0, 1);
        break;
    case 1:
        TEXT(x + w / 2, y - 1, s, 1, 1);
        break;
    case 2:
        TEXT(x + w - 1.5, y - 1, s, 2, 1);
        break;
    case 3: {
        const std::size_t patternLength = vb::Len(picture);
        if (patternLength == 0) {
            // Without a picture there is no point position to align on: the cell is right-aligned.
            TEXT(x + w - 1.5, y - 1, s, 2, 1);
            break;
        }
        const double w1 = widthThroughDecimalSign(s);
        const double point = column < m_signEnd.size() && m_signEnd[column] ? *m_signEnd[column]
                                                                            : signEndOfPicture(picture, w);
        TEXT(x + point - w1, y - 1, s, 0, 1);
        break;
    }
    default:
        break;
    }
}

double clsTABELLE::widthThroughDecimalSign(const std::string& s) const {
    // The decimal sign of the text is the run's (Format writes it); the picture always marks it ".".
    const std::size_t k = vb::InStr(1, s, std::string(1, m_decimalSign));
    return k == 0 ? 0.0 : m_surface->textWidth(vb::Left(s, k));
}

double clsTABELLE::signEndOfPicture(const std::string& picture, double w) {
    const double q = static_cast<double>(vb::InStr(1, picture, "."));
    const double len = static_cast<double>(vb::Len(picture));
    return w / 2 - (w / 2 - 1.5) * (len / 2 - q) / len;
}

void clsTABELLE::placeDecimalSigns(const TableBlock& X, std::size_t columns, int first, int last) {
    m_signEnd.assign(columns, std::nullopt);
    for (std::size_t i = 0; i < columns; ++i) {
        const double w = (*m_ELSB)[i];
        const std::string& picture = i < m_ELFORMAT.size() ? m_ELFORMAT[i] : std::string();
        const bool aligned = i < m_ELA.size() && m_ELA[i] == 3 && vb::Len(picture) > 0 && picture != "SYMBOL";
        // A double rule before the column stands 0.5 mm inside it.
        const double leftRule = i > 0 && i - 1 < m_ELGIT.size() && m_ELGIT[i - 1] == 2 ? 0.5 : 0.0;
        if (!aligned) {
            continue;
        }
        double before = 0;
        double after = 0;
        for (int r = std::max(first, 0); r <= last && r < static_cast<int>(X.rows()); ++r) {
            const std::string s = X(i, static_cast<std::size_t>(r)).format(picture, m_decimalSign);
            if (s.empty()) {
                continue;
            }
            const double w1 = widthThroughDecimalSign(s);
            before = std::max(before, w1);
            after = std::max(after, m_surface->textWidth(s) - w1);
        }
        // As near the picture's place as the widest texts on either side of the sign let the column keep
        // clear of its rules; a column too narrow for them centres them.
        const double lowest = leftRule + kDecimalPadding + before;
        const double highest = w - kDecimalPadding - after;
        const double wanted = signEndOfPicture(picture, w);
        m_signEnd[i] = lowest <= highest ? std::clamp(wanted, lowest, highest) : (lowest + highest) / 2;
    }
}

void clsTABELLE::TEXT(double X, double Y, const std::string& text, int arx, int ary,
                      const drawing::MarkupPolicy& policy) {
    const auto drawn = drawing::BraceMarkup::drawAligned(*m_surface, m_fonts, policy, text, X, Y, arx, ary);
    if (!drawn) {
        // Whichever button: the rest of a malformed text cannot be drawn.
        platform::errorBox(m_dialogs, drawn.error(), "Sub TEXT, Klassenmodul clsGRAFIK");
    }
}

void clsTABELLE::noteText(double X, double Y, const std::string& text) {
    drawing::MarkupPolicy policy = drawing::MarkupPolicy::table();
    policy.raiseGreek = false;
    TEXT(X, Y, text, 0, 0, policy);
}

void clsTABELLE::LEGENDENSYMBOL(double X, double Y, int value) {
    static const Color colours[] = {Color::rgb(0, 0, 255), Color::rgb(0, 255, 0),   Color::rgb(0, 255, 255),
                                    Color::rgb(255, 0, 0), Color::rgb(255, 0, 255), Color::rgb(0, 180, 0),
                                    Color::rgb(0, 0, 180), Color::rgb(0, 0, 0)};
    if (value < 0 || value > 7) {
        return;
    }
    drawing::Canvas& c = *m_surface;
    const Color saved = c.foreColor();
    c.setForeColor(colours[value]);
    if (value == 7) {
        c.point(X, Y);
    } else {
        drawing::PointSymbols::draw(c, value, X, Y);
        if (value == 3) {
            c.setFillStyle(drawing::FillStyle::Transparent);
            c.setFillColor(drawing::kBlack);
        }
    }
    c.setForeColor(saved);
}

void clsTABELLE::TITEL(const CellValue& TXT) {
    if (m_surface == nullptr) {
        return;
    }
    // A line feed starts a second line one text height below the first; the first keeps the bottom of a
    // one-line caption, and the second line's leading blanks are drawn as they stand.
    const std::string text = TXT.text(m_decimalSign);
    const double bottom = top() - m_geometry.ERZ - 1.5;
    const auto feed = text.find('\n');
    if (feed == std::string::npos) {
        TEXT(left(), bottom, text, 0, 2);
        return;
    }
    const std::string first = text.substr(0, feed);
    const std::string second = text.substr(feed + 1);
    TEXT(left(), bottom, first, 0, 2);
    TEXT(left(), bottom + m_surface->textHeight(second), second, 0, 2);
}

void clsTABELLE::FUSSNOTE(const CellValue& TXT) {
    if (m_surface == nullptr) {
        return;
    }
    // A line feed starts the next line one text height lower.
    const std::string text = TXT.text(m_decimalSign);
    double y = top() + m_HH + m_HB + m_HS + m_geometry.ERZ + 1.5;
    std::size_t start = 0;
    for (;;) {
        const auto feed = text.find('\n', start);
        const std::string line =
            text.substr(start, feed == std::string::npos ? std::string::npos : feed - start);
        noteText(left() + 1.5, y, line);
        if (feed == std::string::npos) {
            return;
        }
        y += m_surface->textHeight(line);
        start = feed + 1;
    }
}

void clsTABELLE::drawLines(const std::vector<std::string>& lines, double top) {
    if (m_surface == nullptr) {
        return;
    }
    // A table row's pitch: a raised character keeps clear of the line above.
    double y = top;
    for (const std::string& line : lines) {
        noteText(left() + 1.5, y, line);
        y += TableGeometry::kRowHeight;
    }
}

void clsTABELLE::FUSSNOTE(const std::vector<std::string>& lines) {
    drawLines(lines, top() + m_HH + m_HB + m_HS + m_geometry.ERZ + 1.5);
}

} // namespace layout

/*
 * Draws the header and footer of a page onto a canvas: title, data sets, comment, project and page
 * number at the top, developers, date, time and editor at the bottom. AUSGABEOBJEKT comes first,
 * since it sets the canvas and resets the margins; the setters fill the texts, and KOPFFUSSZEILE
 * then places everything from the frame size and margins. Text positions depend on measured widths
 * and heights, so the order of font changes and measurements matters.
 */
#include "layout/clsKOPFFUSS.h"

#include "drawing/BraceMarkup.h"
#include "drawing/SurfaceSettings.h"
#include "platform/ErrorBox.h"
#include "vb/VbConvert.h"

#include <algorithm>

namespace layout {

clsKOPFFUSS::clsKOPFFUSS(platform::Dialogs& dialogs) : m_dialogs(dialogs) {}

// The canvas is kept as a plain pointer and must outlive its use here. Margins set with
// RANDABSTAND before this call are lost.
void clsKOPFFUSS::AUSGABEOBJEKT(double frameWidth, double frameHeight, drawing::Canvas* surface) {
    m_frameWidth = frameWidth;
    m_frameHeight = frameHeight;
    m_surface = surface;
    m_top = m_bottom = m_left = m_right = drawing::SheetFrame::kMargin;
    if (surface != nullptr) {
        SCHRIFTSETZEN("", 0, false, false, false, 0);
    }
}

void clsKOPFFUSS::AUSGABEOBJEKT(const drawing::Canvas& frame, drawing::Canvas* surface) {
    AUSGABEOBJEKT(frame.width(), frame.height(), surface);
}

void clsKOPFFUSS::KENNZEICHNUNG(std::vector<std::string> names) {
    m_names = std::move(names);
    // KOPFFUSSZEILE reads the first name unconditionally, so an empty list is replaced by one
    // blank name.
    if (m_names.empty()) {
        m_names.emplace_back();
    }
}

void clsKOPFFUSS::RANDABSTAND(double value, std::string_view LAGE) {
    if (LAGE == "oben") {
        m_top = value;
    } else if (LAGE == "unten") {
        m_bottom = value;
    } else if (LAGE == "links") {
        m_left = value;
    } else if (LAGE == "rechts") {
        m_right = value;
    } else {
        // Any other LAGE, the empty text included, sets the four margins together.
        m_top = m_bottom = m_left = m_right = value;
    }
}

// Needs a canvas, as TEXT does: m_surface is dereferenced without a test.
void clsKOPFFUSS::SCHRIFTSETZEN(const std::string& name, int size, bool bold, bool underline, bool italic,
                                std::int32_t colour) {
    drawing::SurfaceSettings::font(*m_surface, m_fonts, name, size, bold, underline, italic, colour);
}

void clsKOPFFUSS::TEXT(double X, double Y, const std::string& text, int arx, int ary) {
    const auto drawn = drawing::BraceMarkup::drawAligned(
        *m_surface, m_fonts, drawing::MarkupPolicy::headerFooter(m_surface->isPaper()), text, X, Y, arx, ary);
    if (!drawn) {
        // Whichever button: the rest of a malformed text cannot be drawn; the header goes on.
        platform::errorBox(m_dialogs, drawn.error(), "Sub TEXT, Klassenmodul clsGRAFIK");
    }
}

void clsKOPFFUSS::KOPFFUSSZEILE() {
    // Tested before anything is measured or drawn, since the steps below all need the canvas.
    if (m_surface == nullptr) {
        platform::errorBox(m_dialogs, vb::runtimeError(vb::kObjectNotSet), "Kopffuß-Zeile");
        return;
    }
    const bool english = m_SPRACHE == platform::kEnglish;
    const bool german = m_SPRACHE == platform::kGerman;
    // The text in the page's language; other languages print nothing.
    auto say = [&](std::string en, std::string de) { return english ? en : german ? de : std::string(); };
    const double W = m_frameWidth;
    const double H = m_frameHeight;
    const double L = m_left;
    const double R = m_right;
    const double T = m_top;
    const double B = m_bottom;

    // 1-4: the data-set label and the list of names, cut with ", ..." where the next name would not fit.
    if (english) {
        m_label = m_names.size() == 1 ? "File" : "Files";
    } else if (german) {
        m_label = m_names.size() == 1 ? "Datensatz" : "Datensätze";
    }
    drawing::Font f = m_surface->font();
    // The list is drawn at size 10 further down, so that size is set before its widths are taken.
    f.size = 10;
    m_surface->setFont(f);
    // A printed sheet's place in its document stands at the right end of the data-set line.
    const std::string documentSheet = m_EBOKFS && m_documentSheets > 0
                                          ? say("Printed sheet " + std::to_string(m_documentSheet) + " of " +
                                                    std::to_string(m_documentSheets),
                                                "Druckblatt " + std::to_string(m_documentSheet) + " von " +
                                                    std::to_string(m_documentSheets))
                                          : std::string();
    // Five blanks keep the list clear of the sheet text; without that text no room is reserved.
    const double documentWidth = documentSheet.empty() ? 0.0 : width(std::string(5, ' ') + documentSheet);
    const double available = W - L - R - width(m_label) - documentWidth;
    std::string list = m_names.front();
    for (std::size_t i = 1; i < m_names.size(); ++i) {
        // The first name is kept however long it is. If the third of A, B and C does not fit, the
        // list reads "A, B, ...".
        if (width(list + m_names[i] + ",") > available) {
            list += ", ...";
            break;
        }
        list += ", " + m_names[i];
    }

    // 5-10: title, data sets and comment; the size-10 texts on the right end level with the title's bottom.
    SCHRIFTSETZEN("", 16, true, false, false, 0);
    TEXT(L, T, m_UEBERSCHRIFT, 0, 0);
    // Measured while the title's font is still set; after the next line it would give the height
    // of size 10.
    const double H1 = height(m_UEBERSCHRIFT);
    SCHRIFTSETZEN("", 10, false, false, false, 0);
    if (!list.empty()) {
        TEXT(L, T + 9, m_label + " " + list, 0, 0);
    }
    if (!documentSheet.empty()) {
        TEXT(W - R - width(documentSheet), T + 9, documentSheet, 0, 0);
    }
    const double H2 = height(list);
    if (!m_KOMMENTAR.empty()) {
        // One and a half text heights below the data-set line: with T = 10 and H2 = 4 the comment
        // stands at 25.
        TEXT(L, T + 9 + 1.5 * H2, m_KOMMENTAR, 0, 0);
    }
    // With T = 10, H1 = 7 and H2 = 4 this gives 13, so the small text and the title both end at
    // 17.
    const double Y1 = T + H1 - H2;

    // 11-13: project at the right margin, the sheet number 15 blanks left of it (placed by the German text).
    const std::string project = say("Project " + m_PROJEKT, "Projekt " + m_PROJEKT);
    const double XP = W - width(project) - R;
    TEXT(XP, Y1, project, 0, 0);
    const std::string numbers = vb::CStr(m_SEITE) + "/" + vb::CStr(m_SEITENANZAHL);
    // Stays empty for a page on a single sheet. Page 3 of 7 on the second of four sheets reads
    // "Seite 3/7, Blatt 2/4".
    const std::string sheets = m_sheets > 1 ? vb::CStr(m_sheet) + "/" + vb::CStr(m_sheets) : std::string();
    const std::string sheetDe = "Seite " + numbers + (sheets.empty() ? "" : ", Blatt " + sheets);
    const std::string sheetEn = "Page " + numbers + (sheets.empty() ? "" : ", sheet " + sheets);
    const double XS = XP - width(std::string(15, ' ') + sheetDe);
    if (m_EBOKFS) {
        TEXT(XS, Y1, say(sheetEn, sheetDe), 0, 0);
    }

    // 14-20: the footer in Arial 7, its second line inside the bottom margin.
    SCHRIFTSETZEN("", 7, false, false, false, 0);
    const std::string developers =
        say("Program developed by " + m_PROGRAMMIERER, "Programmentwicklung: " + m_PROGRAMMIERER);
    // Both lines start at the same X, chosen so that the wider one ends at the right margin.
    const double XR = W - R - std::max(width(m_COPYRIGHT), width(developers));
    const double Y2 = H - B;
    const double D = height(m_PROGRAMMIERER);
    TEXT(XR, Y2, developers, 0, 2);
    TEXT(XR, Y2 + D, m_COPYRIGHT, 0, 2);
    // The middle between the margins, not of the sheet: W = 210, L = 20 and R = 10 give 110,
    // halfway from 20 to 200.
    const double XM = (W + L - R) / 2;
    TEXT(XM, Y2, vb::Format(m_DATUM, m_datePicture), 1, 2);
    TEXT(XM, Y2 + D, vb::Format(m_UHRZEIT, "hh:mm"), 1, 2);
    TEXT(L, Y2, say("Project Manager: " + m_BEARBEITER, "Bearbeiter: " + m_BEARBEITER), 0, 2);
}

} // namespace layout

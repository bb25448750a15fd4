#pragma once

#include "drawing/Canvas.h"
#include "drawing/MarkupFontSet.h"
#include "drawing/SheetFrame.h"
#include "platform/Dialogs.h"
#include "platform/Language.h"
#include "vb/VbDateFormat.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace layout {

// The header and footer of one output page, on the screen or on a printed sheet. Text only: no rules or
// boxes. The header carries the title (top left, Arial 16 bold), the data sets shown and their comment, the
// project and the sheet number (right); the footer the engineer (left), date and time (centre) and the
// developers and copyright lines (right).
//
// Two surfaces: the drawing surface receives and measures the text; the frame gives the width and height the
// right-hand and bottom texts are laid out against (on screen the main window's inner area, so they follow
// the visible window; on paper the sheet itself). Everything is in device millimetres.
//
// A page makes a new object for every drawing: AUSGABEOBJEKT first (it resets the margins to the sheet
// frame's 15 mm and the font), then the texts, margins and sheet numbers, then KOPFFUSSZEILE once. Texts may
// carry brace markup; on paper a character given by its code is set 0.35 of its height further right, as the
// printer needs. Failures show the warning box through Dialogs ("Kopffuß-Zeile"; malformed markup "Sub TEXT,
// Klassenmodul clsGRAFIK").
class clsKOPFFUSS {
public:
    explicit clsKOPFFUSS(platform::Dialogs& dialogs);

    // Binds the frame (its inner width and height in mm) and the drawing surface; all four margins the sheet
    // frame's (15 mm); font Arial 8, black.
    void AUSGABEOBJEKT(double frameWidth, double frameHeight, drawing::Canvas* surface);
    // The same with a canvas as the frame (on paper: the printer twice).
    void AUSGABEOBJEKT(const drawing::Canvas& frame, drawing::Canvas* surface);

    const std::string& BEARBEITER() const { return m_BEARBEITER; }
    void BEARBEITER(std::string v) { m_BEARBEITER = std::move(v); }
    const std::string& COPYRIGHT() const { return m_COPYRIGHT; }
    void COPYRIGHT(std::string v) { m_COPYRIGHT = std::move(v); }
    // Draws the sheet number ("Seite n/m").
    bool EBOKFS() const { return m_EBOKFS; }
    void EBOKFS(bool v) { m_EBOKFS = v; }
    // The names of the data sets shown: one name, or several.
    void KENNZEICHNUNG(std::string name) { m_names = {std::move(name)}; }
    void KENNZEICHNUNG(std::vector<std::string> names);
    const vb::DateTime& DATUM() const { return m_DATUM; }
    void DATUM(const vb::DateTime& v) { m_DATUM = v; }
    const std::string& KOMMENTAR() const { return m_KOMMENTAR; }
    void KOMMENTAR(std::string v) { m_KOMMENTAR = std::move(v); }
    const std::string& UEBERSCHRIFT() const { return m_UEBERSCHRIFT; }
    void UEBERSCHRIFT(std::string v) { m_UEBERSCHRIFT = std::move(v); }
    const std::string& PROGRAMMIERER() const { return m_PROGRAMMIERER; }
    void PROGRAMMIERER(std::string v) { m_PROGRAMMIERER = std::move(v); }
    const std::string& PROJEKT() const { return m_PROJEKT; }
    void PROJEKT(std::string v) { m_PROJEKT = std::move(v); }
    // One margin in mm: LAGE "oben", "unten", "links" or "rechts" (exactly so); any other LAGE sets all four.
    void RANDABSTAND(double value, std::string_view LAGE = {});
    std::int16_t SEITE() const { return m_SEITE; }
    void SEITE(std::int16_t v) { m_SEITE = v; }
    std::int16_t SEITENANZAHL() const { return m_SEITENANZAHL; }
    void SEITENANZAHL(std::int16_t SEITEN) { m_SEITENANZAHL = SEITEN; }
    // A page printed on several sheets: which sheet of how many this is. The sheet number then adds
    // ", Blatt n/k" ("sheet n/k"); one sheet (the default) adds nothing.
    void sheetOfPage(std::int16_t sheet, std::int16_t sheets) {
        m_sheet = sheet;
        m_sheets = sheets;
    }
    // A printed sheet's place in the printed document: sheet n of m. With the sheet number the header's
    // right column then carries "Druckblatt n von m" ("Printed sheet n of m") below the project; no
    // document (m 0, the default) adds nothing.
    void sheetOfDocument(int sheet, int sheets) {
        m_documentSheet = sheet;
        m_documentSheets = sheets;
    }
    // Language of the fixed texts: 1 English, 3 German (the default; the pages never change it).
    std::int16_t SPRACHE() const { return m_SPRACHE; }
    void SPRACHE(std::int16_t v) { m_SPRACHE = v; }
    const vb::DateTime& UHRZEIT() const { return m_UHRZEIT; }
    void UHRZEIT(const vb::DateTime& v) { m_UHRZEIT = v; }

    // The picture the date is written with: the user's short date format (German "dd.mm.yyyy" by default;
    // the window layer passes the locale's).
    void setShortDatePicture(std::string picture) { m_datePicture = std::move(picture); }

    // Draws header and footer with the current values.
    void KOPFFUSSZEILE();

    // Margins in mm, for the pages' tests.
    double marginTop() const { return m_top; }
    double marginBottom() const { return m_bottom; }
    double marginLeft() const { return m_left; }
    double marginRight() const { return m_right; }

private:
    void SCHRIFTSETZEN(const std::string& name, int size, bool bold, bool underline, bool italic,
                       std::int32_t colour);
    void TEXT(double X, double Y, const std::string& text, int arx, int ary);
    double width(std::string_view text) const { return m_surface->textWidth(text); }
    double height(std::string_view text) const { return m_surface->textHeight(text); }

    platform::Dialogs& m_dialogs;
    drawing::Canvas* m_surface = nullptr;
    double m_frameWidth = 0;
    double m_frameHeight = 0;
    double m_top = drawing::SheetFrame::kMargin;
    double m_bottom = drawing::SheetFrame::kMargin;
    double m_left = drawing::SheetFrame::kMargin;
    double m_right = drawing::SheetFrame::kMargin;
    drawing::MarkupFontSet m_fonts;

    std::string m_BEARBEITER;
    std::string m_COPYRIGHT;
    bool m_EBOKFS = true;
    std::vector<std::string> m_names{std::string()};
    vb::DateTime m_DATUM;
    std::string m_KOMMENTAR;
    std::string m_UEBERSCHRIFT;
    std::string m_PROGRAMMIERER;
    std::string m_PROJEKT = "TE0000.00";
    std::int16_t m_SEITE = 1;
    std::int16_t m_SEITENANZAHL = 1;
    std::int16_t m_sheet = 1;
    std::int16_t m_sheets = 1;
    int m_documentSheet = 0;
    int m_documentSheets = 0;
    std::int16_t m_SPRACHE = platform::kGerman;
    vb::DateTime m_UHRZEIT;
    std::string m_datePicture = "dd.mm.yyyy";
    std::string m_label = "Datensatz ";
};

} // namespace layout

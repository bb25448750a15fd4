#pragma once

#include "data/Variant.h"
#include "drawing/ClsDatenDrawingStore.h"
#include "layout/PageContent.h"
#include "layout/PageContextTarget.h"
#include "layout/PageDefinition.h"
#include "layout/PageHost.h"
#include "layout/PageObjectFactory.h"
#include "layout/clsKOPFFUSS.h"
#include "vb/Status.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace data {
class clsDATEN;
}
namespace platform {
class ProgressSink;
}

namespace layout {

class frmKONTEXT;

// Where a page's printed sheets stand in the printed document: from sheet `first` of `sheets`.
struct DocumentSheets {
    std::size_t first = 1;
    std::size_t sheets = 0;
};

// The Qt-free core of one page form (SEITENFORM): its fields, its load frame, the header and footer set-up
// SEITENRAHMEN, the picture routine protocol BILDnn, NSTn, GetDK, activation and unloading. It reaches
// everything outside through the PageHost and its PageWindow; its content through its PageContent.
class PageForm : public PageContextTarget {
public:
    PageForm(const PageDefinition& definition, PageHost& host, PageWindow& window, PageContent& content);
    ~PageForm() override;
    PageForm(const PageForm&) = delete;
    PageForm& operator=(const PageForm&) = delete;

    const std::string& Name() const { return m_definition.name; }
    const PageDefinition& definition() const { return m_definition; }
    PageWindow& window() { return m_window; }

    // The load: the common frame, then the page's own steps. A failure stops it and is passed to the
    // caller; the page keeps what it made so far. The end of the run asked for (the progress bar's stop
    // request) stops it before its next step.
    vb::Status Form_Load();
    // Activation: hides status panel 14 (the AutoCAD button), on every page.
    void Form_Activate();
    // Unloading: releases FORTSCHRITT and the table objects in creation order; leaves KOPFFUSS and the
    // drawing and table objects.
    void Form_Unload();

    // Header and footer: mode 0 on the screen page, 1 on the printer; the box "Kopffusszeile" on failure.
    void SEITENRAHMEN(std::int16_t mode);
    // The picture routine of picture `index` in control order: OBJ 0 screen, 1 printer (offsets in mm),
    // another value draws again through the kept object (nothing when there is none).
    void BILD(std::size_t index, std::int16_t OBJ = 0, float XDL = 0, float YDO = 0);
    // DRUCKEN: prints the page as one job on the host's print target, on as many sheets as its pictures need
    // (a table that does not fit its printed area continues on further sheets, each with header and
    // footer), then draws it again on screen. A page of substructures (pages 3 to 7 of a single problem)
    // prints every substructure in turn, whichever the screen shows, and shows that one again after. A
    // further sheet that cannot be started asks as any step; OK ends the job with the sheets printed so far.
    // Result pages 1 to 7 refuse a parameter study with a message. A failing printer step asks under
    // "Drucken von Seite n": OK goes on, Cancel aborts the job and returns without the screen redraw.
    void DRUCKEN();
    // The same on `printer` (a print command's document of several pages) in place of the host's target,
    // its sheets numbered from `document.first` among the document's `document.sheets` (none: the page's own
    // sheets are the document).
    void DRUCKEN(drawing::PrintTarget& printer, DocumentSheets document = {});
    // The sheets DRUCKEN prints: those of every substructure printed.
    std::size_t printedSheetCount();
    // Whether DRUCKEN refuses: result pages 1 to 7 of a parameter study.
    bool refusesToPrint() const { return m_definition.refusesStudies && (m_BVERF == 1 || m_BVERF == 2); }
    // The press of mouse button `Button` (1 left, 2 right, 4 middle) on picture `index`: the right button
    // opens the picture's settings dialog where it has one.
    void picBILD_MouseDown(std::size_t index, std::int16_t Button);
    // NSTn: the substructure shown, the nearest 16-bit integer (a half to the even neighbour); a value
    // beyond the range or no number is reported to the caller and NST is unchanged. For a single problem the
    // content then rebuilds its rows for the new substructure; a failure there is passed on too.
    vb::Status NST(const data::Variant& ENST);
    // The substructure shown: A1.KZA + 1 after the load (32-bit, so a large KZA does not stop the chain).
    std::int32_t NST() const { return m_NST; }
    // Form_Click (a click on the free area): presets the page context dialog with the header and page-number
    // switches as the tags "1" / "0", the page colour (slot 0) and the first picture box's colour (slot 1).
    void Form_Click(frmKONTEXT& dialog) const;
    // KONTEXT: page colour, every picture box's colour (erasing it), the two switches, the page surface
    // cleared, header and footer when BOKF, then the pictures of the page redrawn on the screen (page 1 only
    // for a single problem), pending events let run after the last one (page 9 after each).
    vb::Status KONTEXT(bool HBOKF, bool HBOKFS, std::int32_t FARBEMDI, std::int32_t FARBEPIC) override;
    // GetDK: A5.DK as read at load.
    bool GetDK() const { return m_DK; }

    // Fields.
    platform::ProgressSink* FORTSCHRITT() const { return m_FORTSCHRITT; }
    bool BOKF() const { return m_BOKF; }
    void BOKF(bool v) { m_BOKF = v; }
    bool BOKFS() const { return m_BOKFS; }
    void BOKFS(bool v) { m_BOKFS = v; }
    bool BONEU() const { return m_BONEU; }
    void BONEU(bool v) { m_BONEU = v; }
    std::int16_t BVERF() const { return m_BVERF; }
    std::int32_t ID() const { return m_ID; }
    const std::string& KEN() const { return m_KEN; }
    const std::string& KOM() const { return m_KOM; }
    bool DK() const { return m_DK; }
    clsKOPFFUSS* KOPFFUSS() const { return m_KOPFFUSS.get(); }
    // The table object of `table`; null when the load did not make it or the page was unloaded.
    data::clsDATEN* table(const std::string& table) const;
    // The names of the table objects held, in creation order.
    std::vector<std::string> tableNames() const;
    PictureObject& picture(std::size_t index) { return *m_pictures.at(index); }
    drawing::Color pageColor() const { return m_window.backColor(); }
    const PageObjectFactory& factory() const { return m_factory; }

private:
    vb::Status loadFrame();
    vb::Status readFields();
    vb::Status runStep(const LoadStep& step);
    // The printer's surface: the job's sheet while DRUCKEN prints, else the host's.
    drawing::Canvas& printerSurface();
    // The substructures DRUCKEN prints (every one of E5 that the content has anything of for a page of
    // substructures, else the one shown),
    // and the sheets each picture needs for the substructure `NST`, set first.
    std::vector<std::int32_t> printedSubstructures() const;
    vb::Status showSubstructure(std::int32_t NST);
    std::vector<std::size_t> pictureSheets();

    const PageDefinition& m_definition;
    PageHost& m_host;
    PageWindow& m_window;
    PageContent& m_content;
    drawing::ClsDatenDrawingStore m_store;
    PageObjectFactory m_factory;

    platform::ProgressSink* m_FORTSCHRITT = nullptr;
    bool m_BOKF = true;
    bool m_BOKFS = true;
    bool m_BONEU = false;
    std::int16_t m_BVERF = 0;
    std::int32_t m_ID = 0;
    std::string m_KEN;
    std::string m_KOM;
    std::vector<std::pair<std::string, std::unique_ptr<data::clsDATEN>>> m_tables;
    std::unique_ptr<clsKOPFFUSS> m_KOPFFUSS;
    bool m_DK = false;
    std::int32_t m_NST = 0;
    // Each routine holds its own reference to the object it draws through, so a redraw nested in it (a bar
    // set back inside the drawing) replaces the kept object without ending the outer one.
    std::vector<std::shared_ptr<PictureObject>> m_pictures;
    drawing::Canvas* m_jobSheet = nullptr;
    // While DRUCKEN prints: the sheet of the picture being printed (from 0), the page's sheet (from 0) and
    // the number of sheets of the page, and the document's.
    std::size_t m_printSheet = 0;
    std::size_t m_pageSheet = 0;
    std::size_t m_printSheets = 1;
    DocumentSheets m_document;
};

} // namespace layout

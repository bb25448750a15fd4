/*
 * Takes a page from load to unload: it creates the tables, reads the common fields, works through
 * the definition's steps, redraws on request and finally releases the tables. `BILD` draws a
 * picture and `SEITENRAHMEN` the header and footer, on the screen or on paper, each keeping its
 * drawing object for a later redraw. Rows and picture contents come from the `PageContent` object.
 * BVERF and DK steer the load and the sheet numbers, so `readFields` has to succeed before either
 * drawing path is used.
 */
#include "layout/PageForm.h"

#include "data/DataErrors.h"
#include "data/Transaction.h"
#include "data/clsDATEN.h"
#include "drawing/SheetFrame.h"
#include "layout/StoredValue.h"
#include "layout/frmKONTEXT.h"
#include "platform/Clock.h"
#include "platform/ProductInfo.h"
#include "platform/ProgressSink.h"
#include "vb/DecimalSign.h"
#include "vb/VbMath.h"

#include <algorithm>
#include <ctime>
#include <limits>

namespace layout {

namespace {

// The clock's moment as the local calendar date and time of day.
vb::DateTime localDateTime(std::chrono::system_clock::time_point t) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm parts{};
    // Fills the caller's own struct, where `std::localtime` would use a buffer shared by the whole
    // process.
    localtime_r(&seconds, &parts);
    // `std::tm` counts years from 1900 and months from 0, so a `tm_mon` of 0 becomes month 1.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

} // namespace

// `m_factory` is built from `m_store`. Members are initialised in the order of their declaration,
// so the class must declare `m_store` first.
PageForm::PageForm(const PageDefinition& definition, PageHost& host, PageWindow& window, PageContent& content)
    : m_definition(definition), m_host(host), m_window(window), m_content(content), m_store(host.context()),
      m_factory(m_store, host.dialogs(), host.DEZIMALPUNKT()) {
    for (std::size_t i = 0; i < definition.pictures.size(); ++i) {
        // An empty object for each picture from the start lets `BILD` index the list before
        // anything was drawn.
        m_pictures.push_back(std::make_shared<PictureObject>());
        if (!definition.barsRedraw) {
            continue;
        }
        // A bar's change draws its own picture again on the screen, and nothing else.
        for (const auto& bar : definition.pictures[i].bars) {
            // `i` is captured by value, so each bar keeps its own picture. `this` is captured as
            // well: the handler must not be called after the page is destroyed.
            window.setBarChangeHandler(i, bar, [this, i] { BILD(i, 0, 0, 0); });
        }
    }
}

PageForm::~PageForm() = default;

// A failed step ends the load with its status, while a requested stop ends it as a success. In
// both cases the tables made so far stay until `Form_Unload`.
vb::Status PageForm::Form_Load() {
    if (auto s = loadFrame(); !s) {
        return s;
    }
    // The end of the run asked for stops the load before its next step: the page keeps what it drew.
    const auto ending = [this] { return m_host.progress().stopRequested(); };
    // BVERF has its value only once `loadFrame` has read it, so this test cannot move up.
    if (m_BVERF == 0) {
        for (const auto& step : m_definition.singleProblemSteps) {
            if (ending()) {
                return {};
            }
            if (auto s = runStep(step); !s) {
                return s;
            }
        }
    }
    for (const auto& step : m_definition.steps) {
        if (ending()) {
            return {};
        }
        if (auto s = runStep(step); !s) {
            return s;
        }
    }
    return {};
}

vb::Status PageForm::loadFrame() {
    m_window.maximise();
    for (std::size_t i = 0; i < m_definition.pictures.size(); ++i) {
        const auto& p = m_definition.pictures[i];
        m_window.placePicture(i, p.left, p.top, p.width, p.height);
    }
    m_BOKF = true;
    m_BOKFS = true;
    m_FORTSCHRITT = &m_host.progress();
    if (m_definition.progressAtStart) {
        m_FORTSCHRITT->setValue(*m_definition.progressAtStart);
    }
    // All tables must exist before `readFields`, which looks them up by name.
    for (const auto& name : m_definition.tables) {
        auto object = std::make_unique<data::clsDATEN>(m_host.context());
        object->ETABELLE(name);
        m_tables.emplace_back(name, std::move(object));
    }
    if (auto s = readFields(); !s) {
        return s;
    }
    // Drawn after the fields are read, because the frame shows KEN and KOM and takes its sheet
    // number and page count from DK and BVERF.
    if (m_definition.frameInLoad) {
        SEITENRAHMEN(0);
        m_host.doEvents();
    }
    return {};
}

// The first failed read ends the method with its status, and the fields read before it keep their
// new values. A definition has to list E1 and E2, A5 where `readsDK` is set, and A1 where NST is
// an own field, since these are used directly.
vb::Status PageForm::readFields() {
    if (auto s = statusOf(table("E1")->DTVL("ID", m_ID)); !s)
        return s;
    if (auto s = statusOf(table("E1")->DTVT("KEN", m_KEN)); !s)
        return s;
    if (auto s = statusOf(table("E1")->DTVT("KOM", m_KOM)); !s)
        return s;
    if (auto s = statusOf(table("E2")->DTVI("BVERF", m_BVERF)); !s)
        return s;
    // mdiSEITE8 has no A1; BONEU then keeps the value it had.
    if (auto* a1 = table("A1")) {
        if (auto s = statusOf(a1->DTVB("BONEU", m_BONEU)); !s)
            return s;
    }
    if (m_definition.readsDK) {
        if (auto s = statusOf(table("A5")->DTVB("DK", m_DK)); !s)
            return s;
    }
    if (m_definition.ownFields.end() !=
        std::find(m_definition.ownFields.begin(), m_definition.ownFields.end(), "NST")) {
        // NST starts as the substructure chosen last: A1.KZA + 1.
        std::int32_t kza = 0;
        if (auto s = statusOf(table("A1")->DTVL("KZA", kza)); !s)
            return s;
        // Adding 1 to the largest 32-bit value would be undefined behaviour, so it is reported as
        // an overflow. An ordinary KZA of 0 gives NST 1.
        if (kza == std::numeric_limits<std::int32_t>::max()) {
            return vb::runtimeError(vb::kOverflow);
        }
        m_NST = kza + 1;
    }
    return {};
}

// Only the reading of the rows can fail a load here; the other kinds of step return success
// whatever happens while they run.
vb::Status PageForm::runStep(const LoadStep& step) {
    switch (step.kind) {
    case LoadStep::Kind::Progress:
        m_FORTSCHRITT->setValue(step.value);
        return {};
    case LoadStep::Kind::Draw:
        BILD(static_cast<std::size_t>(step.value), 0, 0, 0);
        return {};
    case LoadStep::Kind::ReadRows:
        return m_content.readRows(*this);
    case LoadStep::Kind::Frame:
        SEITENRAHMEN(0);
        return {};
    case LoadStep::Kind::Events:
        m_host.doEvents();
        return {};
    }
    return {};
}

void PageForm::Form_Activate() {
    m_host.setPanelVisible(14, false);
}

void PageForm::Form_Unload() {
    // The progress object belongs to the host, so just the pointer is dropped; no progress step
    // may run after this.
    m_FORTSCHRITT = nullptr;
    // Released one by one in creation order; objects a stopped load never made are simply absent.
    for (auto& entry : m_tables) {
        entry.second.reset();
    }
    m_tables.clear();
}

// The page keeps ownership: the pointer holds only until `Form_Unload`. Null for a name the
// definition does not list or the load has not yet reached.
data::clsDATEN* PageForm::table(const std::string& name) const {
    for (const auto& entry : m_tables) {
        if (entry.first == name) {
            return entry.second.get();
        }
    }
    return nullptr;
}

std::vector<std::string> PageForm::tableNames() const {
    std::vector<std::string> names;
    for (const auto& entry : m_tables) {
        names.push_back(entry.first);
    }
    return names;
}

// Mode 0 draws on the cleared screen and mode 1 on paper, each through a new object. Any other
// mode fills and draws the kept object again on the surface it already has, and does nothing when
// there is none.
void PageForm::SEITENRAHMEN(std::int16_t mode) {
    if (mode == 0) {
        m_window.surface().clear();
    }
    if (mode == 0 || mode == 1) {
        m_KOPFFUSS = std::make_unique<clsKOPFFUSS>(m_host.dialogs());
    }
    clsKOPFFUSS* k = m_KOPFFUSS.get();
    if (k == nullptr) {
        return;
    }
    StepRunner step(m_host.dialogs(), "Kopffusszeile");
    step([&]() -> vb::Status {
        if (mode == 0) {
            k->AUSGABEOBJEKT(m_host.frameWidth(), m_host.frameHeight(), &m_window.surface());
        } else if (mode == 1) {
            k->AUSGABEOBJEKT(printerSurface(), &printerSurface());
        }
        return {};
    });
    step([&]() -> vb::Status {
        auto name = m_host.BEARBEITER();
        if (!name) {
            return name.error();
        }
        k->BEARBEITER(*name);
        return {};
    });
    // The clock is read once for both date and time; two readings could fall on either side of
    // midnight.
    const vb::DateTime now = localDateTime(m_host.clock().now());
    // 0 stands for no count, and the setter below is then skipped.
    const std::int16_t count = pageCount(Name(), m_BVERF, m_DK).value_or(0);
    const auto sheet = sheetNumber(Name(), m_DK);
    // Each setter runs as a step of its own, in this order. The lambdas hold references to locals
    // of this call, so the list must not outlive it.
    const std::vector<std::function<void()>> values = {
        [&] { k->COPYRIGHT(platform::ProductInfo::copyright); },
        [&] { k->EBOKFS(m_BOKFS); },
        [&] { k->KENNZEICHNUNG(m_KEN); },
        [&] { k->DATUM(now); },
        [&] { k->KOMMENTAR(m_KOM); },
        [&] { k->RANDABSTAND(drawing::SheetFrame::kMargin, ""); },
        [&] {
            if (mode == 0) {
                k->RANDABSTAND(drawing::SheetFrame::kScreenMargin, "oben");
                k->RANDABSTAND(drawing::SheetFrame::kScreenMargin, "unten");
            }
        },
        [&] {
            if (sheet)
                k->SEITE(*sheet);
        },
        [&] {
            if (count != 0)
                k->SEITENANZAHL(count);
        },
        [&] {
            if (mode == 1) {
                // `m_pageSheet` counts from 0 and the shown sheet from 1, so 0 of 2 sheets becomes
                // 1 of 2. In the document it is added to `first`: with 4 and 1 the sheet is 5.
                k->sheetOfPage(static_cast<std::int16_t>(m_pageSheet + 1),
                               static_cast<std::int16_t>(m_printSheets));
                k->sheetOfDocument(static_cast<int>(m_document.first + m_pageSheet),
                                   static_cast<int>(m_document.sheets));
            }
        },
        [&] { k->PROGRAMMIERER(platform::ProductInfo::developers); },
        [&] { k->PROJEKT(m_host.PROJEKT()); },
        [&] { k->UEBERSCHRIFT(platform::ProductInfo::productName); },
        [&] { k->UHRZEIT(now); },
    };
    for (const auto& set : values) {
        step([&]() -> vb::Status {
            set();
            return {};
        });
    }
    // Drawing comes last, when the values above have been handed over.
    step([&]() -> vb::Status {
        k->setShortDatePicture(m_host.shortDatePicture());
        k->KOPFFUSSZEILE();
        return {};
    });
}

// OBJ 0 draws on the screen and 1 on paper, each through a new object that replaces the kept one.
// Any other value draws through the kept object again, with its old surface, place and sheet, and
// ignores XDL and YDO. An index without a picture is ignored.
void PageForm::BILD(std::size_t index, std::int16_t OBJ, float XDL, float YDO) {
    if (index >= m_pictures.size()) {
        return;
    }
    const PictureGeometry& geometry = m_definition.pictures[index];
    // A shared copy, not a reference into the list: should the same picture be drawn anew while
    // this draw still runs, the list entry is replaced, but the object in use lives on until this
    // call ends.
    std::shared_ptr<PictureObject> held = m_pictures[index];
    if (OBJ == 0 || OBJ == 1) {
        const bool screen = OBJ == 0;
        drawing::Canvas& surface = screen ? m_window.pictureSurface(index) : printerSurface();
        if (screen) {
            surface.clear();
        }
        held = std::make_shared<PictureObject>();
        m_pictures[index] = held;
        PictureObject& object = *held;
        object.surface = &surface;
        // On the screen the origin is the picture's corner and the offsets are not used.
        object.x = screen ? 0.0 : geometry.left + static_cast<double>(XDL);
        // On paper a picture with top 20 and a YDO of 5 starts at 25 mm.
        object.y = screen ? 0.0 : geometry.top + static_cast<double>(YDO);
        object.width = geometry.width;
        object.height = geometry.height;
        // The screen always shows sheet 0; on paper the print run chooses the sheet through
        // `m_printSheet`.
        object.sheet = screen ? 0 : m_printSheet;
        if (geometry.table) {
            object.TABELLE = m_factory.tabelle();
            object.TABELLE->EOBJEKT(&surface, screen ? geometry.name : std::string());
            object.TABELLE->EXDL(object.x);
            object.TABELLE->EYDO(object.y);
            if (!geometry.bars.empty()) {
                // A table takes a single bar, the last one listed. A drawing object further down
                // gets every bar, sorted into horizontal and vertical by the prefix `hsc`.
                object.TABELLE->EYBALKEN(m_window.bar(index, geometry.bars.back()));
            }
        } else {
            object.GRAFIK = m_factory.grafik();
            object.GRAFIK->EID(m_ID);
            object.GRAFIK->EOBJEKT(&surface);
            object.GRAFIK->EXDL(object.x);
            object.GRAFIK->EYDO(object.y);
            object.GRAFIK->ELX(object.width);
            object.GRAFIK->ELY(object.height);
            for (const auto& bar : geometry.bars) {
                auto* b = m_window.bar(index, bar);
                (bar.starts_with("hsc") ? object.GRAFIK->EXBALKEN(b) : object.GRAFIK->EYBALKEN(b));
            }
        }
    } else if (!held->kept()) {
        // Nothing was drawn through this picture yet: there is nothing to draw again.
        return;
    }
    StepRunner steps(m_host.dialogs(), m_content.title(*this, index));
    // The picture's writes (its drawing-object row, fitted ranges and scales) as one transaction: one disk
    // sync per picture in place of one per value. A write that failed has shown its message; the others are
    // kept, as when each was its own.
    data::DataContext& run = m_host.context();
    data::inOneTransaction(run.cnnX.get(), data::DataErrors(m_host.dialogs(), run.DEZIMALPUNKT), [&] {
        m_content.draw(*this, index, *held, steps);
        return true;
    });
}

// A sheet set for a print job goes before the host's printer. Frame and pictures both ask here, so
// they land on the same surface.
drawing::Canvas& PageForm::printerSurface() {
    return m_jobSheet != nullptr ? *m_jobSheet : m_host.printer();
}

// Hands the current settings to the dialog: the switches as "1" or "0", colour 0 from the page and
// colour 1 from the first picture, which can stand for all since `KONTEXT` colours them alike.
// Without pictures, colour 1 is left as it was.
void PageForm::Form_Click(frmKONTEXT& dialog) const {
    dialog.chkBOKF_Tag = m_BOKF ? "1" : "0";
    dialog.chkBOKFS_Tag = m_BOKFS ? "1" : "0";
    dialog.cdlFARBEN[0] = m_window.backColor().toLong();
    if (!m_pictures.empty()) {
        dialog.cdlFARBEN[1] = m_window.pictureBackColor(0).toLong();
    }
    // Comes last, when tags and colours are in place.
    dialog.tagsHandedOver();
}

// Colours and switches are stored before anything is redrawn, because the frame takes `m_BOKFS`
// from the page. The status returned is always success; failing steps are left to the step
// runners.
vb::Status PageForm::KONTEXT(bool HBOKF, bool HBOKFS, std::int32_t FARBEMDI, std::int32_t FARBEPIC) {
    m_window.setBackColor(drawing::Color::fromLong(FARBEMDI));
    for (std::size_t i = 0; i < m_pictures.size(); ++i) {
        m_window.setPictureBackColor(i, drawing::Color::fromLong(FARBEPIC));
    }
    m_BOKF = HBOKF;
    m_BOKFS = HBOKFS;
    // `SEITENRAHMEN` clears the surface itself, but it is skipped when BOKF is off, and the old
    // frame would then stay visible.
    m_window.surface().clear();
    if (m_BOKF) {
        SEITENRAHMEN(0);
    }
    // Result page 1 draws its pictures only for a single problem; every other page redraws all of them.
    const bool draws = Name() != "mdiSEITE1" || m_BVERF == 0;
    const bool eventsEach = Name() == "mdiSEITE9";
    // In the order of the routines (page 7's control order differs: 71, 72, 74, 73).
    std::vector<std::size_t> order(m_pictures.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // Compares the names as text, which puts BILD73 before BILD74 whatever their control order.
    // The order affects only this redraw, not the indexes.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return m_definition.routine(a) < m_definition.routine(b);
    });
    if (draws) {
        for (const std::size_t i : order) {
            BILD(i, 0, 0, 0);
            if (eventsEach) {
                m_host.doEvents();
            }
        }
    }
    // Pages other than mdiSEITE9 let events run once at the end, even when no picture was drawn.
    if (!eventsEach) {
        m_host.doEvents();
    }
    return {};
}

// Takes a number or a text, the text read with the host's decimal sign. A Null, an unreadable text
// or a failed conversion returns its error and leaves `m_NST` unchanged.
vb::Status PageForm::NST(const data::Variant& ENST) {
    double value = ENST.number();
    if (ENST.type() == data::VarType::Null) {
        return vb::runtimeError(vb::kInvalidUseOfNull);
    }
    if (ENST.type() == data::VarType::String) {
        auto parsed = vb::parseNumber(ENST.text(), vb::decimalSignOf(m_host.DEZIMALPUNKT()));
        if (!parsed) {
            return parsed.error();
        }
        value = *parsed;
    }
    auto converted = vb::CInt(value);
    if (!converted) {
        return converted.error();
    }
    m_NST = *converted;
    // The new number is stored before the content is told, so its rows are rebuilt for the new
    // substructure. If that fails, `m_NST` keeps the new number. For a parameter study the number
    // is merely stored.
    if (m_BVERF == 0) {
        return m_content.substructureChanged(*this);
    }
    return {};
}

} // namespace layout

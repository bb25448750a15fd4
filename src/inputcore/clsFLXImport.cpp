/*
 * Imports a measurement file into the grid under a named configuration. IMPORTIEREN leads one
 * ImportJob through a fixed order: readConfiguration fetches the separators, date layouts and
 * value definitions, read picks a file layout, and complete reworks the imported cells. While a
 * layout runs, write only collects texts in m_read; writeRowsRead then moves them into the grid,
 * whether or not the layout succeeded. The completion steps work on the grid itself and build on
 * one another: prefix and suffix, date and time, decimal sign, factor.
 */
#include "inputcore/clsFLXImportJob.h"

#include "data/clsDATEN.h"
#include "vb/VbMath.h"

#include <cmath>

namespace inputcore {

namespace {

constexpr const char* kImportTitle = "MSFlexGrid / Importieren";

// A measured value of the file as written with either decimal sign: the electronics does not follow the
// user's notation.
std::optional<double> measuredNumber(std::string_view text) {
    // The point is tried first, so a text readable both ways counts as written with a point.
    if (const auto point = vb::parseNumber(text, '.')) {
        return *point;
    }
    if (const auto comma = vb::parseNumber(text, ',')) {
        return *comma;
    }
    return std::nullopt;
}

// The separator codes of the configuration.
std::string separator(const std::string& code) {
    if (code == "<BLANK>") {
        return " ";
    }
    if (code == "<TAB>") {
        return "\t";
    }
    // Any other code is the separator itself, such as ";". An empty code stays empty, which read()
    // uses to choose the layout.
    return code;
}

} // namespace

bool clsFLX::ImportJob::readConfiguration(const std::string& name) {
    data::DataContext* context = m_flx.m_importRun;
    if (context == nullptr) {
        return false;
    }
    data::clsDATEN ve1(*context);
    ve1.EBOV(true);
    ve1.ETABELLE("VELK_VE1");
    ve1.ESPID("");
    data::Variant idk;
    // The name only leads to the numeric key; the other fields and the value definitions are read
    // through that key.
    if (!ve1.DTVV("IDK", idk, data::Keys{"AKVK", data::Variant(name)}) || !idk.isNumber()) {
        return false; // no such configuration
    }
    const auto key = vb::CLng(idk.number());
    if (!key) {
        return false;
    }
    ve1.ESPID("IDK");
    ve1.ESPIDW(*key);
    if (!ve1.DTVI("ZL", m_zl) || !ve1.DTVT("DATUM", m_datum) || !ve1.DTVT("UHRZEIT", m_uhrzeit) ||
        !ve1.DTVT("KENZ1NR", m_kenz1nr) || !ve1.DTVT("KENZ1KZ", m_kenz1kz) || !ve1.DTVT("TZS", m_tzs) ||
        !ve1.DTVT("TZZ", m_tzz)) {
        return false;
    }
    if (m_zl < 1) {
        return false; // no values per cycle: nothing to import
    }
    // Translated before read() and singleLine() look at them, since both go by whether these texts
    // are empty.
    m_tzs = separator(m_tzs);
    m_tzz = separator(m_tzz);

    data::clsDATEN ve2(*context);
    ve2.EBOV(true);
    ve2.ETABELLE("VELK_VE2");
    ve2.ESPID("IDK");
    ve2.ESPIDW(*key);
    std::int16_t lowest = 0;
    std::int16_t highest = 0;
    std::int16_t count = 0;
    ve2.INDEX(lowest, highest, count, data::Keys{"MNR"});
    if (count > 0 && highest >= 0) {
        // The list is indexed by MNR itself. Numbers 1 to 3 give four entries, and entry 0 keeps
        // its defaults: without a position, write() passes over it.
        m_values.resize(static_cast<std::size_t>(highest) + 1);
    }
    for (std::int16_t m = std::max<std::int16_t>(lowest, 0); count > 0 && m <= highest; ++m) {
        Value& value = m_values[static_cast<std::size_t>(m)];
        const data::Keys keys{"MNR", data::Variant(m)};
        data::Variant position;
        data::Variant factor;
        std::string format; // read with the row, not used
        if (!ve2.DTVT("SPALTE", value.column, keys) || !ve2.DTVV("POSITION", position, keys) ||
            !ve2.DTVT("PRAEFIX", value.prefix, keys) || !ve2.DTVT("SUFFIX", value.suffix, keys) ||
            !ve2.DTVV("FAKTOR", factor, keys) || !ve2.DTVT("FORMAT", format, keys)) {
            return false;
        }
        // A position that is not a number leaves the value unread, and a factor that is not a
        // number leaves it unscaled; neither ends the import.
        if (position.isNumber()) {
            value.position = position.number();
        }
        if (factor.isNumber()) {
            value.factor = static_cast<float>(factor.number());
        }
    }
    // The target column: the last column whose import key is the value's column key, else column 0.
    const auto& selection = m_flx.m_selection;
    for (Value& value : m_values) {
        // Bounded by both the grid's columns and the list of keys, as either may be the shorter.
        // There is no break, which is what lets the last match win.
        for (std::int32_t c = 0; c < m_grid.Cols() && c < static_cast<std::int32_t>(selection.size()); ++c) {
            const data::Variant& entry = selection[static_cast<std::size_t>(c)];
            // A text key must match exactly. A numeric key is compared by value, with the column
            // key read in the user's notation.
            if (entry.isString() ? entry.text() == value.column
                                 : entry.isNumber() && lineNumber(value.column) == entry.number()) {
                value.target = c;
            }
        }
    }
    return true;
}

bool clsFLX::ImportJob::read(MeasurementFile& file) {
    bool read = false;
    // Without a first separator each value has its own line, whatever the second one holds. The
    // second separator only decides between one line per cycle and a single line for all.
    if (m_tzs.empty()) {
        read = perValueLayout(file);
    } else {
        read = m_tzz.empty() ? perCycleLayout(file) : singleLineLayout(file);
    }
    // Runs after a failed layout too, so rows read before the failure still reach the grid.
    writeRowsRead();
    return read;
}

bool clsFLX::ImportJob::write(std::int64_t k, const std::string& text, std::int64_t z) {
    for (const Value& value : m_values) {
        // Several values may share a position, so the loop goes on after a match and one text can
        // fill several columns.
        if (!value.position || *value.position != static_cast<double>(k)) {
            continue;
        }
        // The limits are tested only when there is a value to store, so positions without a
        // definition raise no message. If both limits are passed, the message names the cycle.
        if (z > kLastCycle || m_row > kLastRow) {
            m_stoppedAtLimit = true;
            m_flx.m_services.dialogs->messageBox(
                z > kLastCycle ? "ZyklusNr. " + vb::CStr(z) + " überschreitet die höchste Zyklusnummer " +
                                     vb::CStr(kLastCycle) + "! Der Import endet vor diesem Zyklus."
                               : "Das Gitter faßt nicht mehr als " + vb::CStr(kLastRow) +
                                     " Zeilen! Der Import endet vor ZyklusNr. " + vb::CStr(z) + ".",
                platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, kImportTitle);
            return false;
        }
        if (m_row > rowCount()) {
            continue; // no row to append to
        }
        // m_read counts from the start row: with start row 5, grid row 7 is entry 2. New entries
        // hold no text, so cells without a value keep what the grid shows.
        const auto at = static_cast<std::size_t>(m_row - m_startRow);
        if (at >= m_read.size()) {
            m_read.resize(at + 1, std::vector<std::optional<std::string>>(
                                      static_cast<std::size_t>(std::max(m_grid.Cols(), 0))));
        }
        const auto column = static_cast<std::size_t>(value.target);
        if (column < m_read[at].size()) {
            m_read[at][column] = vb::Trim(text);
            m_wrote = true;
        }
    }
    return true;
}

void clsFLX::ImportJob::writeRowsRead() {
    if (m_read.empty()) {
        return;
    }
    // Taken while m_read is still filled, because its size is part of the count. Ten rows read
    // from start row 1 need 11 rows; a longer grid is not shortened.
    const std::int32_t rows = rowCount();
    if (m_grid.Rows() < rows) {
        m_grid.Rows(rows);
    }
    for (std::size_t at = 0; at < m_read.size(); ++at) {
        const auto row = m_startRow + static_cast<std::int32_t>(at);
        for (std::size_t column = 0; column < m_read[at].size(); ++column) {
            if (const auto& text = m_read[at][column]) {
                m_grid.TextMatrix(row, static_cast<std::int32_t>(column), *text);
            }
        }
    }
    m_read.clear();
}

bool clsFLX::ImportJob::ask(const std::string& text) const {
    return m_flx.m_services.dialogs->messageBox(text, platform::MsgButtons::OkCancel,
                                                platform::MsgIcon::Exclamation,
                                                kImportTitle) == platform::MsgResult::Ok;
}

template <class Change> vb::Status clsFLX::ImportJob::eachCell(std::int32_t column, Change change) {
    // Fixed rows are left out even if the start row lies above them.
    const std::int32_t first = std::max(m_startRow, m_grid.FixedRows());
    for (std::int32_t r = first; r < m_grid.Rows(); ++r) {
        const std::string text = m_grid.TextMatrix(r, column);
        if (text.empty()) {
            continue;
        }
        vb::Expected<std::string> changed = change(text);
        // The first error ends the pass, and cells changed before it keep their new text.
        if (!changed) {
            return changed.error();
        }
        if (*changed != text) {
            m_grid.TextMatrix(r, column, *changed);
        }
    }
    return {};
}

void clsFLX::ImportJob::layoutDates(const std::string& layout, const std::array<const char*, 3>& fields,
                                    const char* longThird, std::int32_t column, const char* message,
                                    char joint) {
    if (layout.empty()) {
        return;
    }
    std::array<std::size_t, 3> at{};
    for (std::size_t i = 0; i < 3; ++i) {
        at[i] = vb::InStr(1, layout, fields[i]);
    }
    if (longThird != nullptr) {
        const std::size_t longAt = vb::InStr(1, layout, longThird);
        // With "TT.MM.JJJJ" the long field starts at 7, so the last two digits are at 9 and
        // "31.12.2024" becomes "31.12.24".
        at[2] = longAt > 0 ? longAt + 2 : at[2];
    }
    // The layout is tested before the column, so the message appears even when the grid has no
    // such column. It does not stop the completion: the cells stay as read and the next step
    // follows.
    if (at[0] == 0 || at[1] == 0 || at[2] == 0) {
        m_flx.m_services.dialogs->messageBox(message, platform::MsgButtons::Ok,
                                             platform::MsgIcon::Exclamation, kImportTitle);
        return;
    }
    if (column < 0) {
        return;
    }
    (void)eachCell(column, [&](const std::string& text) -> vb::Expected<std::string> {
        // The fields are cut by place, so the file needs no joints: the layout "hhmmss" gives 1, 3
        // and 5 and turns "143005" into "14:30:05".
        return vb::Mid(text, at[0], 2) + joint + vb::Mid(text, at[1], 2) + joint + vb::Mid(text, at[2], 2);
    });
}

vb::Status clsFLX::ImportJob::complete() {
    if (m_wrote) {
        for (const Value& value : m_values) {
            const std::size_t prefix = vb::Len(value.prefix);
            const std::size_t suffix = vb::Len(value.suffix);
            (void)eachCell(value.target, [&](const std::string& text) -> vb::Expected<std::string> {
                std::string cut = text;
                // The prefix is cut by length without comparing its characters. With prefix "T="
                // and suffix "C", "T=21.5C" becomes "21.5". A text no longer than the prefix or
                // suffix is not cut by it, so no cell ends up empty.
                if (prefix > 0 && vb::Len(cut) > prefix) {
                    cut = vb::Mid(cut, prefix + 1);
                }
                if (suffix > 0 && vb::Len(cut) > suffix) {
                    cut = vb::Left(cut, vb::Len(cut) - suffix);
                }
                return cut;
            });
        }
        // Must follow the cutting above, because the layout's places count from the first
        // character of the bare value.
        layoutDates(m_datum, {"TT", "MM", "JJ"}, "JJJJ", m_flx.typeColumn(4),
                    "Es wurde für diese Konfiguration ein ungültiges Datumsformat im Menü Elektronikvorgaben "
                    "eingegeben!",
                    '.');
        layoutDates(m_uhrzeit, {"hh", "mm", "ss"}, nullptr, m_flx.typeColumn(5),
                    "Es wurde für diese Konfiguration ein ungültiges Zeitformat im Menü Elektronikvorgaben "
                    "eingegeben!",
                    ':');
        for (const Value& value : m_values) {
            // A leading decimal sign gets its zero; a measured number is written in the user's notation.
            (void)eachCell(value.target, [&](const std::string& text) -> vb::Expected<std::string> {
                std::string out = text;
                if (out.starts_with("-.") || out.starts_with("-,")) {
                    out = "-0." + out.substr(2);
                }
                if (out.starts_with(".") || out.starts_with(",")) {
                    out = "0." + out.substr(1);
                }
                // Date and time columns are left out, since a point in them may be a joint and not
                // a decimal sign.
                if (!isDateOrTime(value.target) && measuredNumber(out)) {
                    const std::size_t sign = out.find_first_of(".,");
                    if (sign != std::string::npos) {
                        out[sign] = m_sign;
                    }
                }
                return out;
            });
        }
        for (const Value& value : m_values) {
            // A factor of 1 is skipped altogether, so such a column may hold text that is not a
            // number without an error.
            if (!value.factor || *value.factor == 1.0f) {
                continue;
            }
            const float factor = *value.factor;
            const vb::Status scaled =
                eachCell(value.target, [&](const std::string& text) -> vb::Expected<std::string> {
                    const auto number = measuredNumber(text);
                    if (!number) {
                        // One text that is not a number stops the scaling and the completion; the
                        // grid is then neither refreshed nor renumbered.
                        return vb::runtimeError(vb::kTypeMismatch);
                    }
                    const float product = static_cast<float>(*number) * factor;
                    // Rounded to three places and written in the user's notation: 21.5 with factor
                    // 0.1 gives "2,15" where the comma is the sign.
                    return vb::CStr(static_cast<float>(vb::Round(product, 3)), m_sign);
                });
            if (!scaled) {
                return scaled;
            }
        }
    }
    m_flx.AKTUALISIEREN();
    return m_flx.NUMMERIEREN();
}

void clsFLX::importServices(data::DataContext* run, std::function<void(bool busy)> busyPointer) {
    // Only the pointer is kept, so the context must live as long as imports can run. With null,
    // IMPORTIEREN returns false.
    m_importRun = run;
    m_busyPointer = std::move(busyPointer);
}

vb::Expected<bool> clsFLX::IMPORTIEREN(const std::string& AKVK, const std::string& DATEI) {
    const auto pointer = [this](bool busy) {
        if (m_busyPointer) {
            m_busyPointer(busy);
        }
    };
    // Must come before the job is created, because its constructor dereferences the grid.
    if (m_grid == nullptr || !m_grid->Enabled()) {
        pointer(false);
        return false;
    }
    pointer(true);
    // The default pointer again on every way out.
    struct DefaultPointer {
        decltype(pointer)& reset;
        ~DefaultPointer() { reset(false); }
    } restore{pointer};

    ImportJob job(*this);
    if (!job.readConfiguration(AKVK)) {
        return false;
    }
    auto file = MeasurementFile::open(DATEI);
    if (!file || !job.read(*file)) {
        return false;
    }
    const vb::Status completed = job.complete();
    if (!completed) {
        // The single-line layout reports a failed completion as a plain false, the other two pass
        // the error on to the caller.
        if (job.singleLine()) {
            return false;
        }
        return completed.error();
    }
    // Stopped at a limit of the grid: the rows read are complete, the file is not.
    return !job.stoppedAtLimit();
}

} // namespace inputcore

#include "input/MeasurementFile.h"
#include "input/clsFLX.h"

#include "data/clsDATEN.h"
#include "vb/DecimalSign.h"
#include "vb/VbConvert.h"
#include "vb/VbMath.h"
#include "vb/VbString.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace input {

namespace {

constexpr const char* kImportTitle = "MSFlexGrid / Importieren";

// A measured value of the file as written with either decimal sign: the electronics does not follow the
// user's notation.
std::optional<double> measuredNumber(std::string_view text) {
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
    return code;
}

// A count of the configuration ("KENZ1NR"): a whole number in the user's notation.
std::optional<std::int64_t> wholeNumber(const std::string& text, char decimalSign) {
    const auto number = vb::parseNumber(text, decimalSign);
    if (!number || std::fabs(*number) > 1e9) {
        return std::nullopt;
    }
    return vb::roundHalfEven(*number);
}

} // namespace

// The working state of one import: the configuration, the measured-value definitions and the row being
// written. Every layout returns true when reading came to its end (the completion steps follow) and false
// when the import ends without success.
class clsFLX::ImportJob {
public:
    explicit ImportJob(clsFLX& flx) : m_flx(flx), m_grid(*flx.m_grid), m_sign(flx.m_services.decimalSign) {}

    bool readConfiguration(const std::string& name);
    bool read(MeasurementFile& file);
    // The completion steps over the rows written, then AKTUALISIEREN and NUMMERIEREN.
    vb::Status complete();
    bool singleLine() const { return !m_tzs.empty() && !m_tzz.empty(); }

private:
    struct Value {
        std::string column;
        std::optional<double> position; // none: the value is not read
        std::string prefix;
        std::string suffix;
        std::optional<float> factor; // none: left as read
        std::int32_t target = 0;
    };

    bool perValueLayout(MeasurementFile& file);
    bool perCycleLayout(MeasurementFile& file);
    bool singleLineLayout(MeasurementFile& file);
    // The line-per-value layout's search for the next sound cycle after a damaged one: the line holding its
    // cycle number, or nothing at the end of the file.
    std::optional<std::string> resynchronise(MeasurementFile& file, std::int64_t& z, bool stepBack);
    std::optional<double> lineNumber(const std::string& line) const {
        const auto number = vb::parseNumber(vb::Trim(line), m_sign);
        return number ? std::optional<double>(*number) : std::nullopt;
    }
    bool isNumber(const std::string& line, double value) const {
        const auto number = lineNumber(line);
        return number && *number == value;
    }
    // The first row to write: after the grid's rows, or row 1 of a grid with one data row.
    std::int32_t firstRow() const {
        return m_grid.Rows() == m_grid.FixedRows() + 1 ? m_grid.FixedRows() : m_grid.Rows();
    }
    // Writes the text, trimmed, into the current row for every value read at position k.
    void write(std::int64_t k, const std::string& text);
    // A message with OK and Cancel; true for OK.
    bool ask(const std::string& text) const;
    bool damagedCycle(std::int64_t z) const { return ask("ZyklusNr. " + vb::CStr(z) + " ist beschädigt!"); }
    // Applies `change` to every non-empty cell of the rows written in the column.
    template <class Change> vb::Status eachCell(std::int32_t column, Change change);
    bool isDateOrTime(std::int32_t column) const {
        return column == m_flx.typeColumn(4) || column == m_flx.typeColumn(5);
    }
    void layoutDates(const std::string& layout, const char* fields[3], std::int32_t column,
                     const char* message, char joint);

    clsFLX& m_flx;
    FlexGrid& m_grid;
    char m_sign;
    std::vector<Value> m_values;
    std::int16_t m_zl = 0;
    std::string m_datum;
    std::string m_uhrzeit;
    std::string m_kenz1nr;
    std::string m_kenz1kz;
    std::string m_tzs;
    std::string m_tzz;
    std::int32_t m_row = 0;
    std::int32_t m_startRow = 0;
    bool m_wrote = false;
};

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
        for (std::int32_t c = 0; c < m_grid.Cols() && c < static_cast<std::int32_t>(selection.size()); ++c) {
            const data::Variant& entry = selection[static_cast<std::size_t>(c)];
            if (entry.isString() ? entry.text() == value.column
                                 : entry.isNumber() && lineNumber(value.column) == entry.number()) {
                value.target = c;
            }
        }
    }
    return true;
}

bool clsFLX::ImportJob::read(MeasurementFile& file) {
    if (m_tzs.empty()) {
        return perValueLayout(file);
    }
    return m_tzz.empty() ? perCycleLayout(file) : singleLineLayout(file);
}

void clsFLX::ImportJob::write(std::int64_t k, const std::string& text) {
    for (const Value& value : m_values) {
        if (value.position && *value.position == static_cast<double>(k)) {
            if (m_grid.Rows() == m_row) {
                m_grid.Rows(m_row + 1);
            }
            m_grid.TextMatrix(m_row, value.target, vb::Trim(text));
            m_wrote = true;
        }
    }
}

bool clsFLX::ImportJob::ask(const std::string& text) const {
    return m_flx.m_services.dialogs->messageBox(text, platform::MsgButtons::OkCancel,
                                                platform::MsgIcon::Exclamation,
                                                kImportTitle) == platform::MsgResult::Ok;
}

// --- Line per value: a cycle is ZL lines, the count ZL - 1, the cycle number, then the values --------------

bool clsFLX::ImportJob::perValueLayout(MeasurementFile& file) {
    std::int64_t z = 0;
    std::int64_t k = 0;
    if (!m_kenz1nr.empty()) {
        const auto skipped = wholeNumber(m_kenz1nr, m_sign);
        if (!skipped) {
            return false;
        }
        z = *skipped;
        for (std::int64_t j = 0; j < z * m_zl; ++j) {
            if (!file.readLine()) {
                return false; // the file ends before the data
            }
        }
    } else if (!m_kenz1kz.empty()) {
        for (std::int64_t c = 0;;) {
            const auto line = file.readLine();
            if (!line) {
                return false; // no marker
            }
            if (vb::Trim(*line) == m_kenz1kz) {
                ++k;
                break;
            }
            ++c;
            if (c % m_zl == 0) {
                ++z;
                k = 0;
            } else {
                ++k;
            }
        }
    }
    m_startRow = firstRow();
    m_row = m_startRow;
    for (;;) {
        // Only the first cycle goes on from the position the marker gave.
        if (m_row > m_startRow) {
            k = 0;
        }
        while (k < m_zl) {
            auto line = file.readLine();
            if (!line) {
                return true;
            }
            // A damaged cycle: at the count line the cycle before it (whose row the next sound cycle
            // takes), at a cycle number going back the cycle in hand (whose row it takes).
            const auto damaged = [&](std::int64_t number) -> bool {
                return ask(
                    m_row == m_startRow
                        ? std::string("Elektronikvorgaben passen nicht zur Struktur der Elektronikdatei!")
                        : "ZyklusNr. " + vb::CStr(number) + " der Elektronikdatei ist beschädigt!");
            };
            if (k == 0 && !isNumber(*line, m_zl - 1)) {
                if (!damaged(z - 1)) {
                    return false;
                }
                line = resynchronise(file, z, true);
                if (!line) {
                    return true;
                }
                k = 1;
            }
            if (k == 1) {
                const auto number = lineNumber(*line);
                if (!number || *number != std::floor(*number) || *number < static_cast<double>(z)) {
                    if (!damaged(z)) {
                        return false;
                    }
                    line = resynchronise(file, z, false);
                    if (!line) {
                        return true;
                    }
                } else if (*number > static_cast<double>(z)) {
                    if (!ask("Es fehlen ein oder mehrere Zyklen nach ZyklusNr. " + vb::CStr(z - 1) + " !")) {
                        return false;
                    }
                    z = static_cast<std::int64_t>(*number);
                }
            }
            write(k, *line);
            ++k;
        }
        ++m_row;
        ++z;
    }
}

std::optional<std::string> clsFLX::ImportJob::resynchronise(MeasurementFile& file, std::int64_t& z,
                                                            bool stepBack) {
    // Reading goes on with the next cycle whose number is not below the one expected (a cycle numbered
    // lower is skipped); with stepBack it takes the row before the current one.
    if (stepBack && m_row > m_startRow) {
        --m_row;
    }
    bool afterCount = false;
    for (;;) {
        auto line = file.readLine();
        if (!line) {
            return std::nullopt;
        }
        if (afterCount) {
            const auto number = lineNumber(*line);
            if (number && *number == std::floor(*number) && *number >= static_cast<double>(z) &&
                *number < 1e15) {
                z = static_cast<std::int64_t>(*number);
                return line;
            }
        }
        afterCount = isNumber(*line, m_zl - 1);
    }
}

// --- Line per cycle: ZL values separated by TZS ------------------------------------------------------------

bool clsFLX::ImportJob::perCycleLayout(MeasurementFile& file) {
    if (!m_kenz1nr.empty()) {
        const auto skipped = wholeNumber(m_kenz1nr, m_sign);
        if (!skipped) {
            return false;
        }
        for (std::int64_t j = 0; j < *skipped; ++j) {
            if (!file.readLine()) {
                return false;
            }
        }
    } else if (!m_kenz1kz.empty()) {
        for (;;) {
            const auto line = file.readLine();
            if (!line) {
                return false;
            }
            if (line->find(m_kenz1kz) != std::string::npos) {
                break;
            }
        }
    }
    std::int64_t z = 0;
    m_startRow = firstRow();
    m_row = m_startRow;
    const std::size_t separatorLength = vb::Len(m_tzs);
    for (;; ++z) {
        const auto line = file.readLine();
        if (!line) {
            return true;
        }
        const auto length = static_cast<std::int64_t>(vb::Len(*line));
        std::size_t q = 1;
        bool sound = true;
        for (std::int64_t k = 0; k < m_zl && sound; ++k) {
            const std::size_t p = q + separatorLength;
            std::string value;
            if (k == m_zl - 1) {
                // The last value stops two characters short of the line's end.
                const std::int64_t count = length - static_cast<std::int64_t>(p) - 1;
                if (count < 0) {
                    return false;
                }
                value = vb::Mid(*line, p, static_cast<std::size_t>(count));
            } else {
                q = vb::InStr(k == 0 ? 1 : p, *line, m_tzs);
                if (q == 0) {
                    sound = false;
                    break;
                }
                value = k == 0 ? vb::Left(*line, q - 1) : vb::Mid(*line, p, q - p);
            }
            write(k, value);
        }
        if (!sound) {
            // OK: nothing more of this cycle; the next line takes its row.
            if (!damagedCycle(z)) {
                return false;
            }
            continue;
        }
        ++m_row;
    }
}

// --- Single line: every cycle on the first line, each ended by TZZ, values separated by TZS
// ------------------

bool clsFLX::ImportJob::singleLineLayout(MeasurementFile& file) {
    const auto line = file.readLine();
    if (!line) {
        return false; // an empty file holds no data
    }
    const std::size_t cycleEndLength = vb::Len(m_tzz);
    std::int64_t z = 0;
    std::size_t s = 0;
    if (!m_kenz1nr.empty()) {
        const auto skipped = wholeNumber(m_kenz1nr, m_sign);
        if (!skipped) {
            return false;
        }
        z = *skipped;
        std::size_t e = 1;
        s = 1;
        for (std::int64_t j = 0; j < z; ++j) {
            if (j > 0) {
                s = e + cycleEndLength;
            }
            e = vb::InStr(j == 0 ? 1 : s, *line, m_tzz);
            if (e == 0) {
                return false; // fewer cycles than to skip
            }
        }
        s = e + cycleEndLength;
    } else if (!m_kenz1kz.empty()) {
        const std::size_t marker = vb::InStr(1, *line, m_kenz1kz);
        if (marker == 0) {
            return false;
        }
        s = marker + vb::Len(m_kenz1kz) + 1;
    } else {
        return false; // nothing says where the data begin
    }
    m_startRow = firstRow();
    m_row = m_startRow;
    const std::size_t separatorLength = vb::Len(m_tzs);
    const std::string upperSeparator = vb::UCase(m_tzs);
    for (;; ++z) {
        const std::size_t e = vb::InStr(s + 1, *line, m_tzz);
        if (e == 0) {
            return true; // a last cycle without its separator is not imported
        }
        const std::string cycle = vb::Mid(*line, s, e - s);
        s = e + cycleEndLength;
        const auto length = static_cast<std::int64_t>(vb::Len(cycle));
        std::size_t p = 1;
        std::size_t f = 0;
        bool sound = true;
        for (std::int64_t k = 0; k < m_zl; ++k) {
            std::string value;
            if (k == 0) {
                f = vb::InStr(p, vb::UCase(cycle), upperSeparator);
                if (f == 0) {
                    sound = false;
                    break;
                }
                value = vb::Mid(cycle, p, f - p);
            } else if (k == m_zl - 1) {
                p = f + separatorLength;
                const std::int64_t count = length - static_cast<std::int64_t>(p) - 1;
                if (count < 0) {
                    return false;
                }
                value = vb::Mid(cycle, p, static_cast<std::size_t>(count));
            } else {
                p = f + separatorLength;
                f = vb::InStr(p, cycle, m_tzs);
                if (f == 0) {
                    sound = false;
                    break;
                }
                value = vb::Mid(cycle, p, f - p);
            }
            write(k, value);
        }
        if (!sound) {
            if (!damagedCycle(z)) {
                return false;
            }
            continue;
        }
        ++m_row;
    }
}

// --- Completion
// ----------------------------------------------------------------------------------------------

template <class Change> vb::Status clsFLX::ImportJob::eachCell(std::int32_t column, Change change) {
    const std::int32_t first = std::max(m_startRow, m_grid.FixedRows());
    for (std::int32_t r = first; r < m_grid.Rows(); ++r) {
        const std::string text = m_grid.TextMatrix(r, column);
        if (text.empty()) {
            continue;
        }
        vb::Expected<std::string> changed = change(text);
        if (!changed) {
            return changed.error();
        }
        if (*changed != text) {
            m_grid.TextMatrix(r, column, *changed);
        }
    }
    return {};
}

void clsFLX::ImportJob::layoutDates(const std::string& layout, const char* fields[3], std::int32_t column,
                                    const char* message, char joint) {
    if (layout.empty()) {
        return;
    }
    std::size_t at[3];
    for (int i = 0; i < 3; ++i) {
        at[i] = vb::InStr(1, layout, fields[i]);
    }
    // A four-digit year keeps its last two digits.
    if (fields[2][0] == 'J') {
        const std::size_t longYear = vb::InStr(1, layout, "JJJJ");
        at[2] = longYear > 0 ? longYear + 2 : at[2];
    }
    if (at[0] == 0 || at[1] == 0 || at[2] == 0) {
        m_flx.m_services.dialogs->messageBox(message, platform::MsgButtons::Ok,
                                             platform::MsgIcon::Exclamation, kImportTitle);
        return;
    }
    if (column < 0) {
        return;
    }
    (void)eachCell(column, [&](const std::string& text) -> vb::Expected<std::string> {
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
                if (prefix > 0 && vb::Len(cut) > prefix) {
                    cut = vb::Mid(cut, prefix + 1);
                }
                if (suffix > 0 && vb::Len(cut) > suffix) {
                    cut = vb::Left(cut, vb::Len(cut) - suffix);
                }
                return cut;
            });
        }
        const char* dateFields[3] = {"TT", "MM", "JJ"};
        layoutDates(m_datum, dateFields, m_flx.typeColumn(4),
                    "Es wurde für diese Konfiguration ein ungültiges Datumsformat im Menü Elektronikvorgaben "
                    "eingegeben!",
                    '.');
        const char* timeFields[3] = {"hh", "mm", "ss"};
        layoutDates(m_uhrzeit, timeFields, m_flx.typeColumn(5),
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
            if (!value.factor || *value.factor == 1.0f) {
                continue;
            }
            const float factor = *value.factor;
            const vb::Status scaled =
                eachCell(value.target, [&](const std::string& text) -> vb::Expected<std::string> {
                    const auto number = measuredNumber(text);
                    if (!number) {
                        return vb::runtimeError(vb::kTypeMismatch);
                    }
                    const float product = static_cast<float>(*number) * factor;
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
    m_importRun = run;
    m_busyPointer = std::move(busyPointer);
}

vb::Expected<bool> clsFLX::IMPORTIEREN(const std::string& AKVK, const std::string& DATEI) {
    const auto pointer = [this](bool busy) {
        if (m_busyPointer) {
            m_busyPointer(busy);
        }
    };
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
        if (job.singleLine()) {
            return false;
        }
        return completed.error();
    }
    return true;
}

} // namespace input

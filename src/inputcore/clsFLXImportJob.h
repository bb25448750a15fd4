#pragma once

#include "inputcore/MeasurementFile.h"
#include "inputcore/clsFLX.h"

#include "vb/DecimalSign.h"
#include "vb/VbConvert.h"
#include "vb/VbString.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace input {

// The working state of one import: the configuration, the measured-value definitions and the row being
// written. Every layout returns true when reading came to its end (the completion steps follow) and false
// when the import ends without success.
class clsFLX::ImportJob {
public:
    explicit ImportJob(clsFLX& flx) : m_flx(flx), m_grid(*flx.m_grid), m_sign(flx.m_services.decimalSign) {}

    // The grid's limits: row and cycle numbers are 16-bit.
    static constexpr std::int64_t kLastCycle = 32767;

    bool readConfiguration(const std::string& name);
    // Reads the file by its layout and writes the rows read into the grid in one step, also when the
    // import ends without success. At a limit of the grid reading stops after its message: the rows read
    // so far are kept and completed (true) and stoppedAtLimit() tells.
    bool read(MeasurementFile& file);
    bool stoppedAtLimit() const { return m_stoppedAtLimit; }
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
    // Writes the text, trimmed, into the current row of cycle z for every value read at position k. A row
    // is appended when the current row is the first after the grid's rows. False, after the message, when
    // the row or the cycle lies beyond the grid's limits: reading stops.
    bool write(std::int64_t k, const std::string& text, std::int64_t z);
    // The rows read go into the grid: its row count grows once, then the cells read are set.
    void writeRowsRead();
    // The grid's rows with the rows read so far.
    std::int32_t rowCount() const {
        return std::max(m_grid.Rows(), m_startRow + static_cast<std::int32_t>(m_read.size()));
    }
    // A message with OK and Cancel; true for OK.
    bool ask(const std::string& text) const;
    // A count of the configuration (KENZ1NR), in the user's notation; nothing when it is no number.
    std::optional<std::int64_t> wholeNumber(const std::string& text) const;
    // After a cycle of the separator layouts: the next row; after a damaged one, whose message offers OK and
    // Cancel, nothing more of it is written and the next cycle takes its row. False when the user cancels.
    bool nextCycle(bool sound, std::int64_t z) {
        if (sound) {
            ++m_row;
            return true;
        }
        return ask("ZyklusNr. " + vb::CStr(z) + " ist beschädigt!");
    }
    // Applies `change` to every non-empty cell of the rows written in the column.
    template <class Change> vb::Status eachCell(std::int32_t column, Change change);
    bool isDateOrTime(std::int32_t column) const {
        return column == m_flx.typeColumn(4) || column == m_flx.typeColumn(5);
    }
    // Rewrites the cells of a date or time column as the three two-character fields the layout places,
    // joined by `joint`; a field missing in the layout shows the message instead. The third field is also
    // found as `longThird` (a four-digit year), whose last two characters are taken.
    void layoutDates(const std::string& layout, const std::array<const char*, 3>& fields,
                     const char* longThird, std::int32_t column, const char* message, char joint);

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
    // The cells read, by row from the start row on and by column; nothing where no value was read (the
    // grid's text stays).
    std::vector<std::vector<std::optional<std::string>>> m_read;
    bool m_wrote = false;
    bool m_stoppedAtLimit = false;
};

} // namespace input

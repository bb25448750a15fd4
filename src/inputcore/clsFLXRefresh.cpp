#include "inputcore/clsFLX.h"

#include "platform/ErrorBox.h"
#include "vb/VbConvert.h"
#include "vb/VbDate.h"
#include "vb/VbFormat.h"
#include "vb/VbString.h"

namespace inputcore {

void clsFLX::AKTUALISIEREN() {
    const std::string title = "MSFlexGrid / Aktulisieren";
    if (needsGrid(title)) {
        return;
    }
    if (const vb::Status numbered = NUMMERIEREN(); !numbered && !errorBox(title, numbered.error())) {
        return;
    }
    FlexGrid& grid = *m_grid;
    const char sign = m_services.decimalSign;
    const auto formatOf = [&](std::int32_t column) -> std::optional<std::string> {
        if (column < 0 || static_cast<std::size_t>(column) >= m_formats.size()) {
            return std::nullopt;
        }
        const auto& format = m_formats[static_cast<std::size_t>(column)];
        return format && !format->empty() ? format : std::nullopt;
    };
    if (m_formats.size() < static_cast<std::size_t>(grid.Cols()) &&
        !errorBox(title, vb::runtimeError(vb::kSubscriptOutOfRange))) {
        return;
    }
    for (std::int32_t c = 0; c < grid.Cols(); ++c) {
        const auto format = formatOf(c);
        for (std::int32_t r = grid.FixedRows(); format && r < grid.Rows(); ++r) {
            const std::string text = grid.TextMatrix(r, c);
            if (!text.empty()) {
                grid.TextMatrix(r, c, vb::Format(text, *format, sign));
            }
        }
    }

    // Elapsed times: a column of them needs a date or a time column to count from, and a reference mode.
    const std::int16_t elapsed = typeColumn(6);
    const std::int16_t dateColumn = typeColumn(4);
    const std::int16_t timeColumn = typeColumn(5);
    if (elapsed < 0 || (dateColumn < 0 && timeColumn < 0) || m_refresh < -1) {
        return;
    }
    if (m_refresh >= grid.Cols()) {
        errorBox(title, vb::runtimeError(vb::kSubscriptOutOfRange));
        return;
    }
    const auto cell = [&](std::int16_t column, std::int32_t row) {
        return column < 0 ? std::string() : grid.TextMatrix(row, column);
    };
    const std::int32_t first = grid.FixedRows();
    grid.TextMatrix(first, elapsed, "0");
    for (std::int32_t i = first + 1; i < grid.Rows(); ++i) {
        std::int32_t r = first;
        if (m_refresh == -1) {
            r = i - 1;
        } else if (m_refresh > 0) {
            // The last row of the previous group of equal texts.
            const std::string group = grid.TextMatrix(i, m_refresh);
            for (std::int32_t j = i - 1; j >= first; --j) {
                if (grid.TextMatrix(j, m_refresh) != group) {
                    r = j;
                    break;
                }
            }
        }
        float t = 0;
        if (dateColumn < 0) {
            t = ZEITDIFFERENZ("", cell(timeColumn, r), "", cell(timeColumn, i)) / 60;
        } else if (timeColumn < 0) {
            t = ZEITDIFFERENZ(cell(dateColumn, r), "", cell(dateColumn, i), "");
        } else {
            t = ZEITDIFFERENZ(cell(dateColumn, r), cell(timeColumn, r), cell(dateColumn, i),
                              cell(timeColumn, i)) /
                60;
        }
        const bool hasDate = !vb::Trim(cell(dateColumn, i)).empty();
        const bool hasTime = !vb::Trim(cell(timeColumn, i)).empty();
        if (hasDate || (timeColumn >= 0 && hasTime)) {
            const auto format = formatOf(elapsed);
            grid.TextMatrix(i, elapsed, format ? vb::Format(t, *format, sign) : vb::CStr(t, sign));
        }
    }
}

float clsFLX::ZEITDIFFERENZ(const std::string& DATUM1, const std::string& ZEIT1, const std::string& DATUM2,
                            const std::string& ZEIT2) const {
    const auto read = [this](const std::string& text) {
        return vb::DateValue(text, m_services.shortDatePattern, m_services.shortTimePattern);
    };
    const auto date1 = read(DATUM1);
    const auto time1 = read(ZEIT1);
    const auto date2 = read(DATUM2);
    const auto time2 = read(ZEIT2);
    std::int64_t difference = 0;
    if (date1 && date2 && time1 && time2) {
        // To the end of the first day, the whole days between, the second day's start to the second time.
        const vb::DateTime endOfDay{1899, 12, 30, 23, 59, 59};
        const vb::DateTime startOfDay{};
        difference = (vb::secondNumber(endOfDay) - vb::secondNumber(*time1)) +
                     (vb::dayNumber(*date2) - vb::dayNumber(*date1) - 1) * 86400 + 1 +
                     (vb::secondNumber(*time2) - vb::secondNumber(startOfDay));
    } else if (date1 && date2) {
        difference = vb::dayNumber(*date2) - vb::dayNumber(*date1);
    } else if (time1 && time2) {
        difference = vb::secondNumber(*time2) - vb::secondNumber(*time1);
    }
    return static_cast<float>(difference);
}

} // namespace inputcore

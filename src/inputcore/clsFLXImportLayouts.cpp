#include "inputcore/clsFLXImportJob.h"

#include "vb/Utf8.h"
#include "vb/VbMath.h"

#include <cmath>

namespace inputcore {

namespace {

// The single line of the single-line layout in characters: a separator is found from a position without
// counting the characters before it again, which on a line of many cycles would take as long as the line
// for every cycle.
class CharLine {
public:
    explicit CharLine(const std::string& line) : m_text(vb::toUtf32(line)) {}

    // As InStr on the line: the position (from 1) of `find` at or after `start`, 0 when it is not there.
    std::size_t find(std::size_t start, const std::string& find) const {
        if (m_text.empty()) {
            return 0;
        }
        if (find.empty()) {
            return start;
        }
        const std::size_t at = m_text.find(vb::toUtf32(find), start - 1);
        return at == std::u32string::npos ? 0 : at + 1;
    }
    // As Mid on the line.
    std::string mid(std::size_t start, std::size_t length) const {
        return start > m_text.size() ? std::string() : vb::toUtf8(m_text.substr(start - 1, length));
    }

private:
    std::u32string m_text;
};

} // namespace

// A count of the configuration (KENZ1NR) is a whole number in the user's notation.
std::optional<std::int64_t> clsFLX::ImportJob::wholeNumber(const std::string& text) const {
    const auto number = vb::parseNumber(text, m_sign);
    if (!number || std::fabs(*number) > 1e9) {
        return std::nullopt;
    }
    return vb::roundHalfEven(*number);
}

// --- Line per value: a cycle is ZL lines, the count ZL - 1, the cycle number, then the values ----------

bool clsFLX::ImportJob::perValueLayout(MeasurementFile& file) {
    std::int64_t z = 0;
    std::int64_t k = 0;
    if (!m_kenz1nr.empty()) {
        const auto skipped = wholeNumber(m_kenz1nr);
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
                    // A number beyond the cycle limit stops the import at its first value.
                    z = *number > static_cast<double>(kLastCycle) ? kLastCycle + 1
                                                                  : static_cast<std::int64_t>(*number);
                }
            }
            if (!write(k, *line, z)) {
                return true; // stopped at a limit of the grid
            }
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

// --- Line per cycle: ZL values separated by TZS ---------------------------------------------------------

bool clsFLX::ImportJob::perCycleLayout(MeasurementFile& file) {
    if (!m_kenz1nr.empty()) {
        const auto skipped = wholeNumber(m_kenz1nr);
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
            if (!write(k, value, z)) {
                return true; // stopped at a limit of the grid
            }
        }
        if (!nextCycle(sound, z)) {
            return false;
        }
    }
}

// --- Single line: every cycle on the first line, each ended by TZZ, values separated by TZS ---------------

bool clsFLX::ImportJob::singleLineLayout(MeasurementFile& file) {
    const auto read = file.readLine();
    if (!read) {
        return false; // an empty file holds no data
    }
    const CharLine line(*read);
    const std::size_t cycleEndLength = vb::Len(m_tzz);
    std::int64_t z = 0;
    std::size_t s = 0;
    if (!m_kenz1nr.empty()) {
        const auto skipped = wholeNumber(m_kenz1nr);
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
            e = line.find(j == 0 ? 1 : s, m_tzz);
            if (e == 0) {
                return false; // fewer cycles than to skip
            }
        }
        s = e + cycleEndLength;
    } else if (!m_kenz1kz.empty()) {
        const std::size_t marker = line.find(1, m_kenz1kz);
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
        const std::size_t e = line.find(s + 1, m_tzz);
        if (e == 0) {
            return true; // a last cycle without its separator is not imported
        }
        const std::string cycle = line.mid(s, e - s);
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
            if (!write(k, value, z)) {
                return true; // stopped at a limit of the grid
            }
        }
        if (!nextCycle(sound, z)) {
            return false;
        }
    }
}

} // namespace inputcore

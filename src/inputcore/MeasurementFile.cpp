/*
 * Loads a whole text file into memory and hands it out line by line as UTF-8. open fills the byte
 * buffer, and readLine moves a shared position past each line and its ending.
 */
#include "inputcore/MeasurementFile.h"

#include "vb/Cp1252.h"

#include <fstream>
#include <iterator>

namespace inputcore {

std::optional<MeasurementFile> MeasurementFile::open(const std::string& path) {
    // Binary mode keeps the carriage returns readLine searches for from being translated.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return MeasurementFile(std::move(bytes));
}

std::optional<std::string> MeasurementFile::readLine() {
    if (m_pos >= m_bytes.size()) {
        return std::nullopt;
    }
    // A last line without an ending runs to the end of the bytes; an ending at the very end adds
    // no empty line after it.
    const std::size_t end = m_bytes.find('\r', m_pos);
    const std::size_t stop = end == std::string::npos ? m_bytes.size() : end;
    std::string line = vb::cp1252ToUtf8(std::string_view(m_bytes).substr(m_pos, stop - m_pos));
    m_pos = stop;
    if (m_pos < m_bytes.size()) {
        ++m_pos; // the carriage return
        if (m_pos < m_bytes.size() && m_bytes[m_pos] == '\n') {
            ++m_pos;
        }
    }
    return line;
}

} // namespace inputcore

#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace inputcore {

// A measurement text file read line by line, as the electronics writes it: text in the ANSI code page 1252
// (handed out as UTF-8), lines ended by a carriage return or a carriage return and a line feed; a line feed
// alone does not end a line. The file is read when opened and closed at once.
class MeasurementFile {
public:
    // The file's lines, or nothing when it cannot be read.
    static std::optional<MeasurementFile> open(const std::string& path);

    // The next line, or nothing past the last one.
    std::optional<std::string> readLine();

private:
    explicit MeasurementFile(std::string bytes) : m_bytes(std::move(bytes)) {}

    std::string m_bytes;
    std::size_t m_pos = 0;
};

} // namespace inputcore

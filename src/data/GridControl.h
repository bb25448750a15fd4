#pragma once

#include <cstdint>
#include <string>

namespace data {

// The input grid as the table access class sees it: Rows counts the fixed header rows too; cells are
// addressed by row and column from 0. Colours are colour values as the program stores them (0x00BBGGRR), or
// kWindowBackground for the system's window background.
class GridControl {
public:
    static constexpr std::uint32_t kWindowBackground = 0x80000005u;

    virtual ~GridControl() = default;
    virtual bool Enabled() const = 0;
    virtual void Enabled(bool enabled) = 0;
    virtual std::int32_t Rows() const = 0;
    virtual void Rows(std::int32_t rows) = 0;
    virtual std::int32_t FixedRows() const = 0;
    // The empty text for a cell outside the grid.
    virtual std::string TextMatrix(std::int32_t row, std::int32_t column) const = 0;
    virtual void TextMatrix(std::int32_t row, std::int32_t column, const std::string& text) = 0;
    virtual std::uint32_t BackColor() const = 0;
    virtual void BackColor(std::uint32_t colour) = 0;
    virtual std::uint32_t BackColorFixed() const = 0;
    virtual std::int16_t Index() const = 0;
    virtual std::int32_t Cols() const = 0;
};

} // namespace data

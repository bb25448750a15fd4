#pragma once

#include <cstdint>
#include <string>

namespace data {

// A check box with the grey state: Value 0 clear, 1 ticked, 2 greyed.
class CheckControl {
public:
    virtual ~CheckControl() = default;
    virtual std::int16_t Value() const = 0;
    // Only 0, 1 and 2 are set (the table access class refuses other values before).
    virtual void Value(std::int16_t value) = 0;
    virtual std::string Caption() const = 0;
    virtual void Caption(const std::string& caption) = 0;
};

} // namespace data

#pragma once

#include <cstdint>
#include <string>

namespace data {

// A label; Index is its number within its group of labels.
class LabelControl {
public:
    virtual ~LabelControl() = default;
    virtual std::string Caption() const = 0;
    virtual void Caption(const std::string& caption) = 0;
    virtual std::int16_t Index() const = 0;
};

} // namespace data

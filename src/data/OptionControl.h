#pragma once

#include <string>

namespace data {

// One option button of a group: setting it True clears the others of its group.
class OptionControl {
public:
    virtual ~OptionControl() = default;
    virtual bool Value() const = 0;
    virtual void Value(bool value) = 0;
    virtual std::string Caption() const = 0;
    virtual void Caption(const std::string& caption) = 0;
};

} // namespace data

#pragma once

#include <cstdint>
#include <string>

namespace data {

// A list box: entries counted from 0, ListIndex -1 when no entry is selected.
class ListControl {
public:
    virtual ~ListControl() = default;
    virtual std::int16_t ListIndex() const = 0;
    // Only -1 to ListCount() - 1 are set (the table access class refuses other values before).
    virtual void ListIndex(std::int16_t index) = 0;
    // The text of entry i; the empty text for an index outside the list (-1 included).
    virtual std::string List(std::int16_t index) const = 0;
    virtual std::int16_t ListCount() const = 0;
    virtual void AddItem(const std::string& text) = 0;
};

} // namespace data

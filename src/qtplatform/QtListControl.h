#pragma once

#include "data/ListControl.h"

class QListWidget;

namespace qtplatform {

// A QListWidget as the table access class's list box; ListIndex is the current row (-1: none).
class QtListControl : public data::ListControl {
public:
    explicit QtListControl(QListWidget& list) : m_list(list) {}
    std::int16_t ListIndex() const override;
    void ListIndex(std::int16_t index) override;
    std::string List(std::int16_t index) const override;
    std::int16_t ListCount() const override;
    void AddItem(const std::string& text) override;

private:
    QListWidget& m_list;
};

} // namespace qtplatform

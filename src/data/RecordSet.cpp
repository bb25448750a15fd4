#include "data/RecordSet.h"

#include <cctype>

namespace data {

int RecordSet::columnIndex(const std::string& name) const {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::string& c = columns[i];
        if (c.size() == name.size()) {
            bool same = true;
            for (std::size_t k = 0; k < c.size() && same; ++k) {
                same = std::toupper(static_cast<unsigned char>(c[k])) ==
                       std::toupper(static_cast<unsigned char>(name[k]));
            }
            if (same) {
                return static_cast<int>(i);
            }
        }
    }
    return -1;
}

} // namespace data

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace drawing {

// The drawing object's access to the project database: the current data set of E1 and column-wise reads and
// writes of the drawing-object tables G0, G1, G2_1, G2_2 and G3, selected by the data-set column ID and
// further key columns. It mirrors the table access class: a missing row or a Null reads as 0 or ""; a
// failed read or write has shown its own message and reports false; a write to a missing row adds it with
// its keys.
class DrawingStore {
public:
    struct Key {
        std::string column;
        std::variant<std::int64_t, std::string> value; // numbers unquoted, texts as text criteria
    };
    using Keys = std::vector<Key>;

    virtual ~DrawingStore() = default;

    // ID of the first E1 row marked current; 0 when there is none.
    virtual std::int32_t currentDataSet() = 0;
    virtual bool readNumber(std::string_view table, std::int32_t id, const Keys& keys,
                            std::string_view column, double& value) = 0;
    virtual bool readText(std::string_view table, std::int32_t id, const Keys& keys, std::string_view column,
                          std::string& value) = 0;
    virtual bool writeNumber(std::string_view table, std::int32_t id, const Keys& keys,
                             std::string_view column, double value) = 0;
    // Over the selected rows: the lowest and highest value of `countedColumn` and the row count (0, 0, 0
    // when none).
    virtual void index(std::string_view table, std::int32_t id, const Keys& keys,
                       std::string_view countedColumn, int& mini, int& maxi, int& count) = 0;
};

} // namespace drawing

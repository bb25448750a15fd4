#pragma once

#include "calc/CalcServices.h"
#include "data/Value.h"

#include <string_view>

namespace calc {

// The table access class's "Datenfehler" messages for a value that cannot be read from or stored in a column
// of a table. Each shows its message and returns false.
class DataErrors {
public:
    explicit DataErrors(const CalcServices& services) : m_services(services) {}

    bool readFailed(std::string_view table, std::string_view column) const;
    bool writeFailed(std::string_view table, std::string_view column, const data::Value& value) const;

private:
    const CalcServices& m_services;
};

} // namespace calc

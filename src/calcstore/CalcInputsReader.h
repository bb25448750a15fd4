#pragma once

#include "calc/CalcInputs.h"
#include "calc/CalcServices.h"
#include "data/Database.h"
#include "data/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace calcstore {

// Reads the inputs of data set `id` from E2 to E5 of the project database, in one read transaction, as the
// table access class reads them: a missing row or an empty value reads as 0 (and is noted as empty), an
// Integer rounds half to even into 16 bits. A parameter study's own inputs are read for BVERF 1 and 2 only,
// those of its varied angle VAR alone.
//
//     const std::optional<calc::CalcInputs> inputs = CalcInputsReader(db, id, services).read();
//
// A failed read shows the table access class's "Datenfehler" message; a stored input the calculation cannot
// read (text in a number field, an Integer beyond 16 bits, an infinite number) is refused naming the data
// set, the field and the value, as the calculation's other refusals are. Either way read() gives nothing.
class CalcInputsReader {
public:
    CalcInputsReader(data::Database& db, std::int32_t id, const calc::CalcServices& services);

    std::optional<calc::CalcInputs> read();

private:
    bool readSubstructures();
    bool readStudy();
    // The first value of the selection; nothing for a missing row or Null (noted as empty). False after the
    // message.
    bool read(std::string_view table, std::string_view column, int k, std::optional<data::Value>& value);
    // `k`: the substructure of an E5 column (its KZ + 1), 0 for E2 to E4.
    bool readInteger(std::string_view table, std::string_view column, std::int16_t& value, int k = 0);
    bool readDouble(std::string_view table, std::string_view column, double& value, int k = 0);
    bool readSingle(std::string_view table, std::string_view column, float& value, int k = 0);
    // The refusal of the stored `value` the calculation cannot read (`text`: one of the Stored… texts);
    // False.
    bool unreadable(calc::CalcText text, std::string_view table, std::string_view column, int k,
                    const std::string& value);

    data::Database& m_db;
    std::int32_t m_id;
    const calc::CalcServices& m_services;
    calc::CalcInputs m_inputs;
};

} // namespace calcstore

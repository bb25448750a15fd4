#pragma once

#include "calc/CalcServices.h"
#include "calc/InMemoryCalcStore.h"
#include "calc/clsBERECHNEN.h"
#include "calcstore/CalcInputsReader.h"
#include "calcstore/ResultRows.h"

#include <optional>
#include <vector>

// The rows a calculation built in memory, as the tables A2 to A10 would hold them: the columns each row has
// a value in, the others Null. Every grid point marks HB as the footing's whole width (HBGANZ), as every
// stored grid point does.
inline std::vector<NamedTable> namedRows(const InMemoryCalcStore::Results& results) {
    using data::Value;
    const auto single = [](float v) { return Value(static_cast<double>(v)); };
    const auto optional = [](const auto& v) { return v ? Value(*v) : Value::null(); };
    const auto optionalSingle = [](std::optional<float> v) {
        return v ? Value(static_cast<double>(*v)) : Value::null();
    };
    std::vector<NamedTable> tables;

    NamedTable& a2 = tables.emplace_back(NamedTable{"A2", {}});
    for (std::size_t k = 0; k < results.A2.size(); ++k) {
        const calc::NetRow& r = results.A2[k];
        NamedRow& row = a2.rows.emplace_back(NamedRow{{"J", r.J}, {"I", r.I}});
        if (results.A2point[k]) {
            row.insert(row.end(), {{"NST", r.NST},
                                   {"BEREICH", r.BEREICH},
                                   {"X", r.X},
                                   {"Z", r.Z},
                                   {"CHI", r.CHI},
                                   {"SIM", r.SIM}});
        }
        if (r.hasStresses) {
            row.insert(row.end(), {{"SI1", r.SI1}, {"SI3", r.SI3}, {"SI", r.SI}, {"TAU", r.TAU}});
        }
        if (r.hasBlock) {
            row.emplace_back("IDBLOCK", r.IDBLOCK);
        }
        if (r.BLOCKENDE) {
            row.emplace_back("BLOCKENDE", Value::boolean(true));
        }
        row.insert(row.end(), {{"ALIN", optional(r.ALIN)}, {"BLIN", optional(r.BLIN)}});
    }

    NamedTable& a3 = tables.emplace_back(NamedTable{"A3", {}});
    for (const auto& r : results.A3) {
        a3.rows.push_back(
            {{"J", r.row.J}, {"I", r.row.I}, {"P2R", r.P2R}, {"SI2R", r.SI2R}, {"TA2R", r.TA2R}});
    }

    NamedTable& a4 = tables.emplace_back(NamedTable{"A4", {}});
    for (const auto& r : results.A4) {
        a4.rows.push_back({{"J", r.row.J},
                           {"I", r.row.I},
                           {"NST", r.row.NST},
                           {"BEREICH", r.row.BEREICH},
                           {"X", r.X},
                           {"Z", r.Z},
                           {"CHI", r.CHI},
                           {"SIM", r.SIM}});
    }

    NamedTable& a5 = tables.emplace_back(NamedTable{"A5", {}});
    if (!results.A5.empty()) {
        NamedRow& row = a5.rows.emplace_back();
        for (const auto& [column, value] : results.A5) {
            row.emplace_back(column, optional(value));
        }
    }

    NamedTable& a6 = tables.emplace_back(NamedTable{"A6", {}});
    for (const auto& r : results.A6) {
        NamedRow& row = a6.rows.emplace_back(NamedRow{{"I1", r.point.I1}, {"I2", r.point.I2}});
        if (r.hasPoint) {
            row.insert(row.end(), {{"PUNKTNR", r.point.PUNKTNR},
                                   {"X", r.point.X},
                                   {"Z", r.point.Z},
                                   {"SI1", r.point.SI1},
                                   {"SI3", r.point.SI3},
                                   {"CHI", r.point.CHI}});
        }
        if (r.hasTraction) {
            row.insert(row.end(), {{"PX", single(r.PX)}, {"PZ", single(r.PZ)}, {"P", r.P}});
        }
    }

    NamedTable& a7 = tables.emplace_back(NamedTable{"A7", {}});
    for (const auto& [LINIE, r] : results.A7) {
        a7.rows.push_back({{"LINIE", LINIE},
                           {"PXRES", single(r.PXRES)},
                           {"PZRES", single(r.PZRES)},
                           {"XPRES", single(r.XPRES)},
                           {"ZPRES", single(r.ZPRES)},
                           {"XSRES", single(r.XSRES)},
                           {"ZSRES", single(r.ZSRES)},
                           {"PRES", r.PRES}});
    }

    NamedTable& a8 = tables.emplace_back(NamedTable{"A8", {}});
    for (const auto& [I1, r] : results.A8) {
        a8.rows.push_back({{"I1", I1},
                           {"FLAECHE", single(r.FLAECHE)},
                           {"GEWICHTX", r.GEWICHTX},
                           {"GEWICHTZ", r.GEWICHTZ},
                           {"GEWICHT", r.GEWICHT},
                           {"XS", single(r.XS)},
                           {"ZS", single(r.ZS)}});
    }

    NamedTable& a9 = tables.emplace_back(NamedTable{"A9", {}});
    for (const auto& [I1, points] : results.A9) {
        for (std::size_t k = 0; k < points.size(); ++k) {
            a9.rows.push_back({{"I1", I1},
                               {"I2", static_cast<std::int64_t>(k)},
                               {"X", points[k].first},
                               {"Z", points[k].second}});
        }
    }

    NamedTable& a10 = tables.emplace_back(NamedTable{"A10", {}});
    for (const auto& r : results.A10) {
        a10.rows.push_back({{"I1", r.I1},
                            {"I2", r.I2},
                            {"PH", r.PH},
                            {"V", single(r.V)},
                            {"KGA", optionalSingle(r.KGA)},
                            {"KV", optionalSingle(r.KV)},
                            {"KAC", optionalSingle(r.KAC)},
                            {"GRUND", optional(r.reason)},
                            {"DELB", optional(r.DELB)},
                            {"ANIB", optional(r.ANIB)},
                            {"HBGANZ", Value::boolean(true)}});
    }
    return tables;
}

// Calculates data set `id` of `db` in memory, from its inputs as read, without writing to the database.
struct InMemoryCalculation {
    bool calculated = false;
    std::vector<NamedTable> tables;
};
inline InMemoryCalculation calculateInMemory(data::Database& db, int id, const calc::CalcServices& services) {
    InMemoryCalcStore store;
    const std::optional<calc::CalcInputs> inputs = calcstore::CalcInputsReader(db, id, services).read();
    if (!inputs) {
        return {};
    }
    calc::clsBERECHNEN calculation(services, store, *inputs);
    InMemoryCalculation result;
    result.calculated = calculation.BERECHNUNG();
    result.tables = namedRows(store.results);
    return result;
}

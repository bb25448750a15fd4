/*
 * Calculates a data set in memory and turns its results into rows of named values, one table for
 * each of A2 to A10. calculateInMemory reads the inputs, calculates and hands the results to
 * namedRows, which keeps the order of the rows because they are later compared by position. Naming
 * a column has a consequence: laidOut fails the test when the table lacks it, even if the value is
 * Null. Columns that an earlier project may lack are therefore mostly named only where the row has
 * something for them.
 */
#pragma once

#include "calc/CalcServices.h"
#include "calc/Calculate.h"
#include "calcstore/CalcInputsReader.h"
#include "calcstore/ResultRows.h"

#include <optional>
#include <vector>

// The rows a calculation built in memory, as the tables A2 to A10 would hold them: the columns each row has
// a value in, the others Null.
inline std::vector<NamedTable> namedRows(const calc::ResultSet& results) {
    using data::Value;
    // Widening a float keeps its value exactly: 0.1F becomes 0.10000000149011612, not 0.1. The
    // parameter is a float, so a double passed through here would be rounded first and could then
    // differ from the stored one.
    const auto single = [](float v) { return Value(static_cast<double>(v)); };
    const auto optional = [](const auto& v) { return v ? Value(*v) : Value::null(); };
    const auto optionalSingle = [](std::optional<float> v) {
        return v ? Value(static_cast<double>(*v)) : Value::null();
    };
    // The outer test asks whether a value is given, not whether it is true: a given false becomes
    // a boolean value, and only an empty optional becomes Null.
    const auto optionalBoolean = [](std::optional<bool> v) { return v ? Value::boolean(*v) : Value::null(); };
    std::vector<NamedTable> tables;

    // The reference is good only until the next emplace_back on `tables`, which may move the
    // elements. Each table is therefore filled completely before the next one is added; keep that
    // order.
    NamedTable& a2 = tables.emplace_back(NamedTable{"A2", {}});
    for (const calc::NetRow& r : results.net()) {
        NamedRow& row = a2.rows.emplace_back(NamedRow{{"J", r.J}, {"I", r.I}});
        // Each flag guards its own group of columns. Where it is not set, the members are not read
        // and the columns are left unnamed, so they come out Null and not as zeros.
        if (r.hasPoint) {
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
        // Only a true value is named; for a false one the column stays Null, which the comparison
        // would tell apart from a stored false.
        if (r.BLOCKENDE) {
            row.emplace_back("BLOCKENDE", Value::boolean(true));
        }
        // These two are named in every row, as Null when empty, so A2 must have both columns.
        row.insert(row.end(), {{"ALIN", optional(r.ALIN)}, {"BLIN", optional(r.BLIN)}});
    }

    NamedTable& a3 = tables.emplace_back(NamedTable{"A3", {}});
    for (const calc::Boundary2Point& r : results.boundary2()) {
        a3.rows.push_back({{"J", r.J}, {"I", r.I}, {"P2R", r.P2R}, {"SI2R", r.SI2R}, {"TA2R", r.TA2R}});
    }

    NamedTable& a4 = tables.emplace_back(NamedTable{"A4", {}});
    for (const calc::CouplingPoint& r : results.couplings()) {
        a4.rows.push_back({{"J", r.J},
                           {"I", r.I},
                           {"NST", r.NST},
                           {"BEREICH", r.BEREICH},
                           {"X", r.X},
                           {"Z", r.Z},
                           {"CHI", r.CHI},
                           {"SIM", r.SIM}});
    }

    NamedTable& a5 = tables.emplace_back(NamedTable{"A5", {}});
    // Without a summary row A5 stays a table with no rows, which differs from one row full of
    // Nulls.
    if (const auto& s = results.summaryRow()) {
        a5.rows.push_back({{"CH2R", optional(s->CH2R)},
                           {"SIM2R", optional(s->SIM2R)},
                           {"DCH", optional(s->DCH)},
                           {"DDCH", optional(s->DDCH)},
                           {"NFZ", optional(s->NFZ)},
                           {"I7", optional(s->I7)},
                           {"ALP0", optional(s->ALP0)},
                           {"ALP1", optional(s->ALP1)},
                           {"ALP2", optional(s->ALP2)},
                           {"ALP3", optional(s->ALP3)},
                           {"DK", optionalBoolean(s->DK)},
                           {"E", optional(s->E)},
                           {"KGA", optional(s->KGA)},
                           {"KV", optional(s->KV)},
                           {"KCAC", optional(s->KCAC)},
                           {"KCAF", optional(s->KCAF)},
                           {"KC2P", optional(s->KC2P)},
                           {"MAXDECH", optional(s->MAXDECH)},
                           {"Y", optional(s->Y)}});
        // Taken after the push_back, so the additions below extend the row held in the table and
        // not a copy.
        NamedRow& row = a5.rows.back();
        // The columns added since earlier versions, where given.
        if (s->HBGANZ) {
            // The condition tests that HBGANZ is given, so a given false is named as well.
            row.emplace_back("HBGANZ", optionalBoolean(s->HBGANZ));
        }
        // DELB decides for both columns: with it, ANIB is named even if empty, as Null; without
        // it, neither is named. A DELB of 0 still counts as given.
        if (s->DELB) {
            row.insert(row.end(), {{"DELB", optional(s->DELB)}, {"ANIB", optional(s->ANIB)}});
        }
        // The flag decides whether the column is named, the optional whether it holds a value, so
        // a set flag with an empty KGA0 gives a named Null. EANDERE works the same way.
        if (s->hasKGA0) {
            row.emplace_back("KGA0", optional(s->KGA0));
        }
        if (s->hasEANDERE) {
            row.emplace_back("EANDERE", optional(s->EANDERE));
        }
    }

    NamedTable& a6 = tables.emplace_back(NamedTable{"A6", {}});
    for (const calc::EvaluationRow& r : results.evaluationRows()) {
        NamedRow& row =
            a6.rows.emplace_back(NamedRow{{"I1", r.I1}, {"I2", r.I2}, {"PUNKTNR", optional(r.PUNKTNR)}});
        // Point and traction are independent groups: a row may have either, both or neither, and
        // I1, I2 and PUNKTNR are named in each case.
        if (r.hasPoint) {
            row.insert(row.end(), {{"X", r.X}, {"Z", r.Z}, {"SI1", r.SI1}, {"SI3", r.SI3}, {"CHI", r.CHI}});
        }
        if (r.hasTraction) {
            row.insert(row.end(), {{"PX", single(r.PX)}, {"PZ", single(r.PZ)}, {"P", r.P}});
        }
    }

    NamedTable& a7 = tables.emplace_back(NamedTable{"A7", {}});
    // The line number comes from the outer row, the other values from the resultant inside it.
    for (const calc::ResultantRow& row : results.resultants()) {
        const calc::LineResultant& r = row.resultant;
        a7.rows.push_back({{"LINIE", row.LINIE},
                           {"PXRES", single(r.PXRES)},
                           {"PZRES", single(r.PZRES)},
                           {"XPRES", single(r.XPRES)},
                           {"ZPRES", single(r.ZPRES)},
                           {"XSRES", single(r.XSRES)},
                           {"ZSRES", single(r.ZSRES)},
                           {"PRES", r.PRES}});
    }

    NamedTable& a8 = tables.emplace_back(NamedTable{"A8", {}});
    for (const calc::SubBodyRow& row : results.subBodies()) {
        const calc::SubBody& r = row.body;
        a8.rows.push_back({{"I1", row.I1},
                           {"FLAECHE", single(r.FLAECHE)},
                           {"GEWICHTX", r.GEWICHTX},
                           {"GEWICHTZ", r.GEWICHTZ},
                           {"GEWICHT", r.GEWICHT},
                           {"XS", single(r.XS)},
                           {"ZS", single(r.ZS)}});
    }

    NamedTable& a9 = tables.emplace_back(NamedTable{"A9", {}});
    for (const calc::NetLinePoint& r : results.netLines()) {
        a9.rows.push_back({{"I1", r.I1}, {"I2", r.I2}, {"X", r.X}, {"Z", r.Z}});
    }

    NamedTable& a10 = tables.emplace_back(NamedTable{"A10", {}});
    for (const calc::GridPointRow& r : results.gridPoints()) {
        // These eight columns are named for every grid point, empty ones as Null. HBGANZ is among
        // them, unlike in A5, so as soon as there is one grid point, A10 must have that column.
        NamedRow& row = a10.rows.emplace_back(NamedRow{{"I1", r.I1},
                                                       {"I2", r.I2},
                                                       {"PH", optional(r.PH)},
                                                       {"V", optionalSingle(r.V)},
                                                       {"KGA", optionalSingle(r.KGA)},
                                                       {"KV", optionalSingle(r.KV)},
                                                       {"KAC", optionalSingle(r.KAC)},
                                                       {"HBGANZ", optionalBoolean(r.HBGANZ)}});
        // Named only where given, so a table without the column is no failure as long as no grid
        // point has a GRUND.
        if (r.GRUND) {
            row.emplace_back("GRUND", *r.GRUND);
        }
        // As in A5, DELB brings ANIB with it, and an ANIB without DELB is not named.
        if (r.DELB) {
            row.insert(row.end(), {{"DELB", *r.DELB}, {"ANIB", optional(r.ANIB)}});
        }
        if (r.hasKGA0) {
            row.emplace_back("KGA0", optionalSingle(r.KGA0));
        }
    }
    // Tables without rows are returned too. laidOut finds them by name, so a wrong name here would
    // leave that table empty in the comparison.
    return tables;
}

// Calculates data set `id` of `db` in memory (calc::calculate), from its inputs as read, without writing to
// the database.
struct InMemoryCalculation {
    // False, with no tables, both when the inputs could not be read and when the calculation gave
    // no results.
    bool calculated = false;
    std::vector<NamedTable> tables;
};

// The data set is chosen by `id` alone, whereas calculateDataSet is given none, so a caller
// comparing the two must see that both work on the same one. Reader and calculation share
// `services`, so boxes from either step reach the same dialogs.
inline InMemoryCalculation calculateInMemory(data::Database& db, int id, const calc::CalcServices& services) {
    const std::optional<calc::CalcInputs> inputs = calcstore::CalcInputsReader(db, id, services).read();
    if (!inputs) {
        return {};
    }
    // Runs on the inputs already read; the database is not passed on, so changes made to it after
    // the read have no effect on the result.
    const calc::Calculation calculation = calc::calculate(*inputs, services);
    InMemoryCalculation result;
    result.calculated = calculation.results.has_value();
    if (calculation.results) {
        result.tables = namedRows(*calculation.results);
    }
    return result;
}

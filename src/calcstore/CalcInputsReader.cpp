/*
 * Loads one data set into a CalcInputs, field by field, with a small SELECT for each. The typed
 * readers all go through read(), which fetches the raw value or notes the field as empty, and then
 * convert and check it. readSubstructures() has to run before the E5 columns are read, because it
 * sizes the vectors they are stored in. The first failure shows its message and ends the whole
 * read.
 */
#include "calcstore/CalcInputsReader.h"

#include "calc/InputFieldNames.h"
#include "data/DataErrors.h"
#include "data/Transaction.h"
#include "vb/VbMath.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace calcstore {

CalcInputsReader::CalcInputsReader(data::Database& db, std::int32_t id, const calc::CalcServices& services)
    : m_db(db), m_id(id), m_services(services) {}

std::optional<calc::CalcInputs> CalcInputsReader::read() {
    // Every field in one read transaction: SQLite locks the file and looks for a journal once, not once a
    // field. It writes nothing and ends with the read.
    const data::Transaction reading(m_db);
    // Starting from fresh inputs keeps the fields noted as empty by an earlier read() out of this
    // one.
    m_inputs = calc::CalcInputs{};
    auto& in = m_inputs;
    // The && chain stops at the first field that fails, so the user sees one message and not one
    // for each later field.
    const bool ok =
        readSubstructures() && readInteger("E2", "BVERF", in.BVERF) && readInteger("E2", "PTYP", in.PTYP) &&
        readInteger("E2", "VAR", in.VAR) && readDouble("E2", "AL", in.AL) && readDouble("E2", "BE", in.BE) &&
        readDouble("E2", "A1R", in.A1R) && readDouble("E2", "B1R", in.B1R) &&
        readDouble("E2", "DE1R", in.DE1R) && readDouble("E2", "AD", in.AD) &&
        readDouble("E2", "DE2R", in.DE2R) && readDouble("E2", "HB", in.HB) && readDouble("E3", "PH", in.PH) &&
        readDouble("E3", "C", in.C) && readDouble("E3", "GAZ", in.GAZ) && readDouble("E3", "GAX", in.GAX) &&
        readInteger("E4", "NN1", in.NN1) && readInteger("E4", "NN2", in.NN2) &&
        readInteger("E4", "NFZ", in.NFZ) && readInteger("E4", "DP", in.DP) &&
        readDouble("E4", "WUE", in.WUE) && readDouble("E4", "ZUCH", in.ZUCH);
    if (!ok) {
        return std::nullopt;
    }
    // Substructures are numbered from KZ 0 (k = 1) on: one below is a gap, which the input check refuses.
    for (int k = std::max(in.KZMIN, 1); k <= in.KZMAX; ++k) {
        // The vectors are indexed by k = KZ + 1, so element 0 stays unused. A KZ missing between
        // the smallest and the largest reads as zeros and is noted as empty for each of its
        // columns.
        const auto i = static_cast<std::size_t>(k);
        if (!(readInteger("E5", "ANI", in.ANI[i], k) && readDouble("E5", "DEL", in.DEL[i], k) &&
              readInteger("E5", "I9", in.I9[i], k) && readInteger("E5", "I7", in.I7[i], k))) {
            return std::nullopt;
        }
    }
    // A row of the data set always has its ID.
    for (const char* table : {"E2", "E3", "E4"}) {
        // The value itself is dropped. The read is made for its side effect: a missing row leaves
        // an entry for ID in the list of empty fields, which tells it from a row whose other
        // fields are merely empty.
        std::optional<data::Value> id;
        if (!read(table, "ID", 0, id)) {
            return std::nullopt;
        }
    }
    if ((in.BVERF == 1 || in.BVERF == 2) && !readStudy()) {
        return std::nullopt;
    }
    return m_inputs;
}

// The substructures' indices KZ: the smallest and the largest and their number (KZMIN and KZMAX one more).
bool CalcInputsReader::readSubstructures() {
    // An aggregate without GROUP BY gives one row even when no substructure matches, so a data set
    // without any does not take the error branch; its count is 0.
    const auto rows = m_db.query("SELECT MIN([KZ]), MAX([KZ]), COUNT(*) FROM [E5] WHERE [ID]=?", {m_id});
    if (!rows || (*rows).empty()) {
        data::DataErrors(m_services.dialogs, m_services.decimalSign)
            .message("Index der Spalte KZ der Tabelle E5 kann nicht bestimmt werden!");
        return false;
    }
    const auto& row = (*rows).front();
    auto& in = m_inputs;
    // KZ 0, 1 and 2 give KZMIN 1, KZMAX 3 and ANZKZ 3, with vectors of four elements. With KZ 1
    // missing, ANZKZ is 2 while KZMAX stays 3.
    in.KZMIN = static_cast<int>(row[0].asInteger()) + 1;
    in.KZMAX = static_cast<int>(row[1].asInteger()) + 1;
    in.ANZKZ = static_cast<int>(row[2].asInteger());
    // A KZMAX of zero or less still gives one element; cast directly, a negative one would become
    // a huge size.
    const auto size = static_cast<std::size_t>(in.KZMAX > 0 ? in.KZMAX + 1 : 1);
    in.ANI.assign(size, 0);
    in.DEL.assign(size, 0.0);
    in.I9.assign(size, 0);
    in.I7.assign(size, 0);
    return true;
}

// The study's varied angle as entered, with its step and count, and the friction angle's step and count.
bool CalcInputsReader::readStudy() {
    auto& in = m_inputs;
    // Indexed by VAR, so the rows must keep the order in which gridPointInputs() assigns the
    // varied angle: 0 for AL, 1 for BE, 2 for DE2R.
    static constexpr const char* kVaried[3][3] = {
        {"DEAL", "NAL", "AL"}, {"DEBE", "NBE", "BE"}, {"DEDE", "NDE", "DE2R"}};
    // Any other VAR would index outside the table. DEV, NV and V then keep their initial values,
    // and only the friction angle's step and count are read.
    if (in.VAR >= 0 && in.VAR <= 2) {
        const auto& [step, count, angle] = kVaried[in.VAR];
        if (!(readSingle("E2", step, in.DEV) && readInteger("E2", count, in.NV) &&
              readSingle("E2", angle, in.V))) {
            return false;
        }
    }
    return readSingle("E3", "DEPH", in.DEPH) && readInteger("E3", "NPH", in.NPH);
}

bool CalcInputsReader::read(std::string_view table, std::string_view column, int k,
                            std::optional<data::Value>& value) {
    value.reset();
    // SQL parameters can stand for values but not for identifiers, so the table and column names
    // are put into the text while the ID and KZ are bound.
    std::string sql = "SELECT [" + std::string(column) + "] FROM [" + std::string(table) + "] WHERE [ID]=?";
    std::vector<data::Value> params{m_id};
    if (k > 0) {
        sql += " AND [KZ]=? ORDER BY [KZ]";
        params.emplace_back(k - 1);
    }
    sql += " LIMIT 1";
    const auto rows = m_db.query(sql, params);
    if (!rows) {
        return data::DataErrors(m_services.dialogs, m_services.decimalSign).readFailed(table, column);
    }
    if (!(*rows).empty() && !(*rows).front().front().isNull()) {
        value = (*rows).front().front();
    } else {
        // A missing row and a Null both end here and still count as a successful read; the typed
        // readers turn the absent value into 0.
        m_inputs.empty.push_back({std::string(table), std::string(column), k});
    }
    return true;
}

bool CalcInputsReader::readInteger(std::string_view table, std::string_view column, std::int16_t& value,
                                   int k) {
    std::optional<data::Value> stored;
    if (!read(table, column, k, stored)) {
        return false;
    }
    if (!stored) {
        value = 0;
        return true;
    }
    // Text is refused before asReal() is called, so it never passes as a number.
    if (stored->type() == data::Value::Type::Text) {
        return unreadable(calc::CalcText::StoredTextNotANumber, table, column, k, stored->asText());
    }
    // A stored 2.5 becomes 2 and 3.5 becomes 4, while 40000 does not fit and is refused. The field
    // keeps its previous content on refusal.
    const auto converted = vb::CInt(stored->asReal());
    if (!converted) {
        return unreadable(calc::CalcText::StoredValueOutOfRange, table, column, k,
                          m_services.numberText(stored->asReal()));
    }
    value = *converted;
    return true;
}

bool CalcInputsReader::readDouble(std::string_view table, std::string_view column, double& value, int k) {
    std::optional<data::Value> stored;
    if (!read(table, column, k, stored)) {
        return false;
    }
    if (stored && stored->type() == data::Value::Type::Text) {
        return unreadable(calc::CalcText::StoredTextNotANumber, table, column, k, stored->asText());
    }
    value = stored ? stored->asReal() : 0.0;
    // SQLite stores a NaN as Null, so what is caught here in practice is an infinity.
    if (!std::isfinite(value)) {
        return unreadable(calc::CalcText::StoredValueNotANumber, table, column, k,
                          m_services.numberText(value));
    }
    return true;
}

bool CalcInputsReader::readSingle(std::string_view table, std::string_view column, float& value, int k) {
    // Reading through readDouble() applies the same checks for text and infinity before the value
    // is narrowed to float.
    double d = 0;
    if (!readDouble(table, column, d, k)) {
        return false;
    }
    value = static_cast<float>(d);
    return true;
}

bool CalcInputsReader::unreadable(calc::CalcText text, std::string_view table, std::string_view column, int k,
                                  const std::string& value) {
    const auto rows = m_db.query("SELECT [KEN] FROM [E1] WHERE [ID]=?", {m_id});
    // The message names the data set by its KEN from E1, or by the numeric ID when that row cannot
    // be read.
    const std::string dataSet =
        rows && !(*rows).empty() ? (*rows).front().front().asText() : std::to_string(m_id);
    // k - 1 turns the index back into the stored KZ; for the tables without substructures, where k
    // is 0, it passes -1.
    const std::string field = calc::InputFieldNames::name(table, column, m_services.SPRACHE, k - 1);
    const std::string reason = m_services.text(text, {dataSet, field, value});
    m_services.dialogs.messageBox(m_services.text(calc::CalcText::NotPossible, {reason}),
                                  platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, calc::kCalcTitle);
    return false;
}

} // namespace calcstore

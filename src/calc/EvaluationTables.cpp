/*
 * Moves rows between the result tables and the plain structs of the evaluation, for the one data
 * set whose ID is bound into the statements. The read methods go through select() and refill the
 * caller's vector in rowid order. The write methods, apart from writeLineNumbers(), go through
 * upsert(), which tries an UPDATE and inserts only when no row was changed. Failures end in
 * readFailed() or writeFailed(), which show the message and give the false that is passed up, so a
 * caller need not report them again. Rows written before a failure are not taken back here.
 */
#include "calc/EvaluationTables.h"

namespace calc {

namespace {

int integer(const data::Value& v) {
    return static_cast<int>(v.asInteger());
}

// Keeps Null apart from a stored 0, so a row without a line number stays recognisable.
std::optional<int> optionalInteger(const data::Value& v) {
    if (v.isNull()) {
        return std::nullopt;
    }
    return integer(v);
}

// Widening does not restore decimals: 0.1f is stored as about 0.10000000149, not as 0.1.
data::Value single(float v) {
    return data::Value(static_cast<double>(v));
}

// Makes the value readable for the failure message; a type without a case here, Null for instance,
// leaves a gap in the text.
std::string valueText(const data::Value& value, const CalcServices& services) {
    switch (value.type()) {
    case data::Value::Type::Integer:
        return std::to_string(value.asInteger());
    case data::Value::Type::Real:
        return services.numberText(value.asReal());
    case data::Value::Type::Text:
        return value.asText();
    default:
        return "";
    }
}

} // namespace

EvaluationTables::EvaluationTables(data::Database& db, std::int32_t ID, const CalcServices& services)
    : m_db(db), m_id(ID), m_services(services) {}

// Returns false so that callers can report and fail in one statement. The column is the one the
// caller passes: a failed SELECT on A2 is reported under J, whichever column caused it.
bool EvaluationTables::readFailed(const std::string& table, const std::string& column) {
    m_services.dialogs.messageBox("Wert  kann nicht aus der Spalte " + column + " der Tabelle " + table +
                                      " eingelesen werden!",
                                  platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, "Datenfehler");
    return false;
}

// Like readFailed(), but also shows a value. upsert() passes its first column and value, so the
// message stands for the whole row.
bool EvaluationTables::writeFailed(const std::string& table, const std::string& column,
                                   const data::Value& value) {
    m_services.dialogs.messageBox("Wert " + valueText(value, m_services) + " kann nicht in die Spalte " +
                                      column + " der Tabelle " + table + " gespeichert werden!",
                                  platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, "Datenfehler");
    return false;
}

// A closed database gives an error result just as a failed query does, which leaves the readers a
// single failure path. The statement must hold exactly one mark, for the ID.
vb::Expected<std::vector<std::vector<data::Value>>> EvaluationTables::select(const std::string& sql) {
    if (!m_db.isOpen()) {
        return vb::runtimeError(vb::kInvalidCall);
    }
    return m_db.query(sql, {m_id});
}

// The vector is cleared before the query, so after a failure it is empty and holds no rows of an
// earlier read.
bool EvaluationTables::readNet(std::vector<NetRow>& rows) {
    rows.clear();
    // The rowid order matters to code that takes the first stored of duplicate rows. The r[0] to
    // r[11] below follow this column list, so both must be changed together.
    const auto result = select("SELECT [J],[I],[NST],[BEREICH],[X],[Z],[SI1],[SI3],[CHI],[BLOCKENDE],[ALIN],"
                               "[BLIN] FROM [A2] WHERE [ID]=? ORDER BY rowid");
    if (!result) {
        return readFailed("A2", "J");
    }
    rows.reserve((*result).size());
    for (const auto& r : *result) {
        NetRow row;
        row.J = integer(r[0]);
        row.I = integer(r[1]);
        row.NST = integer(r[2]);
        row.BEREICH = integer(r[3]);
        row.X = r[4].asReal();
        row.Z = r[5].asReal();
        row.SI1 = r[6].asReal();
        row.SI3 = r[7].asReal();
        row.CHI = r[8].asReal();
        // Compared with 0 so that a True stored as -1 counts as well as one stored as 1.
        row.BLOCKENDE = r[9].asReal() != 0;
        row.ALIN = optionalInteger(r[10]);
        row.BLIN = optionalInteger(r[11]);
        rows.push_back(row);
    }
    return true;
}

bool EvaluationTables::readBoundary2(std::vector<Boundary2Row>& rows) {
    rows.clear();
    const auto result = select("SELECT [I],[J] FROM [A3] WHERE [ID]=? ORDER BY rowid");
    if (!result) {
        return readFailed("A3", "J");
    }
    for (const auto& r : *result) {
        rows.push_back({integer(r[0]), integer(r[1])});
    }
    return true;
}

bool EvaluationTables::readCouplings(std::vector<CouplingRow>& rows) {
    rows.clear();
    const auto result = select("SELECT [J],[I],[NST],[BEREICH] FROM [A4] WHERE [ID]=? ORDER BY rowid");
    if (!result) {
        return readFailed("A4", "J");
    }
    for (const auto& r : *result) {
        rows.push_back({integer(r[0]), integer(r[1]), integer(r[2]), integer(r[3])});
    }
    return true;
}

// Reads the points without the tractions PX, PZ and P that writeTraction() puts into the same
// table.
bool EvaluationTables::readEvaluationPoints(std::vector<EvaluationPoint>& rows) {
    rows.clear();
    const auto result =
        select("SELECT [PUNKTNR],[I1],[I2],[X],[Z],[SI1],[SI3],[CHI] FROM [A6] WHERE [ID]=? ORDER BY rowid");
    if (!result) {
        return readFailed("A6", "X");
    }
    for (const auto& r : *result) {
        rows.push_back({integer(r[0]), integer(r[1]), integer(r[2]), r[3].asReal(), r[4].asReal(),
                        r[5].asReal(), r[6].asReal(), r[7].asReal()});
    }
    return true;
}

// Only updates: if no row has this key, nothing is added and the call still succeeds. Every row
// that shares the key gets the same numbers. The parameters follow the marks, so the two new
// values come before the ID.
bool EvaluationTables::writeLineNumbers(int BEREICH, int NST, int J, int ALIN, int BLIN) {
    const auto status =
        m_db.isOpen() ? m_db.execute("UPDATE [A2] SET [ALIN]=?,[BLIN]=? WHERE [ID]=? AND [BEREICH]=? AND "
                                     "[NST]=? AND [J]=?",
                                     {ALIN, BLIN, m_id, BEREICH, NST, J})
                      : data::Status(vb::runtimeError(vb::kInvalidCall));
    if (!status) {
        return writeFailed("A2", "ALIN", ALIN);
    }
    return true;
}

// keys and keyValues must match in length, as must columns and values, and columns must not be
// empty because front() is used for the message. Table and column names are joined into the SQL
// text and must be fixed names from the code; the values are bound.
bool EvaluationTables::upsert(const std::string& table, const std::vector<std::string>& keys,
                              const std::vector<data::Value>& keyValues,
                              const std::vector<std::string>& columns,
                              const std::vector<data::Value>& values) {
    if (!m_db.isOpen()) {
        return writeFailed(table, columns.front(), values.front());
    }
    std::string where = "[ID]=?";
    for (const auto& key : keys) {
        where += " AND [" + key + "]=?";
    }
    std::string sql = "UPDATE [" + table + "] SET ";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        sql += (i ? ",[" : "[") + columns[i] + "]=?";
    }
    sql += " WHERE " + where;
    // The SET marks come first in the text, so the values lead. writeNetLinePoint(2, 5, 1.5, 3.0)
    // binds 1.5, 3.0, ID, 2, 5 here, but ID, 2, 5, 1.5, 3.0 in the INSERT.
    std::vector<data::Value> params = values;
    params.emplace_back(m_id);
    params.insert(params.end(), keyValues.begin(), keyValues.end());
    if (!m_db.execute(sql, params)) {
        return writeFailed(table, columns.front(), values.front());
    }
    // Asked before any other statement runs, as it tells about the UPDATE just made. No changed
    // row is taken to mean that the key does not exist yet.
    if (m_db.changes() > 0) {
        return true;
    }
    std::string names = "[ID]";
    std::string marks = "?";
    for (const auto& name : keys) {
        names += ",[" + name + "]";
        marks += ",?";
    }
    for (const auto& name : columns) {
        names += ",[" + name + "]";
        marks += ",?";
    }
    std::vector<data::Value> insertParams{m_id};
    insertParams.insert(insertParams.end(), keyValues.begin(), keyValues.end());
    insertParams.insert(insertParams.end(), values.begin(), values.end());
    if (!m_db.execute("INSERT INTO [" + table + "] (" + names + ") VALUES (" + marks + ")", insertParams)) {
        return writeFailed(table, columns.front(), values.front());
    }
    return true;
}

bool EvaluationTables::writeNetLinePoint(int I1, int I2, double X, double Z) {
    return upsert("A9", {"I1", "I2"}, {I1, I2}, {"X", "Z"}, {X, Z});
}

// PUNKTNR is part of the key, so another point number at the same I1 and I2 makes a row of its
// own.
bool EvaluationTables::writeEvaluationPoint(const EvaluationPoint& p) {
    return upsert("A6", {"PUNKTNR", "I1", "I2"}, {p.PUNKTNR, p.I1, p.I2}, {"X", "Z", "SI1", "SI3", "CHI"},
                  {p.X, p.Z, p.SI1, p.SI3, p.CHI});
}

// Keyed without PUNKTNR, so the tractions land in the row that writeEvaluationPoint() stored for
// this I1 and I2. The points must be written first; otherwise a row without a point number is
// inserted.
bool EvaluationTables::writeTraction(int I1, int I2, float PX, float PZ, double P) {
    return upsert("A6", {"I1", "I2"}, {I1, I2}, {"PX", "PZ", "P"}, {single(PX), single(PZ), P});
}

bool EvaluationTables::writeLineResultant(int LINIE, const LineResultant& r) {
    return upsert("A7", {"LINIE"}, {LINIE}, {"PXRES", "PZRES", "XPRES", "ZPRES", "XSRES", "ZSRES", "PRES"},
                  {single(r.PXRES), single(r.PZRES), single(r.XPRES), single(r.ZPRES), single(r.XSRES),
                   single(r.ZSRES), r.PRES});
}

// The weights are doubles already, so only the float members pass through single().
bool EvaluationTables::writeSubBody(int I1, const SubBody& b) {
    return upsert("A8", {"I1"}, {I1}, {"FLAECHE", "GEWICHTX", "GEWICHTZ", "GEWICHT", "XS", "ZS"},
                  {single(b.FLAECHE), b.GEWICHTX, b.GEWICHTZ, b.GEWICHT, single(b.XS), single(b.ZS)});
}

} // namespace calc

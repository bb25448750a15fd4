#include "data/clsDATEN.h"

#include "data/JetConvert.h"
#include "data/clsDATENSelection.h"
#include "platform/ErrorBox.h"

namespace data {

using namespace detail;

bool clsDATEN::scalarWrite(const std::string& SPV, const Variant& value, const Keys& keys) {
    if (SPALTESCHREIBEN(SPV, {value}, keys)) {
        return true;
    }
    return errors().writeFailed(m_ETABELLE, SPV, value);
}

bool clsDATEN::listWrite(const std::string& SPV, const std::vector<Variant>& values, const Keys& keys) {
    if (SPALTESCHREIBEN(SPV, values, keys)) {
        return true;
    }
    return errors().listWriteFailed(m_ETABELLE, SPV);
}

bool clsDATEN::DVTA(const std::string& SPV, double DTM, const Keys& keys) {
    return scalarWrite(SPV, Variant::date(DTM), keys);
}
bool clsDATEN::DVTB(const std::string& SPV, bool BO, const Keys& keys) {
    return scalarWrite(SPV, Variant(BO), keys);
}
bool clsDATEN::DVTT(const std::string& SPV, const std::string& TXT, const Keys& keys) {
    return scalarWrite(SPV, Variant(TXT), keys);
}
bool clsDATEN::DVTI(const std::string& SPV, std::int16_t I, const Keys& keys) {
    return scalarWrite(SPV, Variant(I), keys);
}
bool clsDATEN::DVTL(const std::string& SPV, std::int32_t L, const Keys& keys) {
    return scalarWrite(SPV, Variant(L), keys);
}
bool clsDATEN::DVTS(const std::string& SPV, float ZAHL, const Keys& keys) {
    return scalarWrite(SPV, Variant(ZAHL), keys);
}
bool clsDATEN::DVTD(const std::string& SPV, double ZAHL, const Keys& keys) {
    return scalarWrite(SPV, Variant(ZAHL), keys);
}
bool clsDATEN::DVTV(const std::string& SPV, const Variant& WERT, const Keys& keys) {
    return scalarWrite(SPV, WERT, keys);
}

bool clsDATEN::DVTBF(const std::string& SPV, const std::vector<bool>& BO, const Keys& keys) {
    return listWrite(SPV, std::vector<Variant>(BO.begin(), BO.end()), keys);
}
bool clsDATEN::DVTTF(const std::string& SPV, const std::vector<std::string>& TXT, const Keys& keys) {
    return listWrite(SPV, std::vector<Variant>(TXT.begin(), TXT.end()), keys);
}
bool clsDATEN::DVTIF(const std::string& SPV, const std::vector<std::int16_t>& ZAHLEN, const Keys& keys) {
    return listWrite(SPV, std::vector<Variant>(ZAHLEN.begin(), ZAHLEN.end()), keys);
}
bool clsDATEN::DVTSF(const std::string& SPV, const std::vector<float>& ZAHLEN, const Keys& keys) {
    return listWrite(SPV, std::vector<Variant>(ZAHLEN.begin(), ZAHLEN.end()), keys);
}

std::optional<Variant> clsDATEN::scalarRead(const std::string& SPV, const Keys& keys) {
    std::vector<Variant> values(1);
    if (SPALTELESEN(SPV, values, keys)) {
        return values[0];
    }
    errors().readFailed(m_ETABELLE, SPV, values[0]);
    return std::nullopt;
}

// Sets the variable from a read element through the conversion; a conversion failure goes to the caller,
// naming the data set, the column and the value.
template <class T, class Convert>
Outcome clsDATEN::deliver(const std::string& SPV, const Keys& keys, T& target, Convert convert) {
    const std::optional<Variant> element = scalarRead(SPV, keys);
    if (!element) {
        return false;
    }
    auto converted = convert(*element, m_run.DEZIMALPUNKT);
    if (!converted) {
        return errors().unreadable(converted.error(), dataSetName(), m_ETABELLE, SPV, *element);
    }
    target = *converted;
    return true;
}

std::string clsDATEN::dataSetName() const {
    if (m_run.cnnX && m_ESPID == "ID") {
        const auto rows = m_run.cnnX->query("SELECT [KEN] FROM [E1] WHERE [ID]=?", {Value(m_ESPIDW)});
        if (rows && !(*rows).empty() && !(*rows).front().front().isNull()) {
            return (*rows).front().front().asText();
        }
    }
    return std::to_string(m_ESPIDW);
}

Outcome clsDATEN::DTVA(const std::string& SPV, double& DATUM, const Keys& keys) {
    return deliver(SPV, keys, DATUM, JetConvert::toDate);
}
Outcome clsDATEN::DTVB(const std::string& SPV, bool& BO, const Keys& keys) {
    return deliver(SPV, keys, BO, JetConvert::toBoolean);
}
Outcome clsDATEN::DTVT(const std::string& SPV, std::string& TXT, const Keys& keys) {
    return deliver(SPV, keys, TXT, JetConvert::toText);
}
Outcome clsDATEN::DTVI(const std::string& SPV, std::int16_t& I, const Keys& keys) {
    return deliver(SPV, keys, I, JetConvert::toInteger);
}
Outcome clsDATEN::DTVL(const std::string& SPV, std::int32_t& L, const Keys& keys) {
    return deliver(SPV, keys, L, JetConvert::toLong);
}
Outcome clsDATEN::DTVS(const std::string& SPV, float& ZAHL, const Keys& keys) {
    return deliver(SPV, keys, ZAHL, JetConvert::toSingle);
}
Outcome clsDATEN::DTVD(const std::string& SPV, double& ZAHL, const Keys& keys) {
    return deliver(SPV, keys, ZAHL, JetConvert::toDouble);
}
Outcome clsDATEN::DTVV(const std::string& SPV, Variant& WERT, const Keys& keys) {
    return deliver(SPV, keys, WERT, asVariant);
}

template <class T, class Convert>
bool clsDATEN::listRead(const std::string& SPV, std::vector<T>& values, const Keys& keys, Convert convert) {
    const std::string text = DataErrors::listReadLead(m_ETABELLE, SPV);
    auto showBox = [&](const vb::Error& e) {
        return platform::errorBox(*m_run.dialogs, e, DataErrors::kTitle, text);
    };
    auto rs = DT(SPV, keys);
    if (!rs) {
        // Without a record set there is nothing to go on with, whatever the answer.
        showBox(rs.error());
        return false;
    }
    for (std::size_t k = 0; k < (*rs).size(); ++k) {
        const Variant& v = (*rs).rows[k][0];
        if (v.isNull()) {
            continue;
        }
        vb::Error failure;
        bool failed = false;
        if (k >= values.size()) {
            failure = vb::runtimeError(vb::kSubscriptOutOfRange);
            failed = true;
        } else {
            auto converted = convert(v, m_run.DEZIMALPUNKT);
            if (converted) {
                values[k] = *converted;
            } else {
                failure = converted.error();
                failed = true;
            }
        }
        // OK skips this row and goes on with the next.
        if (failed && !showBox(failure)) {
            return false;
        }
    }
    return true;
}

bool clsDATEN::DTVBF(const std::string& SPV, std::vector<bool>& BO, const Keys& keys) {
    return listRead(SPV, BO, keys, JetConvert::toBoolean);
}
bool clsDATEN::DTVTF(const std::string& SPV, std::vector<std::string>& ZAHLEN, const Keys& keys) {
    return listRead(SPV, ZAHLEN, keys, JetConvert::toText);
}
bool clsDATEN::DTVIF(const std::string& SPV, std::vector<std::int16_t>& ZAHLEN, const Keys& keys) {
    return listRead(SPV, ZAHLEN, keys, JetConvert::toInteger);
}
bool clsDATEN::DTVSF(const std::string& SPV, std::vector<float>& ZAHLEN, const Keys& keys) {
    return listRead(SPV, ZAHLEN, keys, JetConvert::toSingle);
}
bool clsDATEN::DTVVF(const std::string& SPV, std::vector<Variant>& ZAHLEN, const Keys& keys) {
    return listRead(SPV, ZAHLEN, keys, asVariant);
}

bool clsDATEN::DTVCOL(const std::string& SPV, std::vector<Variant>& X, const Keys& keys) {
    auto rs = DT(SPV, keys);
    if (!rs) {
        return false;
    }
    if ((*rs).empty()) {
        return true;
    }
    std::vector<Variant> collection;
    collection.reserve((*rs).size());
    for (const auto& row : (*rs).rows) {
        if (!row[0].isNull()) {
            collection.push_back(row[0]);
        }
    }
    X = std::move(collection);
    return true;
}

} // namespace data

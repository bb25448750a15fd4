#include "drawing/ClsDatenDrawingStore.h"

#include "data/DataContext.h"
#include "data/DataErrors.h"
#include "data/DatabaseError.h"
#include "data/JetType.h"
#include "data/clsDATEN.h"
#include "vb/Status.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace drawing {

namespace {

using data::Variant;

Variant numberKey(std::int64_t v) {
    if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()) {
        return Variant(static_cast<std::int32_t>(v));
    }
    return Variant(static_cast<double>(v));
}

// The number keys as key arguments of the access class, followed by `last` without a value when it is not
// empty; nothing when the number or text keys are more than the class takes.
std::optional<data::Keys> keyArgs(const DrawingStore::Keys& keys, const std::string& last = {}) {
    std::vector<std::pair<std::string, Variant>> k;
    std::size_t texts = 0;
    for (const auto& key : keys) {
        if (const auto* n = std::get_if<std::int64_t>(&key.value)) {
            k.emplace_back(key.column, numberKey(*n));
        } else {
            ++texts;
        }
    }
    const bool tail = !last.empty();
    if (k.size() + (tail ? 1 : 0) > 4 || texts > 3) {
        return std::nullopt;
    }
    const auto n = [&](std::size_t i) -> const std::string& { return k[i].first; };
    const auto v = [&](std::size_t i) -> const Variant& { return k[i].second; };
    switch (k.size()) {
    case 0:
        return tail ? data::Keys(last) : data::Keys();
    case 1:
        return tail ? data::Keys(n(0), v(0), last) : data::Keys(n(0), v(0));
    case 2:
        return tail ? data::Keys(n(0), v(0), n(1), v(1), last) : data::Keys(n(0), v(0), n(1), v(1));
    case 3:
        return tail ? data::Keys(n(0), v(0), n(1), v(1), n(2), v(2), last)
                    : data::Keys(n(0), v(0), n(1), v(1), n(2), v(2));
    default:
        return data::Keys(n(0), v(0), n(1), v(1), n(2), v(2), n(3), v(3));
    }
}

vb::Error tooManyKeys() {
    return data::databaseError("Zu viele Schlüsselspalten.");
}

} // namespace

ClsDatenDrawingStore::ClsDatenDrawingStore(data::DataContext& run) : m_run(run) {}

ClsDatenDrawingStore::~ClsDatenDrawingStore() = default;

std::int32_t ClsDatenDrawingStore::currentDataSet() {
    return data::clsDATEN(m_run).ESPIDW();
}

data::clsDATEN& ClsDatenDrawingStore::select(std::string_view table, std::int32_t id, const Keys& keys) {
    auto it = m_tables.find(table);
    if (it == m_tables.end()) {
        auto t = std::make_unique<data::clsDATEN>(m_run);
        t->ETABELLE(std::string(table));
        it = m_tables.emplace(std::string(table), std::move(t)).first;
    }
    data::clsDATEN& t = *it->second;
    t.ESPIDW(id);
    // Text keys in turn as the criteria; keyArgs has let at most three through, the rest stay unset.
    std::string criteria[3][2];
    std::size_t c = 0;
    for (const auto& key : keys) {
        if (const auto* text = std::get_if<std::string>(&key.value); text != nullptr && c < 3) {
            criteria[c][0] = key.column;
            criteria[c][1] = *text;
            ++c;
        }
    }
    t.ESPK1(criteria[0][0]);
    t.ESPK1W(criteria[0][1]);
    t.ESPK2(criteria[1][0]);
    t.ESPK2W(criteria[1][1]);
    t.ESPK3(criteria[2][0]);
    t.ESPK3W(criteria[2][1]);
    return t;
}

bool ClsDatenDrawingStore::failed(const vb::Error& error) {
    data::DataErrors(*m_run.dialogs, m_run.DEZIMALPUNKT).message(vb::errorBoxText(error));
    return false;
}

namespace {

// The outcome of a read: true, false after the access class's message, or a failure it passed on.
template <class T, class Read> data::Outcome readAs(T initial, Read read, double& value) {
    T v = initial;
    data::Outcome r = read(v);
    if (r) {
        value = static_cast<double>(v);
    }
    return r;
}

} // namespace

bool ClsDatenDrawingStore::readNumber(std::string_view table, std::int32_t id, const Keys& keys,
                                      std::string_view column, double& value) {
    const auto args = keyArgs(keys);
    if (!args) {
        return failed(tooManyKeys());
    }
    data::clsDATEN& t = select(table, id, keys);
    const std::string spv(column);
    data::Outcome r = false;
    switch (data::jetColumnType(std::string(table), spv).value_or(data::JetType::Single)) {
    case data::JetType::Integer:
        r = readAs(
            std::int16_t{0}, [&](std::int16_t& v) { return t.DTVI(spv, v, *args); }, value);
        break;
    case data::JetType::Long:
        r = readAs(
            std::int32_t{0}, [&](std::int32_t& v) { return t.DTVL(spv, v, *args); }, value);
        break;
    case data::JetType::Boolean: {
        bool b = false;
        r = t.DTVB(spv, b, *args);
        if (r) {
            value = b ? -1.0 : 0.0;
        }
        break;
    }
    case data::JetType::Double:
        r = readAs(
            0.0, [&](double& v) { return t.DTVD(spv, v, *args); }, value);
        break;
    default:
        r = readAs(
            0.0F, [&](float& v) { return t.DTVS(spv, v, *args); }, value);
        break;
    }
    return r.failure() ? failed(*r.failure()) : r.value();
}

bool ClsDatenDrawingStore::readText(std::string_view table, std::int32_t id, const Keys& keys,
                                    std::string_view column, std::string& value) {
    const auto args = keyArgs(keys);
    if (!args) {
        return failed(tooManyKeys());
    }
    std::string v;
    const data::Outcome r = select(table, id, keys).DTVT(std::string(column), v, *args);
    if (r) {
        value = std::move(v);
    }
    return r.failure() ? failed(*r.failure()) : r.value();
}

bool ClsDatenDrawingStore::writeNumber(std::string_view table, std::int32_t id, const Keys& keys,
                                       std::string_view column, double value) {
    const auto args = keyArgs(keys);
    if (!args) {
        return failed(tooManyKeys());
    }
    data::clsDATEN& t = select(table, id, keys);
    const std::string spv(column);
    // A finite value beyond the Single range goes as a Double, so that the access class reports the overflow
    // with its write message.
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
        return t.DVTD(spv, value, *args);
    }
    return t.DVTS(spv, static_cast<float>(value), *args);
}

void ClsDatenDrawingStore::index(std::string_view table, std::int32_t id, const Keys& keys,
                                 std::string_view countedColumn, int& mini, int& maxi, int& count) {
    mini = maxi = count = 0;
    const auto args = keyArgs(keys, std::string(countedColumn));
    if (!args) {
        failed(tooManyKeys());
        return;
    }
    std::int16_t MINI = 0, MAXI = 0, AN = 0;
    select(table, id, keys).INDEX(MINI, MAXI, AN, *args);
    mini = MINI;
    maxi = MAXI;
    count = AN;
}

} // namespace drawing

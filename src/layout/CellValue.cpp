#include "layout/CellValue.h"

#include "vb/VbConvert.h"
#include "vb/VbFormat.h"
#include "vb/VbMath.h"

namespace layout {

std::string CellValue::text(char decimalSign) const {
    if (const auto* f = std::get_if<float>(&m_value)) {
        return vb::withoutNegativeZero(vb::CStr(*f, decimalSign));
    }
    if (const auto* d = std::get_if<double>(&m_value)) {
        return vb::withoutNegativeZero(vb::CStr(*d, decimalSign));
    }
    if (const auto* s = std::get_if<std::string>(&m_value)) {
        return *s;
    }
    return {};
}

std::string CellValue::format(std::string_view picture, char decimalSign) const {
    if (const auto* f = std::get_if<float>(&m_value)) {
        return vb::withoutNegativeZero(vb::Format(*f, picture, decimalSign));
    }
    if (const auto* d = std::get_if<double>(&m_value)) {
        return vb::withoutNegativeZero(vb::Format(*d, picture, decimalSign));
    }
    if (const auto* s = std::get_if<std::string>(&m_value)) {
        return vb::withoutNegativeZero(vb::Format(*s, picture, decimalSign));
    }
    return {};
}

vb::Expected<float> CellValue::toSingle(char decimalSign) const {
    if (const auto* f = std::get_if<float>(&m_value)) {
        return *f;
    }
    if (const auto* d = std::get_if<double>(&m_value)) {
        return static_cast<float>(vb::toSingle(*d));
    }
    if (const auto* s = std::get_if<std::string>(&m_value)) {
        if (s->empty()) {
            return 0.0f;
        }
        return vb::CSng(*s, decimalSign);
    }
    return 0.0f;
}

} // namespace layout

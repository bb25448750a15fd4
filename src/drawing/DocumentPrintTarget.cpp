#include "drawing/DocumentPrintTarget.h"

namespace drawing {

DocumentPrintTarget::~DocumentPrintTarget() {
    if (m_open) {
        m_target.KillDoc();
    }
}

vb::Expected<Canvas*> DocumentPrintTarget::startDoc() {
    if (m_aborted) {
        return vb::runtimeError(vb::kInvalidCall);
    }
    if (m_open) {
        return m_target.newPage();
    }
    auto sheet = m_target.startDoc();
    m_open = sheet.ok();
    return sheet;
}

// Also before any page started the document: Cancel ends the print, and no later page starts one.
void DocumentPrintTarget::KillDoc() {
    if (m_open) {
        m_target.KillDoc();
        m_open = false;
    }
    m_aborted = true;
}

vb::Status DocumentPrintTarget::finish() {
    if (!m_open) {
        return {};
    }
    m_open = false;
    return m_target.EndDoc();
}

} // namespace drawing

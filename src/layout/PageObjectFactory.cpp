/*
 * Reduces the decimal sign text to one character at construction and gives it to the objects made
 * later. The caller owns those objects; the store and the dialogs must outlive the factory.
 */
#include "layout/PageObjectFactory.h"

#include "vb/DecimalSign.h"

namespace layout {

PageObjectFactory::PageObjectFactory(drawing::DrawingStore& store, platform::Dialogs& dialogs,
                                     std::string_view DEZIMALPUNKT)
    : m_store(store), m_dialogs(dialogs), m_decimalSign(vb::decimalSignOf(DEZIMALPUNKT)) {}

std::unique_ptr<drawing::clsGRAFIK> PageObjectFactory::grafik() const {
    auto g = std::make_unique<drawing::clsGRAFIK>(m_store, m_dialogs);
    g->decimalSign(m_decimalSign);
    return g;
}

std::unique_ptr<clsTABELLE> PageObjectFactory::tabelle() const {
    return std::make_unique<clsTABELLE>(m_dialogs, m_decimalSign);
}

} // namespace layout

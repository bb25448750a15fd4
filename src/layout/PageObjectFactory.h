#pragma once

#include "drawing/DrawingStore.h"
#include "drawing/clsGRAFIK.h"
#include "layout/clsTABELLE.h"
#include "platform/Dialogs.h"

#include <memory>
#include <string_view>

namespace layout {

// Makes the drawing and table objects of the pages, each with the run's decimal sign: a drawing object's
// tick labels and a table's number cells read it. The pages make their objects only here, so none forgets it.
class PageObjectFactory {
public:
    PageObjectFactory(drawing::DrawingStore& store, platform::Dialogs& dialogs,
                      std::string_view DEZIMALPUNKT);

    std::unique_ptr<drawing::clsGRAFIK> grafik() const;
    std::unique_ptr<clsTABELLE> tabelle() const;
    char decimalSign() const { return m_decimalSign; }

private:
    drawing::DrawingStore& m_store;
    platform::Dialogs& m_dialogs;
    char m_decimalSign;
};

} // namespace layout

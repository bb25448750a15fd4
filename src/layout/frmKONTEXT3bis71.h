#pragma once

#include <memory>

namespace data {
class clsDATEN;
class ListControl;
struct DataContext;
} // namespace data
namespace platform {
class Dialogs;
}

namespace layout {

class PageRegistry;

// The Qt-free core of the substructure chooser "Kontextmenü Unterstruktur": while it lives it owns its table
// objects on E5 and A1 (current data set). Load lists the substructures "1" to the highest E5.KZ + 1 and
// selects the stored choice A1.KZA; OK stores the choice and hands the substructure number to the table
// pages 3, 4, 5 or 5d, 6 and 7, each table redrawn on the screen right after its number. Only loaded pages
// are addressed: the chooser never loads a page.
class frmKONTEXT3bis71 {
public:
    static constexpr const char* kTitle = "Kontextmenü Unterstruktur";

    frmKONTEXT3bis71(data::DataContext& context, platform::Dialogs& dialogs, PageRegistry& pages);
    ~frmKONTEXT3bis71();
    frmKONTEXT3bis71(const frmKONTEXT3bis71&) = delete;
    frmKONTEXT3bis71& operator=(const frmKONTEXT3bis71&) = delete;

    // Fills `liKZ` and selects the stored choice. A stored choice outside the list shows the box: OK selects
    // the first entry, Cancel leaves the list without a selection. A failed read (after the table object's
    // own message) selects the first entry.
    void Form_Load(data::ListControl& liKZ);
    // True when the dialog closes. Without a selected entry nothing is stored or handed on. A failing page
    // step shows the box: OK goes on with the next step, Cancel leaves the dialog open.
    bool cmdOK_Click(const data::ListControl& liKZ);

private:
    platform::Dialogs& m_dialogs;
    PageRegistry& m_pages;
    std::unique_ptr<data::clsDATEN> m_E5;
    std::unique_ptr<data::clsDATEN> m_A1;
};

} // namespace layout

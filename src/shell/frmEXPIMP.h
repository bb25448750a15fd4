#pragma once

#include "platform/Language.h"
#include "vb/Status.h"
#include "vb/VbError.h"

#include <QDialog>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QGroupBox;
class QKeyEvent;
class QListWidget;
class QPushButton;

namespace data {
class Database;
struct DataSetRow;
} // namespace data

namespace qtplatform {
class FolderTree;
}

namespace runctx {
class WindowHost;
}

namespace shell {

// The export/import dialog: the data sets of another project (left, through its own connection cnnEXTERN on
// the VELK.mdb of the folder chosen in the folder tree) beside those of the current project (right, the
// working copy cnnX). Export copies the data sets selected on the right into the other project's database,
// import those selected on the left into the working copy (data::DataSetCopy).
//
// A folder counts as a project when it holds VELK.mdb; the working copy's folder and the project's own
// folder never do (an export into the project's own database would be overwritten by the next Save). A
// folder without a project empties the left list and keeps the last project open, so a further export still
// goes there. When the dialog closes while another project is open it answers "OK" in the main window's Tag.
// Failures that the copy does not report itself (a folder that cannot be read, a VELK.mdb that is no project
// database) are told in a German message; the dialog stays usable.
class frmEXPIMP : public QDialog {
    Q_OBJECT
public:
    // Loads the dialog (Form_Load): captions, the current project's list and the folder tree at the projects
    // folder.
    explicit frmEXPIMP(runctx::WindowHost& host);
    ~frmEXPIMP() override;

    // The text of a list item: "KEN (KOM)".
    static std::string itemText(const data::DataSetRow& row);
    // A folder's name without the part from its last dot on.
    static std::string baseName(const std::string& folder);

    // The folder change: the other project in `folder`, if there is one.
    void dirEXP_Change(const std::string& folder);
    void cmdEXP_Click();
    void cmdIMP_Click();
    void cmdSCHLIESSEN_Click();
    // True while the other project's database is open.
    bool BOEXTERN() const { return m_BOEXTERN; }

    QGroupBox* fraEXP = nullptr;
    qtplatform::FolderTree* dirEXP = nullptr;
    QListWidget* lstEXP = nullptr;
    QGroupBox* fraIMP = nullptr;
    QListWidget* lstIMP = nullptr;
    QPushButton* cmdEXP = nullptr;
    QPushButton* cmdIMP = nullptr;
    QPushButton* cmdSCHLIESSEN = nullptr;

protected:
    // Every way of closing unloads the dialog once (Form_Unload).
    void done(int result) override;
    // The dialog has no Cancel button: Esc does nothing.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    void Form_Unload();
    vb::Status LISTEFUELLEN(data::Database& db, QListWidget* list);
    // Copies the data sets selected in `sourceList` and refills `targetList` from the target.
    void DATENSAETZEKOPIEREN(data::Database& source, QListWidget* sourceList, data::Database& target,
                             QListWidget* targetList);
    // A message of the dialog's own: OK only, no icon, titled "Export/Import".
    void report(const std::string& text);
    // True when `file` is the working copy or the project's own database.
    bool isOwnDatabase(const std::string& file) const;

    runctx::WindowHost& m_host;
    int m_SPRACHE = platform::kGerman;
    std::shared_ptr<data::Database> m_cnnEXTERN;
    bool m_BOEXTERN = false;
    bool m_unloaded = false;
};

} // namespace shell

#include "shell/frmEXPIMP.h"

#include "data/DataSetCopy.h"
#include "data/DataSetRows.h"
#include "data/Database.h"
#include "data/ProjectDatabaseCheck.h"
#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "qtplatform/CaptionFit.h"
#include "qtplatform/FolderTree.h"
#include "run/ProgramRun.h"
#include "run/RunTexts.h"
#include "runctx/WindowHost.h"
#include "shell/BusyCursor.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

#include <filesystem>
#include <system_error>

namespace shell {

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kIdRole = Qt::UserRole;
// Marks the "<leer>" item, which stands for no data set.
constexpr int kEmptyRole = Qt::UserRole + 1;
constexpr const char* kTitle = "Export/Import";

QRect twips(int left, int top, int width, int height) {
    return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel};
}

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

QFont arial(double points, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The IDs of the selected data sets, in list order.
std::vector<std::int64_t> selectedIds(const QListWidget* list) {
    std::vector<std::int64_t> ids;
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem* item = list->item(i);
        if (item->isSelected() && !item->data(kEmptyRole).toBool()) {
            ids.push_back(item->data(kIdRole).toLongLong());
        }
    }
    return ids;
}

bool sameFile(const std::string& a, const std::string& b) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path ca = fs::weakly_canonical(a, ec);
    if (ec) {
        return false;
    }
    const fs::path cb = fs::weakly_canonical(b, ec);
    return !ec && ca == cb;
}

bool folderReadable(const std::string& folder) {
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    return !ec;
}

} // namespace

std::string frmEXPIMP::itemText(const data::DataSetRow& row) {
    return row.KEN + " (" + row.KOM.value_or(std::string()) + ")";
}

std::string frmEXPIMP::baseName(const std::string& folder) {
    std::string name = std::filesystem::path(folder).filename().string();
    if (name.empty()) {
        name = std::filesystem::path(folder).parent_path().filename().string();
    }
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

frmEXPIMP::frmEXPIMP(runctx::WindowHost& host) : QDialog(host.dialogOwner()), m_host(host) {
    buildControls();
    Form_Load();
    qtplatform::CaptionFit::fit(*this);
}

frmEXPIMP::~frmEXPIMP() = default;

void frmEXPIMP::buildControls() {
    setObjectName(QStringLiteral("frmEXPIMP"));
    setModal(true);
    setFont(arial(11.25));
    setFixedSize(8535 / kTwipsPerPixel, 5205 / kTwipsPerPixel);
    setWindowTitle(QStringLiteral("Export/Import"));

    fraEXP = new QGroupBox(QStringLiteral("Externes Projekt"), this);
    fraEXP->setObjectName(QStringLiteral("fraEXP"));
    fraEXP->setGeometry(twips(120, 150, 3540, 4935));
    fraEXP->setFont(arial(11.25, true));
    // The folder tree takes the place of the drive list and the folder list.
    dirEXP = new qtplatform::FolderTree(fraEXP);
    dirEXP->setObjectName(QStringLiteral("dirEXP"));
    dirEXP->setGeometry(twips(270, 480, 3015, 2010));
    dirEXP->setFont(arial(9));
    lstEXP = new QListWidget(fraEXP);
    lstEXP->setObjectName(QStringLiteral("lstEXP"));
    lstEXP->setGeometry(twips(270, 2670, 3015, 1860));

    fraIMP = new QGroupBox(QStringLiteral("Aktuelles Projekt #"), this);
    fraIMP->setObjectName(QStringLiteral("fraIMP"));
    fraIMP->setGeometry(twips(3900, 150, 4500, 4365));
    fraIMP->setFont(arial(11.25, true));
    lstIMP = new QListWidget(fraIMP);
    lstIMP->setObjectName(QStringLiteral("lstIMP"));
    lstIMP->setGeometry(twips(240, 450, 4035, 3660));
    for (QListWidget* list : {lstEXP, lstIMP}) {
        list->setFont(arial(9));
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    }

    // Arrows from the source list to the target list: export goes from the right to the left.
    cmdEXP = new QPushButton(this);
    cmdEXP->setObjectName(QStringLiteral("cmdEXP"));
    cmdEXP->setGeometry(twips(3960, 4680, 675, 400));
    cmdEXP->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    cmdEXP->setToolTip(QStringLiteral("Export"));
    cmdIMP = new QPushButton(this);
    cmdIMP->setObjectName(QStringLiteral("cmdIMP"));
    cmdIMP->setGeometry(twips(4710, 4680, 675, 400));
    cmdIMP->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    cmdIMP->setToolTip(QStringLiteral("Import"));
    cmdSCHLIESSEN = new QPushButton(QStringLiteral("Schließen"), this);
    cmdSCHLIESSEN->setObjectName(QStringLiteral("cmdSCHLIESSEN"));
    cmdSCHLIESSEN->setGeometry(twips(6810, 4650, 1600, 400));
    cmdSCHLIESSEN->setDefault(true);
    cmdSCHLIESSEN->setAutoDefault(true);
    for (QPushButton* button : {cmdEXP, cmdIMP}) {
        button->setAutoDefault(false);
    }

    connect(dirEXP, &qtplatform::FolderTree::folderChosen, this,
            [this](const QString& folder) { dirEXP_Change(folder.toStdString()); });
    connect(cmdEXP, &QPushButton::clicked, this, [this] { cmdEXP_Click(); });
    connect(cmdIMP, &QPushButton::clicked, this, [this] { cmdIMP_Click(); });
    connect(cmdSCHLIESSEN, &QPushButton::clicked, this, [this] { cmdSCHLIESSEN_Click(); });
}

void frmEXPIMP::Form_Load() {
    BusyCursor busy;
    const run::ProgramRun& run = m_host.run();
    m_SPRACHE = run.SPRACHE();
    m_BOEXTERN = false;
    // The tree starts at the folder that holds the project folders; a project found there opens at once.
    dirEXP->setFolder(qs(run.PROJEKTSPFAD()));
    const bool english = m_SPRACHE == run::RunTexts::kEnglish;
    fraIMP->setTitle(qs((english ? "Selected Projekt: " : "Aktuelles Projekt: ") + run.PROJEKT()));
    if (english) {
        fraEXP->setTitle(QStringLiteral("External Project"));
        cmdSCHLIESSEN->setText(QStringLiteral("Quit"));
    }
    if (auto listed = LISTEFUELLEN(*run.cnnX(), lstIMP); !listed) {
        (void)run.dialogs().messageBox(vb::errorBoxText(listed.error()), platform::MsgButtons::OkCancel,
                                       platform::MsgIcon::None, run::RunTexts::programTitle());
    }
}

vb::Status frmEXPIMP::LISTEFUELLEN(data::Database& db, QListWidget* list) {
    list->clear();
    auto rows = data::DataSetRows::transferable(db);
    if (!rows) {
        return rows.error();
    }
    if (rows.value().empty()) {
        auto* item = new QListWidgetItem(QStringLiteral("<leer>"), list);
        item->setData(kIdRole, 0);
        item->setData(kEmptyRole, true);
        return {};
    }
    for (const auto& row : rows.value()) {
        auto* item = new QListWidgetItem(qs(itemText(row)), list);
        item->setData(kIdRole, QVariant::fromValue<qlonglong>(row.ID));
    }
    return {};
}

bool frmEXPIMP::isOwnDatabase(const std::string& file) const {
    return sameFile(file, m_host.run().XMDBPFAD()) || sameFile(file, m_host.run().PROJEKTDATENBANK());
}

void frmEXPIMP::report(const std::string& text) {
    (void)m_host.run().dialogs().messageBox(text, platform::MsgButtons::Ok, platform::MsgIcon::None, kTitle);
}

void frmEXPIMP::dirEXP_Change(const std::string& folder) {
    lstEXP->clear();
    const std::string file = (std::filesystem::path(folder) / "VELK.mdb").string();
    if (isOwnDatabase(file)) {
        return;
    }
    if (!folderReadable(folder)) {
        report("Der Ordner " + folder + " kann nicht gelesen werden!");
        return;
    }
    if (!m_host.run().DATEISYSTEM().fileExists(file)) {
        return;
    }
    // A file that cannot be examined (locked by another user, unreadable) is reported as such; only a file
    // that is no project database is called one.
    const auto isProject =
        data::isProjectDatabase(file, m_host.run().DATEISYSTEM(), m_host.run().busyTimeout());
    if (isProject && !isProject.value()) {
        report("Die Datei " + file + " ist keine Projektdatenbank und wird nicht geöffnet.");
        return;
    }
    // The new project replaces the open one only once its data sets could be listed.
    auto opened = isProject ? data::Database::open(file, data::Database::Mode::OpenExisting)
                            : vb::Expected<std::shared_ptr<data::Database>>(isProject.error());
    vb::Status listed = opened ? LISTEFUELLEN(*opened.value(), lstEXP) : vb::Status(opened.error());
    if (!listed) {
        lstEXP->clear();
        if (opened) {
            opened.value()->close();
        }
        report("Die Datei " + file + " kann nicht geöffnet werden.\n" + listed.error().description);
        return;
    }
    if (m_BOEXTERN) {
        m_cnnEXTERN->close();
    }
    m_cnnEXTERN = opened.value();
    m_BOEXTERN = true;
    const char* lead = m_SPRACHE == run::RunTexts::kEnglish ? "Project " : "Projekt ";
    fraEXP->setTitle(qs(lead + baseName(folder)));
}

void frmEXPIMP::DATENSAETZEKOPIEREN(data::Database& source, QListWidget* sourceList, data::Database& target,
                                    QListWidget* targetList) {
    const auto ids = selectedIds(sourceList);
    if (ids.empty()) {
        return;
    }
    {
        BusyCursor busy;
        data::DataSetCopy copy(source, target, m_host.run().dialogs());
        (void)copy.DATENSAETZEKOPIEREN(ids);
    }
    if (auto listed = LISTEFUELLEN(target, targetList); !listed) {
        report("Die Datensätze von " + target.path() + " können nicht aufgelistet werden.\n" +
               listed.error().description);
    }
}

void frmEXPIMP::cmdEXP_Click() {
    // Without another project there is no target: nothing to do, as with nothing selected.
    if (!m_BOEXTERN) {
        return;
    }
    DATENSAETZEKOPIEREN(*m_host.run().cnnX(), lstIMP, *m_cnnEXTERN, lstEXP);
}

void frmEXPIMP::cmdIMP_Click() {
    if (!m_BOEXTERN) {
        return;
    }
    DATENSAETZEKOPIEREN(*m_cnnEXTERN, lstEXP, *m_host.run().cnnX(), lstIMP);
}

void frmEXPIMP::cmdSCHLIESSEN_Click() {
    accept();
}

void frmEXPIMP::Form_Unload() {
    if (m_unloaded) {
        return;
    }
    m_unloaded = true;
    if (m_BOEXTERN) {
        m_cnnEXTERN->close();
        m_BOEXTERN = false;
        m_host.Tag("OK");
    }
    m_cnnEXTERN.reset();
}

void frmEXPIMP::done(int result) {
    Form_Unload();
    QDialog::done(result);
}

void frmEXPIMP::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace shell

#include "shell/frmAUSWAHL.h"

#include "data/DataSetRows.h"
#include "platform/ErrorBox.h"
#include "qtplatform/CaptionFit.h"
#include "run/ProgramRun.h"
#include "run/RunTexts.h"
#include "runctx/WindowHost.h"
#include "shell/BusyCursor.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

namespace shell {

namespace {

// Design sizes in twips, 15 twips to the pixel.
constexpr int kTwipsPerPixel = 15;
QRect twips(int left, int top, int width, int height) {
    return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel};
}

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

std::string frmAUSWAHL::caption(const std::string& mode, int sprache) {
    struct Caption {
        const char* mode;
        const char* german;
        const char* english;
    };
    static constexpr Caption kCaptions[] = {{"A", "Datei/Auswahl", "File/Select"},
                                            {"O", "Datei/Öffnen", "File/Open"},
                                            {"L", "Datei/Löschen", "File/Delete"},
                                            {"E", "Datei/Export Inf.system", "File/Export Inf.system"}};
    for (const auto& c : kCaptions) {
        if (mode == c.mode) {
            return sprache == run::RunTexts::kEnglish ? c.english : c.german;
        }
    }
    return "Auswahl";
}

frmAUSWAHL::Placement frmAUSWAHL::placement(double innerWidth, double innerHeight, double dialogHeight) {
    return {innerWidth / 5, (innerHeight - dialogHeight) / 3};
}

frmAUSWAHL::frmAUSWAHL(runctx::WindowHost& host) : QDialog(host.dialogOwner()), m_host(host) {
    setObjectName(QStringLiteral("frmAUSWAHL"));
    setModal(true);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(11.25);
    setFont(font);
    setFixedSize(2565 / kTwipsPerPixel, 4560 / kTwipsPerPixel);
    setWindowTitle(QStringLiteral("Auswahl"));

    lstKEN = new QListWidget(this);
    lstKEN->setObjectName(QStringLiteral("lstKEN"));
    lstKEN->setGeometry(twips(240, 330, 2070, 2865));
    lstKEN->setSelectionMode(QAbstractItemView::SingleSelection);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twips(570, 3390, 1440, 400));
    cmdOK->setDefault(true);
    cmdABBRECHEN = new QPushButton(QStringLiteral("Abbrechen"), this);
    cmdABBRECHEN->setObjectName(QStringLiteral("cmdABBRECHEN"));
    cmdABBRECHEN->setGeometry(twips(570, 3870, 1440, 400));
    setTabOrder(cmdOK, cmdABBRECHEN);
    setTabOrder(cmdABBRECHEN, lstKEN);

    connect(lstKEN, &QListWidget::itemSelectionChanged, this, [this] { lstKEN_Click(); });
    connect(lstKEN, &QListWidget::itemClicked, this, [this] { lstKEN_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdABBRECHEN, &QPushButton::clicked, this, [this] { cmdABBRECHEN_Click(); });
    Form_Load();
    qtplatform::CaptionFit::fit(*this);
}

bool frmAUSWAHL::errorBox(const vb::Error& error) {
    return platform::errorBox(m_host.run().dialogs(), error, windowTitle().toStdString());
}

void frmAUSWAHL::Form_Load() {
    m_BOLADEN = true;
    const int sprache = m_host.run().SPRACHE();
    setWindowTitle(qs(caption(m_host.Tag(), sprache)));
    if (sprache == run::RunTexts::kEnglish) {
        cmdABBRECHEN->setText(QStringLiteral("Cancel"));
    }
    {
        BusyCursor busy;
        m_KOMLISTE.clear();
        m_ids.clear();
        auto rows = data::DataSetRows::selectable(*m_host.run().cnnX());
        if (!rows) {
            (void)errorBox(rows.error());
        } else {
            for (const auto& row : rows.value()) {
                lstKEN->addItem(qs(row.KEN));
                m_KOMLISTE.push_back(row.KOM.value_or(std::string()));
                m_ids.push_back(row.ID);
                if (row.AKT) {
                    lstKEN->setCurrentRow(lstKEN->count() - 1);
                }
            }
        }
        if (m_KOMLISTE.empty()) {
            m_KOMLISTE.emplace_back();
        }
    }
    const QSize inner = m_host.innerSize() * kTwipsPerPixel;
    const auto place = placement(inner.width(), inner.height(), frameGeometry().height() * kTwipsPerPixel);
    move(static_cast<int>(place.left / kTwipsPerPixel), static_cast<int>(place.top / kTwipsPerPixel));
    m_BOLADEN = false;
}

void frmAUSWAHL::lstKEN_Click() {
    if (m_BOLADEN) {
        return;
    }
    const int row = lstKEN->currentRow();
    if (row >= 0 && static_cast<std::size_t>(row) < m_KOMLISTE.size()) {
        lstKEN->setToolTip(qs(m_KOMLISTE[static_cast<std::size_t>(row)]));
    }
}

void frmAUSWAHL::cmdOK_Click() {
    std::optional<std::int64_t> chosen;
    for (int i = 0; i < lstKEN->count(); ++i) {
        if (lstKEN->item(i)->isSelected()) {
            chosen = m_ids[static_cast<std::size_t>(i)];
        }
    }
    vb::Status written;
    {
        BusyCursor busy;
        written = data::DataSetRows::writeCurrent(*m_host.run().cnnX(), m_ids, chosen);
    }
    if (!written) {
        // Nothing was written: the dialog stays open and gives no answer.
        (void)errorBox(written.error());
        return;
    }
    m_host.Tag("OK");
    accept();
}

void frmAUSWAHL::cmdABBRECHEN_Click() {
    m_host.Tag("Abbrechen");
    reject();
}

void frmAUSWAHL::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        cmdABBRECHEN->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace shell

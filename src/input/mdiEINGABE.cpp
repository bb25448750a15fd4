#include "input/mdiEINGABE.h"

#include "data/DataContext.h"
#include "data/clsDATEN.h"
#include "input/FieldLeavingGate.h"
#include "input/FlexGridWidget.h"
#include "input/GridLook.h"
#include "input/HeaderPictureBox.h"
#include "input/LineEditCellEditor.h"
#include "input/VbCheckBox.h"
#include "inputcore/FORMATIEREN.h"
#include "inputcore/SubstructureGridSetUp.h"
#include "inputcore/VORBELEGEN.h"
#include "inputcore/clsFLX.h"
#include "platform/ErrorBox.h"
#include "qtplatform/PictureBox.h"
#include "vb/DecimalSign.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <exception>

namespace input {

namespace {

// A change the window cannot make: the run-time error it stands for.
struct ControlFault {
    vb::Error error;
};

} // namespace

mdiEINGABE::mdiEINGABE(int SPRACHE, data::DataContext& context, platform::Clipboard* clipboard,
                       QWidget* parent)
    : QWidget(parent), m_context(context) {
    buildDesign();
    m_proposedDE2R = control<QLineEdit>("txtDE2R")->text().toStdString();
    m_proposedAD = control<QLineEdit>("txtAD")->text().toStdString();
    // The load, in its order: the language and its captions, the grid objects with their set-up, the table
    // objects. Nothing of a data set is read and no default is filled in.
    m_SPRACHE = SPRACHE;
    if (platform::isEnglish(m_SPRACHE)) {
        setEnglishCaptions();
    }
    setUpGrids(clipboard);
    for (auto& table : m_tables) {
        table = std::make_unique<data::clsDATEN>(m_context);
    }
    const char* names[5] = {"E1", "E2", "E3", "E4", "E5"};
    for (std::size_t i = 0; i < m_tables.size(); ++i) {
        m_tables[i]->ETABELLE(names[i]);
    }
    connectHandlers();
    installEventHooks();
}

mdiEINGABE::~mdiEINGABE() {
    // No check runs while the controls go.
    m_unloading = true;
    m_leavingGate.reset();
    // The unload: the grid objects first, then the table objects E1 to E5.
    for (auto& grid : m_flx) {
        grid.reset();
    }
    for (auto& table : m_tables) {
        table.reset();
    }
}

QWidget* mdiEINGABE::control(const std::string& name) const {
    const auto found = m_controls.find(name);
    return found != m_controls.end() ? found->second.data() : nullptr;
}

void mdiEINGABE::setEnglishCaptions() {
    const QString captions[4] = {QStringLiteral("general data"), QStringLiteral("geometry"),
                                 QStringLiteral("boundaries"), QStringLiteral("preset calculation")};
    for (int tab = 0; tab < 4; ++tab) {
        SSTab->setTabText(tab, captions[tab]);
    }
    setWindowTitle(QStringLiteral("Input"));
    control<QLabel>("lblKEN")->setText(QStringLiteral("File"));
    control<QLabel>("lblKOM")->setText(QStringLiteral("comment"));
    for (std::size_t i = 0; i < msgFLX.size(); ++i) {
        const std::string index = "(" + std::to_string(i) + ")";
        control<QPushButton>("cmdH" + index)->setText(QStringLiteral("Insert row"));
        control<QPushButton>("cmdW" + index)->setText(QStringLiteral("Remove row"));
        control<QPushButton>("cmdK" + index)->setText(QStringLiteral("Copy"));
        control<QPushButton>("cmdE" + index)->setText(QStringLiteral("Paste"));
    }
}

void mdiEINGABE::setUpGrids(platform::Clipboard* clipboard) {
    inputcore::GridServices services{m_context.dialogs, vb::decimalSignOf(m_context.DEZIMALPUNKT)};
    services.clipboard = clipboard;
    for (std::size_t i = 0; i < msgFLX.size(); ++i) {
        m_flx.push_back(std::make_unique<inputcore::clsFLX>(services));
    }
    // Only the first grid object is bound and set up.
    m_headers.push_back(std::make_unique<HeaderPictureBox>(*m_picFLX[0]));
    m_editors.push_back(std::make_unique<LineEditCellEditor>(*m_txtFLX[0]));
    // The header picture reports its own failures; the load goes on without headings.
    (void)inputcore::setUpSubstructureGrid(*m_flx[0], msgFLX[0], m_editors[0].get(), m_headers[0].get());
    // A pasted cell meets the rules of its column that a typed one meets as the focus leaves the editor.
    m_flx[0]->cellCheck([this](std::int32_t row, std::int32_t column, const std::string& text) {
        return cellRefused(text, row, column);
    });
}

void mdiEINGABE::connectHandlers() {
    connect(SSTab, &QTabWidget::currentChanged, this, [this](int index) { tabChanged(index); });
    connect(chkDP, &QCheckBox::stateChanged, this, [this] { chkDP_Click(); });
    // A pick by the user and a choice made by code alike.
    connect(cboBID, &QComboBox::currentIndexChanged, this, [this] { cboBID_Click(); });
    for (int i = 0; i < 3; ++i) {
        // Code and user alike: a button that becomes selected runs its group's handler.
        connect(optBVERF[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) {
                optBVERF_Click(i);
            }
        });
        connect(optPTYP[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) {
                optPTYP_Click(i);
            }
        });
        connect(optVAR[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) {
                optVAR_Click(i);
            }
        });
    }
}

inputcore::InputViewState mdiEINGABE::viewState() const {
    inputcore::InputViewState state;
    state.tab = SSTab->currentIndex();
    for (int i = 0; i < 3; ++i) {
        if (optBVERF[i]->isChecked()) {
            state.BVERF = i;
        }
        if (optVAR[i]->isChecked()) {
            state.VAR = i;
        }
        if (optPTYP[i]->isChecked()) {
            state.PTYP = i;
        }
    }
    state.DP = chkDP->Value();
    state.txtC = control<QLineEdit>("txtC")->text().toStdString();
    state.txtPH = control<QLineEdit>("txtPH")->text().toStdString();
    state.txtAD = control<QLineEdit>("txtAD")->text().toStdString();
    state.txtNFZ = control<QLineEdit>("txtNFZ")->text().toStdString();
    state.txtBE = control<QLineEdit>("txtBE")->text().toStdString();
    state.txtDE1R = control<QLineEdit>("txtDE1R")->text().toStdString();
    state.txtDE2R = control<QLineEdit>("txtDE2R")->text().toStdString();
    const FlexGridWidget& grid = *msgFLX[0];
    for (int row = 1; row < grid.Rows(); ++row) {
        std::vector<std::string> cells;
        for (int column = 0; column < grid.Cols(); ++column) {
            cells.push_back(grid.TextMatrix(row, column));
        }
        state.rows.push_back(std::move(cells));
    }
    return state;
}

void mdiEINGABE::SSTab_Click() {
    defaultsThenFormat();
}

void mdiEINGABE::chkDP_Click() {
    defaultsThenFormat();
}

void mdiEINGABE::optBVERF_Click(int /*index*/) {
    defaultsThenFormat();
}

void mdiEINGABE::optPTYP_Click(int index) {
    apply(
        [this, index] {
            return inputcore::ALProposal(index, control<QLineEdit>("txtAL")->text().toStdString(),
                                         vb::decimalSignOf(m_context.DEZIMALPUNKT));
        },
        "Aktualisieren");
    defaultsThenFormat();
    apply(
        [this] {
            const char sign = vb::decimalSignOf(m_context.DEZIMALPUNKT);
            const inputcore::InputViewState state = viewState();
            auto changes = inputcore::DE2RDefault(state, m_proposedDE2R, sign);
            if (!changes.empty() || state.txtDE2R == inputcore::DE2RProposal(state, sign)) {
                m_proposedDE2R = inputcore::DE2RProposal(state, sign);
            }
            return changes;
        },
        "Aktualisieren");
    proposeAD();
    renewReferences();
}

void mdiEINGABE::proposeAD() {
    apply(
        [this] {
            const char sign = vb::decimalSignOf(m_context.DEZIMALPUNKT);
            const inputcore::InputViewState state = viewState();
            auto changes = inputcore::ADDefault(state, m_proposedAD, sign);
            const auto proposal = inputcore::ADProposal(state, sign);
            if (proposal && (!changes.empty() || state.txtAD == *proposal)) {
                m_proposedAD = *proposal;
            }
            return changes;
        },
        "Aktualisieren");
}

void mdiEINGABE::takeLoadedAD() {
    m_proposedAD = inputcore::ADProposal(viewState(), vb::decimalSignOf(m_context.DEZIMALPUNKT)).value_or("");
}

void mdiEINGABE::setUpDefaults() {
    if (!optBVERF[0]->isChecked() && !optBVERF[1]->isChecked() && !optBVERF[2]->isChecked()) {
        optBVERF[0]->setChecked(true);
    }
    VORBELEGEN(0);
    VORBELEGEN(1);
}

void mdiEINGABE::defaultsThenFormat() {
    VORBELEGEN(SSTab->currentIndex());
    FORMATIEREN(SSTab->currentIndex());
}

void mdiEINGABE::VORBELEGEN(int tab) {
    apply(
        [this, tab] {
            inputcore::InputViewState state = viewState();
            state.tab = tab;
            return inputcore::VORBELEGEN(state, vb::decimalSignOf(m_context.DEZIMALPUNKT));
        },
        "Aktualisieren");
}

void mdiEINGABE::FORMATIEREN(int tab) {
    apply(
        [this, tab] {
            inputcore::InputViewState state = viewState();
            state.tab = tab;
            return inputcore::FORMATIEREN(state);
        },
        "Formatieren");
}

void mdiEINGABE::apply(const std::function<std::vector<inputcore::ControlChange>()>& changes,
                       const std::string& title) {
    // True when the user chose OK (go on).
    const auto fail = [&](const vb::Error& error) {
        return m_context.dialogs != nullptr && platform::errorBox(*m_context.dialogs, error, title);
    };
    std::vector<inputcore::ControlChange> list;
    try {
        list = changes();
    } catch (const std::exception& e) {
        fail(vb::Error{vb::kInvalidCall, e.what()});
        return;
    }
    for (const auto& change : list) {
        try {
            applyOne(change);
        } catch (const ControlFault& fault) {
            if (!fail(fault.error)) {
                return;
            }
        } catch (const std::exception& e) {
            if (!fail(vb::Error{vb::kInvalidCall, e.what()})) {
                return;
            }
        }
    }
}

void mdiEINGABE::applyOne(const inputcore::ControlChange& change) {
    const auto widget = [this](const std::string& name) {
        QWidget* found = control(name);
        if (found == nullptr) {
            throw ControlFault{vb::runtimeError(vb::kObjectNotSet)};
        }
        return found;
    };
    const auto textBox = [&widget](const std::string& name) {
        auto* box = qobject_cast<QLineEdit*>(widget(name));
        if (box == nullptr) {
            throw ControlFault{vb::runtimeError(vb::kTypeMismatch)};
        }
        return box;
    };
    switch (change.kind) {
    case inputcore::ControlChange::Kind::Text:
        textBox(change.control)->setText(QString::fromStdString(change.text));
        break;
    case inputcore::ControlChange::Kind::Cell:
        msgFLX[0]->TextMatrix(change.row, change.column, change.text);
        break;
    case inputcore::ControlChange::Kind::Visible:
        widget(change.control)->setVisible(change.on);
        break;
    case inputcore::ControlChange::Kind::Locked: {
        QLineEdit* box = textBox(change.control);
        box->setReadOnly(change.on);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, gridColor(change.on ? inputcore::FlexGrid::kButtonFace
                                                             : inputcore::FlexGrid::kWindowBackground));
        box->setPalette(palette);
        break;
    }
    case inputcore::ControlChange::Kind::Rows:
        msgFLX[0]->Rows(change.row);
        break;
    case inputcore::ControlChange::Kind::Append:
        m_flx[0]->EBOH(change.on);
        break;
    }
}

void mdiEINGABE::unload() {
    m_unloading = true;
    setAttribute(Qt::WA_DeleteOnClose);
    QWidget* frame = parentWidget();
    if (frame != nullptr && frame->inherits("QMdiSubWindow")) {
        frame->setAttribute(Qt::WA_DeleteOnClose);
        frame->close();
    } else {
        close();
    }
}

void mdiEINGABE::closeEvent(QCloseEvent* event) {
    if (m_unloading || (m_closeAllowed && m_closeAllowed())) {
        m_unloading = true;
        event->accept();
    } else {
        event->ignore();
    }
}

} // namespace input

// Store and load of the data set: the record format of E1 to E5 as the input window writes and reads it.
#include "data/clsDATEN.h"
#include "input/FlexGridWidget.h"
#include "input/VbCheckBox.h"
#include "input/mdiEINGABE.h"
#include "inputcore/GuardedSteps.h"
#include "inputcore/VORBELEGEN.h"
#include "qtplatform/QtCheckControl.h"
#include "qtplatform/QtComboControl.h"
#include "qtplatform/QtTextControl.h"
#include "vb/DecimalSign.h"
#include "vb/VbError.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace input {

namespace {

enum Table : std::size_t { kE1, kE2, kE3, kE4, kE5 };

// The number boxes of E2 and E3 that every method stores, in the order of their writes.
const char* const kGeometry[] = {"AL", "BE", "A1R", "B1R", "DE1R", "AD", "DE2R", "HB"};
const char* const kSoil[] = {"GAZ", "GAX", "C", "PH"};
// The step and count columns of each varied angle (VAR 0, 1, 2).
const char* const kStep[] = {"DEAL", "DEBE", "DEDE"};
const char* const kCount[] = {"NAL", "NBE", "NDE"};
const char* const kGridColumns[] = {"KZ", "ANI", "DEL", "I9", "I7"};

// The index of the first selected button of a group, or -1.
int selected(const std::array<QRadioButton*, 3>& group) {
    for (int i = 0; i < 3; ++i) {
        if (group[static_cast<std::size_t>(i)]->isChecked()) {
            return i;
        }
    }
    return -1;
}

// Selects button `index` as a click would; a code naming no button is a run-time failure.
void select(const std::array<QRadioButton*, 3>& group, int index) {
    if (index < 0 || index > 2) {
        throw vb::runtimeError(vb::kSubscriptOutOfRange);
    }
    group[static_cast<std::size_t>(index)]->setChecked(true);
}

} // namespace

QLineEdit& mdiEINGABE::textBox(const std::string& name) const {
    auto* box = control<QLineEdit>(name);
    if (box == nullptr) {
        throw vb::runtimeError(vb::kObjectNotSet);
    }
    return *box;
}

bool mdiEINGABE::OK(std::int32_t AKTID) {
    // A δ1 left empty takes its value from β, as the defaults give it; an adhesion the window proposed
    // follows the c, δ2 and φ stored with it.
    apply([this] { return inputcore::DE1RDefault(viewState(), vb::decimalSignOf(m_context.DEZIMALPUNKT)); },
          "OK");
    proposeAD();
    // All or nothing: a failure ends the store whichever button closes its box, and the caller undoes it.
    inputcore::GuardedSteps steps(m_context.dialogs, "OK", inputcore::GuardedSteps::OnOk::Leave);
    const auto bind = [this, AKTID](Table t) {
        return [this, AKTID, t] {
            table(t).ESPIDW(AKTID);
            return true;
        };
    };
    const auto text = [this](Table t, std::string column, std::string box = {}) {
        return [this, t, column, box = box.empty() ? "txt" + column : box] {
            const qtplatform::QtTextControl control(textBox(box));
            return table(t).DFTT(column, control);
        };
    };
    // Writes the code of the selected button (its index plus `offset`); nothing when none is selected.
    const auto code = [this](std::string column, const std::array<QRadioButton*, 3>& group, int offset) {
        return [this, column, &group, offset] {
            const int index = selected(group);
            return index < 0 || table(kE2).DVTI(column, static_cast<std::int16_t>(index + offset));
        };
    };
    const auto coefficients = [this] { return optBVERF[1]->isChecked() || optBVERF[2]->isChecked(); };

    steps({bind(kE1), text(kE1, "KEN"), text(kE1, "KOM"), [this] { return table(kE1).DVTB("AKT", true); },
           bind(kE2), code("PTYP", optPTYP, 1)});
    for (const char* column : kGeometry) {
        steps({text(kE2, column)});
    }
    steps({code("BVERF", optBVERF, 0), code("VAR", optVAR, 0)});
    const int var = selected(optVAR);
    if (coefficients() && var >= 0) {
        steps({text(kE2, kStep[var]), text(kE2, kCount[var])});
    }
    steps({bind(kE3)});
    for (const char* column : kSoil) {
        steps({text(kE3, column)});
    }
    if (coefficients()) {
        steps({text(kE3, "DEPH"), text(kE3, "NPH")});
    }
    steps({bind(kE4), text(kE4, "NN1"), text(kE4, "NN2"), text(kE4, "NFZ"),
           [this] {
               const qtplatform::QtCheckControl control(*chkDP);
               return table(kE4).DFTC("DP", control);
           },
           text(kE4, "WUE"), text(kE4, "ZUCH"),
           [this, AKTID] {
               const int index = cboBID->currentIndex();
               return table(kE4).DVTL("BID",
                                      index < 0 ? AKTID : m_BIDLISTE.at(static_cast<std::size_t>(index)));
           },
           bind(kE5)});
    for (int column = 0; column < 5; ++column) {
        steps({[this, column] {
            return table(kE5).DFTF(kGridColumns[column], *msgFLX[0], std::to_string(column));
        }});
    }
    return !steps.left();
}

void mdiEINGABE::OEFFNEN(std::int32_t AKTID) {
    inputcore::GuardedSteps steps(m_context.dialogs, "Datei/Öffnen");
    const auto text = [this](Table t, std::string column) {
        return [this, t, column] {
            qtplatform::QtTextControl control(textBox("txt" + column));
            return inputcore::GuardedSteps::passOn(table(t).DTFT(column, control));
        };
    };
    // Reads a code and selects its button (Null reads as 0).
    const auto code = [this](Table t, std::string column, const std::array<QRadioButton*, 3>& group,
                             int offset) {
        return [this, t, column, &group, offset] {
            std::int16_t value = 0;
            if (!inputcore::GuardedSteps::passOn(table(t).DTVI(column, value))) {
                return false;
            }
            select(group, value - offset);
            return true;
        };
    };
    const auto coefficients = [this] { return optBVERF[1]->isChecked() || optBVERF[2]->isChecked(); };

    if (!steps({text(kE1, "KEN")})) {
        return;
    }
    // A comment that cannot be read does not end the load.
    steps({[&text] {
        (void)text(kE1, "KOM")();
        return true;
    }});
    steps({code(kE2, "PTYP", optPTYP, 1)});
    for (const char* column : kGeometry) {
        steps({text(kE2, column)});
    }
    steps({code(kE2, "BVERF", optBVERF, 0), code(kE2, "VAR", optVAR, 0)});
    if (steps.left()) {
        return;
    }
    const int var = selected(optVAR);
    if (coefficients() && var >= 0) {
        steps({text(kE2, kStep[var]), text(kE2, kCount[var])});
    }
    for (const char* column : kSoil) {
        steps({text(kE3, column)});
    }
    if (!steps.left() && coefficients()) {
        steps({text(kE3, "DEPH"), text(kE3, "NPH")});
    }
    std::int32_t BID = 0;
    steps({text(kE4, "NN1"), text(kE4, "NN2"), text(kE4, "NFZ"),
           [this] {
               qtplatform::QtCheckControl control(*chkDP);
               return inputcore::GuardedSteps::passOn(table(kE4).DTFC("DP", control));
           },
           text(kE4, "WUE"), text(kE4, "ZUCH"),
           [this, &BID] { return inputcore::GuardedSteps::passOn(table(kE4).DTVL("BID", BID)); },
           [this, &BID, AKTID] {
               if (optBVERF[2]->isChecked() && BID != AKTID) {
                   for (std::size_t i = 0; i < m_BIDLISTE.size(); ++i) {
                       if (m_BIDLISTE[i] == BID) {
                           cboBID->setCurrentIndex(static_cast<int>(i));
                           break;
                       }
                   }
               }
               return true;
           },
           [this] {
               resetGrid();
               return true;
           }});
    for (int column = 0; column < 5; ++column) {
        steps({[this, column] {
            return table(kE5).DTFF(kGridColumns[column], *msgFLX[0], std::to_string(column));
        }});
    }
    // The stored adhesion stays; it follows c, δ2 and φ only where it is the window's proposal for them.
    takeLoadedAD();
}

void mdiEINGABE::resetGrid() {
    FlexGridWidget& grid = *msgFLX[0];
    grid.Rows(grid.FixedRows() + 1);
    for (int column = grid.FixedCols(); column < grid.Cols(); ++column) {
        grid.TextMatrix(grid.FixedRows(), column, std::string());
    }
    grid.Enabled(true);
    grid.BackColor(data::GridControl::kWindowBackground);
}

} // namespace input

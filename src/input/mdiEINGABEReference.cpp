// The reference data set: the search that lists the possible references and the fitting of the
// friction-angle series to the chosen one.
#include "data/clsDATEN.h"
#include "input/mdiEINGABE.h"
#include "inputcore/GuardedSteps.h"
#include "inputcore/ReferenceFitting.h"
#include "platform/Dialogs.h"
#include "qtplatform/QtComboControl.h"
#include "vb/DecimalSign.h"
#include "vb/VbConvert.h"
#include "vb/VbMath.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include <algorithm>
#include <set>

namespace input {

// Acts only for the coefficient methods, since optBVERF[0] returns at once. The list is searched
// on demand: a click with entries already in cboBID keeps them, while a search that found nothing
// leaves it empty, so the next click searches again.
void mdiEINGABE::optVAR_Click(int /*index*/) {
    if (optBVERF[0]->isChecked()) {
        return;
    }
    inputcore::GuardedSteps steps(m_context.dialogs, "Variable");
    // The search comes before FORMATIEREN because an unsuccessful one sets optBVERF[1], and the
    // tab has to be formatted for the method that is then chosen.
    steps({[this] {
               if (cboBID->count() == 0) {
                   searchReferences();
               }
               return true;
           },
           [this] {
               FORMATIEREN(SSTab->currentIndex());
               return true;
           }});
}

// Brings an already filled list up to date. An empty one stays empty here, because optVAR_Click
// searches when the list is first needed.
void mdiEINGABE::renewReferences() {
    if (cboBID->count() == 0) {
        return;
    }
    clearReferenceList();
    // Cleared together with the combo box, since a position in the box is used as an index into
    // m_BIDLISTE. If no new search follows, both stay empty.
    m_BIDLISTE.clear();
    const bool coefficients = optBVERF[1]->isChecked() || optBVERF[2]->isChecked();
    const bool varied = optVAR[0]->isChecked() || optVAR[1]->isChecked() || optVAR[2]->isChecked();
    if (coefficients && varied) {
        inputcore::GuardedSteps steps(m_context.dialogs, "Variable");
        steps({[this] {
            searchReferences();
            return true;
        }});
    }
}

// The blocker keeps listeners of the combo box from taking the emptying for a choice of an entry.
void mdiEINGABE::clearReferenceList() {
    const QSignalBlocker blocker(cboBID);
    cboBID->clear();
    cboBID->setCurrentIndex(-1);
}

// Collects the IDs that meet the criteria, keeps those with a row in table(0) and fills cboBID
// with their KEN texts. It traps no failures itself: passOn throws, so it has to run inside
// GuardedSteps, as both callers do.
void mdiEINGABE::searchReferences() {
    std::int16_t PTYP = 0;
    double alpha = 0;
    if (optPTYP[0]->isChecked()) {
        PTYP = 1;
    } else if (optPTYP[1]->isChecked()) {
        PTYP = 2;
    } else if (optPTYP[2]->isChecked()) {
        PTYP = 3;
        // Only the third type is searched with alpha -90; the other two use 0. Beta is 90 for all
        // three.
        alpha = -90;
    }
    std::vector<std::int32_t> found;
    std::vector<std::int32_t> references;
    if (table(1).IDKRIT(found, {"BVERF", std::int16_t{1}, "PTYP", PTYP, "AL", alpha, "BE", 90.0})) {
        // Only data sets with a name row can be listed; the list and BIDLISTE must stay in step. Every
        // row found ties in the criteria, so they come in ID order.
        std::vector<std::int32_t> named;
        (void)inputcore::GuardedSteps::passOn(table(0).LID(named));
        // A set makes the membership test for each found ID cheap. With found 7, 3, 5 and named 3,
        // 7, the references become 3, 7 after sorting.
        const std::set<std::int32_t> withName(named.begin(), named.end());
        std::copy_if(found.begin(), found.end(), std::back_inserter(references),
                     [&withName](std::int32_t id) { return withName.count(id) > 0; });
        std::sort(references.begin(), references.end());
    }
    if (!references.empty()) {
        // The box is filled in the order of m_BIDLISTE, so entry i of the box belongs to
        // m_BIDLISTE[i]. cboBID_Click relies on this to get from the chosen entry to its ID.
        m_BIDLISTE = references;
        clearReferenceList();
        // Qt makes the first item added to an empty combo box current, which without the blocker
        // would be signalled as a choice.
        const QSignalBlocker blocker(cboBID);
        qtplatform::QtComboControl list(*cboBID);
        for (std::int32_t id : m_BIDLISTE) {
            table(0).ESPIDW(id);
            (void)inputcore::GuardedSteps::passOn(table(0).DTFMS("KEN", list));
        }
        // A filled list shows no chosen entry until one is picked.
        cboBID->setCurrentIndex(-1);
        return;
    }
    if (m_context.dialogs != nullptr) {
        m_context.dialogs->messageBox(
            "Es gibt keine Bezugsdatensätze für die Berechnung von Einflußbeiwerten!\n"
            "Es ist zumindest ein Datensatz mit Beiwerten für den Grundfall erforderlich.",
            platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, "Berechnungsverfahren");
    }
    // Reached only when no reference was found, with or without a message box; the method is then
    // set to optBVERF[1], whichever was chosen before.
    optBVERF[1]->setChecked(true);
}

// Reads PH, DEPH and NPH of the chosen reference and of the text boxes, lets fitToReference
// reconcile them and writes the result back to the boxes. The steps share the locals declared here
// by reference, which is sound because steps runs them before the method returns.
void mdiEINGABE::cboBID_Click() {
    // The index is -1 while nothing is chosen; ruling that out here also keeps the cast to size_t
    // below from producing a huge index.
    if (SSTab->currentIndex() != 3 || cboBID->currentIndex() < 0) {
        return;
    }
    const char sign = vb::decimalSignOf(m_context.DEZIMALPUNKT);
    inputcore::FrictionSeries reference;
    // An empty optional means that the box holds no number, which fitToReference can tell apart
    // from an entered 0.
    std::optional<float> PH;
    std::optional<float> DEPH;
    std::optional<std::int16_t> NPH;
    inputcore::ReferenceFit fit;
    // Reads a box as a single-precision number when it holds one.
    const auto number = [this, sign](const std::string& box) -> std::optional<float> {
        const std::string text = textBox(box).text().toStdString();
        if (!vb::IsNumeric(text, sign)) {
            return std::nullopt;
        }
        const auto value = vb::CSng(text, sign);
        if (!value) {
            // A text can look numeric and still fail to convert. Throwing hands the failure to the
            // guard, which shows its error box.
            throw value.error();
        }
        return *value;
    };
    inputcore::GuardedSteps steps(m_context.dialogs, "Bezugsdatensatz");
    steps({[this] {
               // Selects the reference's row first, because the three reads that follow take their
               // values from table(2). The at() call throws on an index outside m_BIDLISTE, and
               // the guard catches that too.
               table(2).ESPIDW(m_BIDLISTE.at(static_cast<std::size_t>(cboBID->currentIndex())));
               return true;
           },
           [this, &reference] {
               // A read that failed has shown its message; the reference's value stays 0.
               (void)inputcore::GuardedSteps::passOn(table(2).DTVS("PH", reference.PH));
               return true;
           },
           [this, &reference] {
               // A read that failed has shown its message; the reference's value stays 0.
               (void)inputcore::GuardedSteps::passOn(table(2).DTVS("DEPH", reference.DEPH));
               return true;
           },
           [this, &reference] {
               // A read that failed has shown its message; the reference's value stays 0.
               (void)inputcore::GuardedSteps::passOn(table(2).DTVI("NPH", reference.NPH));
               return true;
           },
           [&] {
               // Each box has a step of its own, so a failure closed with OK leaves just that
               // optional empty and the remaining boxes are still read.
               PH = number("txtPH");
               return true;
           },
           [&] {
               DEPH = number("txtDEPH");
               return true;
           },
           [&] {
               if (const auto count = number("txtNPH")) {
                   // The count is read as a single and then converted to an integer; a number too
                   // large for that, such as 40000 for 16 bits, ends in the error box.
                   const auto whole = vb::CInt(*count);
                   if (!whole) {
                       throw whole.error();
                   }
                   NPH = *whole;
               }
               return true;
           },
           [&] {
               // The messages appear before the boxes change, so the user still sees the old
               // entries while reading them.
               fit = inputcore::fitToReference(reference, PH, DEPH, NPH);
               for (const std::string& message : fit.messages) {
                   if (m_context.dialogs != nullptr) {
                       m_context.dialogs->messageBox(message, platform::MsgButtons::Ok,
                                                     platform::MsgIcon::Exclamation, "Plausibilität");
                   }
               }
               // All three boxes are rewritten from the fitted series, including those that were
               // blank. PH and DEPH need the user's decimal sign so that number() can read them
               // again; NPH is whole and needs none.
               textBox("txtPH").setText(QString::fromStdString(vb::CStr(fit.series.PH, sign)));
               textBox("txtDEPH").setText(QString::fromStdString(vb::CStr(fit.series.DEPH, sign)));
               textBox("txtNPH").setText(QString::fromStdString(vb::CStr(fit.series.NPH)));
               return true;
           }});
}

} // namespace input

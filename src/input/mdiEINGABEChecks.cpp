#include "data/DataContext.h"
#include "input/FlexGridWidget.h"
#include "input/KeyboardFocus.h"
#include "input/LineEditCellEditor.h"
#include "input/mdiEINGABE.h"
#include "inputcore/InputChecks.h"
#include "inputcore/clsFLX.h"
#include "vb/DecimalSign.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>

namespace input {

namespace {

// The window's text boxes and its first grid as the checks see them.
class WindowFields : public inputcore::CheckedWindow {
public:
    explicit WindowFields(mdiEINGABE& window) : m_window(window) {}

    std::string text(const std::string& control) const override {
        const auto* box = m_window.control<QLineEdit>(control);
        return box != nullptr ? box->text().toStdString() : std::string{};
    }
    void setText(const std::string& control, const std::string& text) override {
        if (auto* box = m_window.control<QLineEdit>(control)) {
            box->setText(QString::fromStdString(text));
        }
    }
    int gridRows() const override { return m_window.msgFLX[0]->Rows(); }
    std::string cell(int row, int column) const override {
        return m_window.msgFLX[0]->TextMatrix(row, column);
    }

private:
    mdiEINGABE& m_window;
};

} // namespace

inputcore::CheckServices mdiEINGABE::checkServices() const {
    inputcore::CheckServices services;
    services.dialogs = m_context.dialogs;
    services.SPRACHE = m_SPRACHE;
    services.decimalSign = vb::decimalSignOf(m_context.DEZIMALPUNKT);
    return services;
}

bool mdiEINGABE::Validate(const std::string& control) {
    WindowFields fields(*this);
    return inputcore::validateField(control, fields, checkServices());
}

bool mdiEINGABE::txtFLX_Validate(int Index) {
    if (Index != 0 || m_txtFLX.empty()) {
        return false;
    }
    const inputcore::clsFLX& grid = *m_flx[0];
    return cellRefused(m_txtFLX[0]->text().toStdString(), grid.EZNR(), grid.ESNR());
}

bool mdiEINGABE::cellRefused(const std::string& text, int row, int column) {
    WindowFields fields(*this);
    return inputcore::validateCell(text, row, column, fields, checkServices());
}

void mdiEINGABE::focusLeaving(QWidget& field) {
    if (m_validating) {
        return;
    }
    if (SSTab->currentIndex() != m_shownTab) {
        // The tab that holds the field is being left (its header clicked, Page Up or Down): checked here, a
        // refusal could only put the focus back into a field about to be hidden. The check runs once the
        // change is through. The focus may pass other fields on its way to the new tab: not left by the
        // user, they are not checked.
        if (m_leftByTabChange == nullptr && SSTab->widget(m_shownTab)->isAncestorOf(&field)) {
            m_leftByTabChange = &field;
        }
        return;
    }
    (void)checkLeaving(field);
}

bool mdiEINGABE::checkLeaving(QWidget& field) {
    m_validating = true;
    const bool editor = !m_txtFLX.empty() && &field == m_txtFLX[0];
    // A hidden cell editor holds no edit: the commit has emptied it.
    const bool cancel =
        editor ? m_editors[0]->Visible() && txtFLX_Validate(0) : Validate(field.objectName().toStdString());
    m_validating = false;
    if (cancel) {
        // The message may have waited while the focus moved: the field's tab and focus come back.
        keepFocusIn(&field);
    } else if (m_keptIn == &field) {
        m_keptIn = nullptr;
    }
    if (!cancel &&
        (field.objectName() == QStringLiteral("txtDE2R") || field.objectName() == QStringLiteral("txtPH"))) {
        proposeAD();
    }
    return cancel;
}

void mdiEINGABE::tabChanged(int index) {
    if (m_showingTabQuietly) {
        return;
    }
    const int left = m_shownTab;
    const QPointer<QWidget> field = m_leftByTabChange;
    m_leftByTabChange = nullptr;
    if (field != nullptr && index != left && SSTab->widget(left)->isAncestorOf(field)) {
        // The field's own tab comes back first, so that its message stands over the field it is about.
        showTabQuietly(left);
        m_validating = true;
        field->setFocus(Qt::OtherFocusReason);
        m_validating = false;
        if (checkLeaving(*field)) {
            return;
        }
        showTabQuietly(index);
    }
    m_shownTab = index;
    SSTab_Click();
}

void mdiEINGABE::showTabQuietly(int index) {
    m_showingTabQuietly = true;
    m_validating = true;
    SSTab->setCurrentIndex(index);
    m_validating = false;
    m_showingTabQuietly = false;
}

bool mdiEINGABE::focusKept() const {
    return m_keptIn != nullptr && keyboardFocus(*this) == m_keptIn;
}

bool mdiEINGABE::PreStore() {
    // An open cell editor: its check as if the focus left it, then the commit with the grid's own check.
    for (std::size_t i = 0; i < m_editors.size() && i < m_flx.size(); ++i) {
        if (m_editors[i]->Visible()) {
            if (txtFLX_Validate(static_cast<int>(i))) {
                keepFocusIn(m_txtFLX[i]);
                return false;
            }
            m_flx[i]->EINFUEGEN(0);
            if (m_editors[i]->Visible()) {
                return false;
            }
        }
    }
    // The field that has the focus as if the focus left it (its derived fields written).
    QWidget* focused = focusWidget();
    if (focused != nullptr && focused->objectName() != QStringLiteral("txtKEN") &&
        inputcore::isCheckedField(focused->objectName().toStdString()) &&
        Validate(focused->objectName().toStdString())) {
        keepFocusIn(focused);
        return false;
    }
    // Then every field and grid cell the store writes, once more: values pasted, loaded or left in a field
    // that never had the focus are refused here.
    WindowFields fields(*this);
    const inputcore::CheckServices services = checkServices();
    const auto selected = std::find_if(optVAR.begin(), optVAR.end(), [](auto* b) { return b->isChecked(); });
    const int varied = selected == optVAR.end() ? -1 : static_cast<int>(selected - optVAR.begin());
    const bool coefficients = optBVERF[1]->isChecked() || optBVERF[2]->isChecked();
    for (const std::string& name : inputcore::storedCheckedFields(coefficients, varied)) {
        if (inputcore::validateField(name, fields, services, inputcore::CheckMoment::Storing)) {
            keepFocusIn(control(name));
            return false;
        }
    }
    FlexGridWidget& grid = *msgFLX[0];
    if (grid.Enabled()) {
        if (const auto cell = inputcore::refusedCell(fields, services)) {
            grid.Row(cell->row);
            grid.Col(cell->column);
            keepFocusIn(&grid);
            return false;
        }
    }
    return true;
}

void mdiEINGABE::keepFocusIn(QWidget* field) {
    if (field == nullptr) {
        return;
    }
    // The tab that holds the field is shown first; the focus moving there starts no check.
    m_validating = true;
    for (int tab = 0; tab < SSTab->count(); ++tab) {
        if (SSTab->widget(tab)->isAncestorOf(field)) {
            SSTab->setCurrentIndex(tab);
        }
    }
    field->setFocus(Qt::OtherFocusReason);
    if (auto* box = qobject_cast<QLineEdit*>(field)) {
        box->selectAll();
        // A click elsewhere runs nothing until the field is left again.
        m_keptIn = field;
    }
    m_validating = false;
}

QWidget* mdiEINGABE::fieldBeingEdited() const {
    QWidget* focus = keyboardFocus(*this);
    if (focus == nullptr || !isAncestorOf(focus)) {
        return nullptr;
    }
    if (!m_txtFLX.empty() && focus == m_txtFLX[0]) {
        return m_editors[0]->Visible() ? focus : nullptr;
    }
    return inputcore::isCheckedField(focus->objectName().toStdString()) ? focus : nullptr;
}

} // namespace input

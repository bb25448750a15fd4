/*
 * Moves whole columns between a table and a grid, and fills a combo box list from a column.
 * Storing pairs grid rows with the selected table rows by position: rows are updated, added or
 * deleted until both sides have the same number, all within one transaction. Loading overwrites
 * grid cells from a start row on and switches the grid off when nothing was selected. That Enabled
 * state links the two directions, since storing takes a disabled grid as one without values.
 * Failures are shown in a message box before the methods return false.
 */
#include "data/clsDATEN.h"

#include "data/ComboControl.h"
#include "data/Database.h"
#include "data/GridControl.h"
#include "data/JetConvert.h"
#include "data/Transaction.h"
#include "data/clsDATENSelection.h"
#include "platform/ErrorBox.h"

namespace data {

using namespace detail;

namespace {

// Removes spaces at both ends only; tabs and inner spaces stay. For "  a b " the first other
// character is at 2 and the last at 4, so substr takes 4 - 2 + 1 = 3 characters, "a b". A text of
// spaces alone must leave early, because substr would throw for npos.
std::string trimBlanks(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) {
        return {};
    }
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// The grid column given as decimal digits; a column outside the grid is refused, as the grid refused it.
vb::Expected<std::int32_t> gridColumn(const std::string& SPNR, const GridControl& grid,
                                      const std::string& decimalSign) {
    auto column = JetConvert::toLong(Variant(SPNR), decimalSign);
    // The range is tested only if the conversion succeeded; otherwise the conversion's own error
    // is returned. With five columns, 0 to 4 pass, and fixed columns are not excluded.
    if (column && (*column < 0 || *column >= grid.Cols())) {
        return vb::runtimeError(vb::kSubscriptOutOfRange);
    }
    return column;
}

} // namespace

std::string clsDATEN::gridLoadText(const std::string& SPV, const std::string& SPNR,
                                   const GridControl& msgFLX) const {
    return "Werte der Spalte " + SPV + " der Tabelle " + m_ETABELLE + " können nicht in die Spalte " + SPNR +
           "\nder FlexGrid-Tabelle " + std::to_string(msgFLX.Index()) + " eingelesen werden!\n";
}

std::string clsDATEN::gridStoreText(const std::string& SPV, const std::string& SPNR,
                                    const GridControl& msgFLX) const {
    return "Werte der Spalte " + SPNR + " der FlexGrid-Tabelle " + std::to_string(msgFLX.Index()) +
           " können nicht in die Spalte " + SPV + "\nder Tabelle " + m_ETABELLE + " gespeichert werden!\n";
}

// dataRow counts from 1 and leaves out the fixed rows. In a grid with two fixed rows, the first
// data row is reported as 1 although its grid row is 2.
std::string clsDATEN::gridCellText(const std::string& SPV, const std::string& SPNR, const GridControl& msgFLX,
                                   const std::string& cell, std::size_t dataRow) const {
    return "Der Wert „" + cell + "“ in Zeile " + std::to_string(dataRow) + " der Spalte " + SPNR +
           " der FlexGrid-Tabelle " + std::to_string(msgFLX.Index()) + "\nkann nicht in die Spalte " + SPV +
           " der Tabelle " + m_ETABELLE + " gespeichert werden!\n";
}

bool clsDATEN::DFTF(const std::string& SPV, const GridControl& msgFLX, const std::string& SPNR,
                    const Keys& keys) {
    const std::string text = gridStoreText(SPV, SPNR, msgFLX);
    auto showBox = [&](const vb::Error& e) {
        return platform::errorBox(*m_run.dialogs, e, DataErrors::kTitle, text);
    };
    // The values first: a grid that cannot be read stores nothing (going on would wipe the stored rows).
    std::vector<Variant> values;
    // A disabled grid skips this block and leaves values empty, so the loops further down write
    // nothing and delete every selected row. An enabled grid without data rows is an error
    // instead, which keeps it from emptying the table.
    if (msgFLX.Enabled()) {
        auto column = gridColumn(SPNR, msgFLX, m_run.DEZIMALPUNKT);
        if (!column) {
            showBox(column.error());
            return false;
        }
        if (msgFLX.Rows() - msgFLX.FixedRows() <= 0) {
            showBox(vb::runtimeError(vb::kSubscriptOutOfRange));
            return false;
        }
        for (std::int32_t r = msgFLX.FixedRows(); r < msgFLX.Rows(); ++r) {
            // Entry k belongs to grid row FixedRows() + k. Blank cells are added too, since a gap
            // would shift all later values onto the wrong table row.
            values.emplace_back(trimBlanks(msgFLX.TextMatrix(r, *column)));
        }
    }
    auto sel = selection(SPV, keys, true);
    if (!sel) {
        showBox(sel.error());
        return false;
    }
    const Selection& s = *sel;
    Database& db = *s.db;
    // The rowids are collected before the first write, so later statements address fixed rows even
    // if an update changes what the selection would find. Their order decides which grid row goes
    // to which table row.
    auto rowidRows = db.query("SELECT rowid" + s.from(), s.params);
    if (!rowidRows) {
        showBox(rowidRows.error());
        return false;
    }
    const auto type = jetColumnType(s.table, SPV);
    // Every cell is converted before anything is written: a value that cannot be stored ends the write
    // with nothing changed, whichever button its message is closed with (a column stored in part would
    // leave the grid's rows out of line).
    std::vector<Value> stored(values.size());
    for (std::size_t k = 0; k < values.size(); ++k) {
        // A blank cell is not converted; its slot keeps the default Value and is still written, so
        // the positions stay aligned.
        if (values[k].text().empty()) {
            continue;
        }
        auto converted = JetConvert::toStored(values[k], type, m_run.DEZIMALPUNKT);
        if (!converted) {
            platform::errorBox(*m_run.dialogs, converted.error(), DataErrors::kTitle,
                               gridCellText(SPV, SPNR, msgFLX, values[k].text(), k + 1));
            return false;
        }
        stored[k] = *converted;
    }
    // One transaction: a row that cannot be written undoes the rows written before it.
    Transaction tx(db);
    if (!tx.status()) {
        showBox(tx.status().error());
        return false;
    }
    // Five cells against three existing rows give updates for k = 0 to 2 and inserts for 3 and 4.
    // Two cells against three rows give two updates, and the row at index 2 is deleted below.
    const std::size_t existing = (*rowidRows).size();
    for (std::size_t k = 0; k < stored.size(); ++k) {
        vb::Status st;
        const Row row = s.written(SPV, stored[k]);
        if (k < existing) {
            std::vector<Value> params = rowValues(row);
            // The rowid is bound last, after the column values, so the statement from updateSql
            // has to take it as its final parameter.
            params.push_back((*rowidRows)[k][0]);
            st = db.execute(updateSql(s.table, row), params);
        } else {
            st = db.execute(insertSql(s.table, row), rowValues(row));
        }
        if (!st.ok()) {
            showBox(st.error());
            return false;
        }
        // The callback is optional and runs while the transaction is still open. The values were
        // copied out of the grid beforehand, so editing cells meanwhile does not alter what is
        // written.
        if (m_run.doEvents) {
            m_run.doEvents();
        }
    }
    for (std::size_t k = stored.size(); k < existing; ++k) {
        if (auto st =
                db.execute("DELETE FROM " + bracket(s.table) + " WHERE rowid = ?", {(*rowidRows)[k][0]});
            !st) {
            showBox(st.error());
            return false;
        }
    }
    // Nothing counts as stored until the commit succeeds; the earlier returns all leave the
    // transaction uncommitted.
    if (auto st = tx.commit(); !st) {
        showBox(st.error());
        return false;
    }
    return true;
}

bool clsDATEN::DFTFM(const std::string& SPV, const GridControl& msgFLX, const std::string& SPNR,
                     const Keys& keys) {
    return DFTF(SPV, msgFLX, SPNR, keys);
}

bool clsDATEN::DTFF(const std::string& SPV, GridControl& msgFLX, const std::string& SPNR, const Keys& keys,
                    std::int16_t ZNR) {
    const std::string text = gridLoadText(SPV, SPNR, msgFLX);
    auto showBox = [&](const vb::Error& e) {
        return platform::errorBox(*m_run.dialogs, e, DataErrors::kTitle, text);
    };
    // Without the selection or the column nothing can be loaded: the grid stays as it is.
    auto rs = readSelection(SPV, keys, true);
    if (!rs) {
        showBox(rs.error());
        return false;
    }
    // An empty selection is a success: the grid takes the colour of its fixed cells and is
    // disabled, which DFTF later reads as having no values. SPNR is not checked on this path.
    if ((*rs).empty()) {
        msgFLX.BackColor(msgFLX.BackColorFixed());
        msgFLX.Enabled(false);
        return true;
    }
    auto column = gridColumn(SPNR, msgFLX, m_run.DEZIMALPUNKT);
    if (!column) {
        showBox(column.error());
        return false;
    }
    // Reverses the disabled look that an earlier empty load may have left behind.
    msgFLX.BackColor(GridControl::kWindowBackground);
    msgFLX.Enabled(true);
    const std::int32_t count = static_cast<std::int32_t>((*rs).size());
    // A start row within or directly after the fixed rows means the first data row: with one fixed
    // row, ZNR 0 and 1 both give 1, while 4 stays 4.
    std::int32_t r = ZNR <= msgFLX.FixedRows() ? msgFLX.FixedRows() : ZNR;
    // With 5 rows and start row 1 there is room for 4 records; 6 records raise the count to 1 + 6
    // = 7.
    if (msgFLX.Rows() - r < count) {
        msgFLX.Rows(r + count); // grows only, never shrinks
    }
    for (const auto& row : (*rs).rows) {
        // Null leaves the cell's present text alone, but r still advances, so each record keeps
        // its own grid row.
        if (!row[0].isNull()) {
            auto cell = JetConvert::toText(row[0], m_run.DEZIMALPUNKT);
            // After a failed conversion the answer to the message decides: go on with the next
            // record, or stop with false. Cells filled before that remain filled.
            if (cell) {
                msgFLX.TextMatrix(r, *column, *cell);
            } else if (!showBox(cell.error())) {
                return false;
            }
        }
        if (m_run.doEvents) {
            m_run.doEvents();
        }
        ++r;
    }
    return true;
}

bool clsDATEN::DTFFM(const std::string& SPV, GridControl& msgFLX, const std::string& SPNR, const Keys& keys) {
    return DTFF(SPV, msgFLX, SPNR, keys, 0);
}

bool clsDATEN::DTFMM(const std::string& SPV, ComboControl& cboX, const Keys& keys) {
    auto rs = readSelection(SPV, keys, true);
    if (!rs) {
        // The reply is ignored because there is nothing to continue with; the combo box is left as
        // it was.
        m_run.dialogs->messageBox(
            "Werte der Spalte " + SPV + " der Tabelle " + m_ETABELLE + " eingelesen werden!",
            platform::MsgButtons::OkCancel, platform::MsgIcon::Exclamation, DataErrors::kTitle);
        return false;
    }
    for (const auto& row : (*rs).rows) {
        // Null rows add no entry, so list positions can differ from row positions: A, Null, B
        // gives two entries. Entries already in the list are not removed first.
        if (!row[0].isNull()) {
            cboX.AddItem(JetConvert::textOf(row[0], m_run.DEZIMALPUNKT));
        }
    }
    return true;
}

} // namespace data

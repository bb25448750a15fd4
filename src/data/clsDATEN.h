#pragma once

#include "data/DataContext.h"
#include "data/DataErrors.h"
#include "data/Keys.h"
#include "data/Outcome.h"
#include "data/RecordSet.h"
#include "data/Variant.h"
#include "vb/Expected.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace data {

class Database;
class CheckControl;
class ComboControl;
class GridControl;
class LabelControl;
class ListControl;
class OptionControl;
class TextControl;

// Column-wise access to one table of the project database (or of the presets database, or of a database
// opened by name), for one data set.
//
// An object carries a selection state: its table ETABELLE, the data-set column ESPID (default "ID") with its
// value ESPIDW (at construction the first data set marked current in E1, or 0), and up to three text criteria
// ESPK1..ESPK3 = ESPK1W..ESPK3W. Each call names the value column SPV and up to four key columns with values
// (Keys). The selection is the rows of ETABELLE whose ESPID is ESPIDW, that match every key given with a
// value and every criterion, ordered by the key columns in turn (a key without a value only orders) and then
// by the order in which the rows were stored. Row k of the selection is the k-th row of that order.
//
// Writes store one value per row: the first rows of the selection are updated in order, missing rows are
// appended with ESPIDW, the key values and the criteria, surplus rows are deleted; an empty text is stored as
// Null. Values are converted to the column's declared type (JetConvert); a value the column cannot take fails
// the write. Reads leave a Null or a missing row as 0, "" or False. Every value travels as a bound parameter;
// table and column names come from the program and must be plain names.
//
// The object follows the run's connection (DataContext::cnnX, or cnnX_V after EBOV(true)) at every call, or
// uses the database it opened through EMDB. Messages go through the run's Dialogs.
//
// The members live in one file per section: clsDATEN.cpp (connection, reading and writing engines),
// clsDATENSelection.cpp, clsDATENVariables.cpp, clsDATENControls.cpp, clsDATENGrid.cpp,
// clsDATENKeyRanges.cpp.
class clsDATEN {
public:
    explicit clsDATEN(DataContext& run);
    ~clsDATEN();
    clsDATEN(const clsDATEN&) = delete;
    clsDATEN& operator=(const clsDATEN&) = delete;

    // Selection state.
    void EBOV(bool EBOV);
    const std::string& EMDB() const { return m_EMDB; }
    // Opens the database `name`.mdb (in the database folder when BOINF, else in the project folder) as this
    // object's connection; BOMDB tells whether that succeeded (False on any failure, after the error box).
    void EMDB(const std::string& EMDB, bool* BOMDB = nullptr, bool BOINF = false);
    const std::string& ETABELLE() const { return m_ETABELLE; }
    void ETABELLE(const std::string& ETABELLE) { m_ETABELLE = ETABELLE; }
    const std::string& ESPID() const { return m_ESPID; }
    void ESPID(const std::string& ESPID) { m_ESPID = ESPID; }
    std::int32_t ESPIDW() const { return m_ESPIDW; }
    void ESPIDW(std::int32_t ESPIDW) { m_ESPIDW = ESPIDW; }
    const std::string& ESPK1() const { return m_ESPK[0]; }
    void ESPK1(const std::string& v) { m_ESPK[0] = v; }
    const std::string& ESPK1W() const { return m_ESPKW[0]; }
    void ESPK1W(const std::string& v) { m_ESPKW[0] = v; }
    const std::string& ESPK2() const { return m_ESPK[1]; }
    void ESPK2(const std::string& v) { m_ESPK[1] = v; }
    const std::string& ESPK2W() const { return m_ESPKW[1]; }
    void ESPK2W(const std::string& v) { m_ESPKW[1] = v; }
    const std::string& ESPK3() const { return m_ESPK[2]; }
    void ESPK3(const std::string& v) { m_ESPK[2] = v; }
    const std::string& ESPK3W() const { return m_ESPKW[2]; }
    void ESPK3W(const std::string& v) { m_ESPKW[2] = v; }

    // The selection for SPV as a record set: columns SPV, ESPID (when set), the key columns and the
    // criterion columns, in this order. Traps nothing: a failure is returned.
    vb::Expected<RecordSet> DT(const std::string& SPV, const Keys& keys = {});
    // The same for several value columns at once: one query where DT takes one per column. Columns
    // `columns` in their order, then ESPID, the key columns and the criterion columns. No column is a
    // run-time failure (Invalid procedure call).
    vb::Expected<RecordSet> readColumns(const std::vector<std::string>& columns, const Keys& keys = {});

    // Controls to the table: the control's property into the first row of the selection, which is left as
    // its only row (an empty text is stored as Null, blanks are kept). False after the write message.
    bool DFTC(const std::string& SPV, const CheckControl& chkX, const Keys& keys = {});
    bool DFTCV(const std::string& SPV, const CheckControl& chkX, const Keys& keys = {});
    bool DFTCC(const std::string& SPV, const CheckControl& chkX, const Keys& keys = {});
    bool DFTI(const std::string& SPV, const ListControl& lstX, const Keys& keys = {});
    bool DFTIS(const std::string& SPV, const ListControl& lstX, const Keys& keys = {});
    bool DFTIL(const std::string& SPV, const ListControl& lstX, const Keys& keys = {});
    bool DFTL(const std::string& SPV, const LabelControl& lblX, const Keys& keys = {});
    bool DFTLC(const std::string& SPV, const LabelControl& lblX, const Keys& keys = {});
    bool DFTLI(const std::string& SPV, const LabelControl& lblX, const Keys& keys = {});
    bool DFTM(const std::string& SPV, const ComboControl& cboX, const Keys& keys = {});
    bool DFTMT(const std::string& SPV, const ComboControl& cboX, const Keys& keys = {});
    bool DFTML(const std::string& SPV, const ComboControl& cboX, const Keys& keys = {});
    bool DFTMS(const std::string& SPV, const ComboControl& cboX, const Keys& keys = {});
    bool DFTO(const std::string& SPV, const OptionControl& optX, const Keys& keys = {});
    bool DFTOV(const std::string& SPV, const OptionControl& optX, const Keys& keys = {});
    bool DFTOC(const std::string& SPV, const OptionControl& optX, const Keys& keys = {});
    bool DFTT(const std::string& SPV, const TextControl& txtX, const Keys& keys = {});
    bool DFTTT(const std::string& SPV, const TextControl& txtX, const Keys& keys = {});

    // Table to controls: the first row's value into the control's property (no row or Null: empty text,
    // 0, False; an empty list is left alone). False after the read message, the control unchanged. A value
    // the property cannot take (no number, outside the list, not 0 to 2 for a check box) is passed on
    // untrapped.
    Outcome DTFC(const std::string& SPV, CheckControl& chkX, const Keys& keys = {});
    Outcome DTFCV(const std::string& SPV, CheckControl& chkX, const Keys& keys = {});
    Outcome DTFCC(const std::string& SPV, CheckControl& chkX, const Keys& keys = {});
    Outcome DTFI(const std::string& SPV, ListControl& lstX, const Keys& keys = {});
    Outcome DTFIS(const std::string& SPV, ListControl& lstX, const Keys& keys = {});
    Outcome DTFIL(const std::string& SPV, ListControl& lstX, const Keys& keys = {});
    Outcome DTFL(const std::string& SPV, LabelControl& lblX, const Keys& keys = {});
    Outcome DTFLC(const std::string& SPV, LabelControl& lblX, const Keys& keys = {});
    Outcome DTFM(const std::string& SPV, ComboControl& cboX, const Keys& keys = {});
    Outcome DTFML(const std::string& SPV, ComboControl& cboX, const Keys& keys = {});
    Outcome DTFMS(const std::string& SPV, ComboControl& cboX, const Keys& keys = {});
    Outcome DTFMT(const std::string& SPV, ComboControl& cboX, const Keys& keys = {});
    Outcome DTFO(const std::string& SPV, OptionControl& optX, const Keys& keys = {});
    Outcome DTFOV(const std::string& SPV, OptionControl& optX, const Keys& keys = {});
    Outcome DTFOC(const std::string& SPV, OptionControl& optX, const Keys& keys = {});
    Outcome DTFT(const std::string& SPV, TextControl& txtX, const Keys& keys = {});
    Outcome DTFTT(const std::string& SPV, TextControl& txtX, const Keys& keys = {});

    // Grid column SPNR to the table: one row per grid row below the fixed rows, trimmed, "" as Null; a
    // disabled grid deletes every row of the selection. The fourth key only orders. All or nothing: a cell
    // that cannot be converted (its message names the cell's text and data row) or a row that cannot be
    // written shows the grid message and gives False, whichever button closes it, with the table as it was.
    bool DFTF(const std::string& SPV, const GridControl& msgFLX, const std::string& SPNR,
              const Keys& keys = {});
    bool DFTFM(const std::string& SPV, const GridControl& msgFLX, const std::string& SPNR,
               const Keys& keys = {});
    // Table to grid column SPNR from row max(FixedRows, ZNR): Rows grows to fit and never shrinks, a Null
    // keeps its cell. Without rows the grid is disabled in its fixed-cell colour, its cells kept. The input
    // window resets its grid before loading.
    bool DTFF(const std::string& SPV, GridControl& msgFLX, const std::string& SPNR, const Keys& keys = {},
              std::int16_t ZNR = 0);
    bool DTFFM(const std::string& SPV, GridControl& msgFLX, const std::string& SPNR, const Keys& keys = {});
    // The non-Null values of the selection added to the combo box's entries (the list is not cleared).
    bool DTFMM(const std::string& SPV, ComboControl& cboX, const Keys& keys = {});

    // Variables to the table: one value into the first row of the selection, which is left as its only row.
    // False after the message "Wert ... kann nicht in die Spalte ... gespeichert werden!" (title
    // "Datenfehler").
    bool DVTA(const std::string& SPV, double DTM, const Keys& keys = {});
    bool DVTB(const std::string& SPV, bool BO, const Keys& keys = {});
    bool DVTT(const std::string& SPV, const std::string& TXT, const Keys& keys = {});
    bool DVTI(const std::string& SPV, std::int16_t I, const Keys& keys = {});
    bool DVTL(const std::string& SPV, std::int32_t L, const Keys& keys = {});
    bool DVTS(const std::string& SPV, float ZAHL, const Keys& keys = {});
    bool DVTD(const std::string& SPV, double ZAHL, const Keys& keys = {});
    bool DVTV(const std::string& SPV, const Variant& WERT, const Keys& keys = {});
    // Arrays to the table: element k into row k; the selection is left with exactly as many rows. An empty
    // array (one never dimensioned) fails. False after "Werte können nicht in Spalte ... gespeichert
    // werden!".
    bool DVTBF(const std::string& SPV, const std::vector<bool>& BO, const Keys& keys = {});
    bool DVTTF(const std::string& SPV, const std::vector<std::string>& TXT, const Keys& keys = {});
    bool DVTIF(const std::string& SPV, const std::vector<std::int16_t>& ZAHLEN, const Keys& keys = {});
    bool DVTSF(const std::string& SPV, const std::vector<float>& ZAHLEN, const Keys& keys = {});

    // Table to variables: the first row of the selection; no row or Null gives 0, "", False, date 0 or Empty.
    // False after "Wert ... kann nicht aus der Spalte ... eingelesen werden!" (variable unchanged). A value
    // that does not convert to the variable's type is not trapped: the Outcome carries the run-time failure
    // (an overflow or a type mismatch described by the data set, the column and the value,
    // DataErrors::unreadable) and the variable is unchanged.
    Outcome DTVA(const std::string& SPV, double& DATUM, const Keys& keys = {});
    Outcome DTVB(const std::string& SPV, bool& BO, const Keys& keys = {});
    Outcome DTVT(const std::string& SPV, std::string& TXT, const Keys& keys = {});
    Outcome DTVI(const std::string& SPV, std::int16_t& I, const Keys& keys = {});
    Outcome DTVL(const std::string& SPV, std::int32_t& L, const Keys& keys = {});
    Outcome DTVS(const std::string& SPV, float& ZAHL, const Keys& keys = {});
    Outcome DTVD(const std::string& SPV, double& ZAHL, const Keys& keys = {});
    Outcome DTVV(const std::string& SPV, Variant& WERT, const Keys& keys = {});
    // Table to arrays: row k into element k of the caller's array (neither resized nor cleared; a Null leaves
    // its element). A failure shows "Werte der Spalte ... eingelesen werden!" with the error text, OK and
    // Cancel: OK skips the row and goes on, Cancel returns False.
    bool DTVBF(const std::string& SPV, std::vector<bool>& BO, const Keys& keys = {});
    bool DTVTF(const std::string& SPV, std::vector<std::string>& ZAHLEN, const Keys& keys = {});
    bool DTVIF(const std::string& SPV, std::vector<std::int16_t>& ZAHLEN, const Keys& keys = {});
    bool DTVSF(const std::string& SPV, std::vector<float>& ZAHLEN, const Keys& keys = {});
    bool DTVVF(const std::string& SPV, std::vector<Variant>& ZAHLEN, const Keys& keys = {});
    // The non-Null values of the selection in order. No row: X keeps what it held. Failure: False, no
    // message.
    bool DTVCOL(const std::string& SPV, std::vector<Variant>& X, const Keys& keys = {});

    // Key range of the index column (the last key name given; the names before it filter with their values):
    // smallest value, largest value and number of rows; 0, 0, 0 without rows. Failures show the error box
    // titled "Index" ("Datenfehler" for INDEXL); outputs not yet written keep their values.
    void INDEX(std::int16_t& MINI, std::int16_t& MAXI, std::int16_t& AN, const Keys& keys);
    void INDEXL(std::int32_t& MINI, std::int32_t& MAXI, std::int32_t& AN, const Keys& keys);
    void INDEXV(Variant& MINI, Variant& MAXI, std::int16_t& AN, const Keys& keys);
    // IDs / names of the data sets in E1 (all, or only the current ones), in name order. Without rows the
    // array keeps its contents. Failures are not trapped: they come back in the Outcome.
    Outcome LID(std::vector<std::int32_t>& ID, bool AKT = false);
    Outcome LKEN(std::vector<std::string>& KEN, bool AKT = false);
    // Deletes the rows of the selection. Failures show the error box titled "Datenfehler".
    bool LOESCHEN(const Keys& keys = {});
    // IDs of all rows of the table (every data set) whose columns SPF1..SPF4 hold the given values, ordered
    // by those columns. False (array unchanged) when none matches.
    bool IDKRIT(std::vector<std::int32_t>& IDKR, const Keys& criteria = {});

    // The engines behind the transfer members: read the selection into the value array / make the selection
    // hold the value array. They show no message; False on any failure.
    bool SPALTELESEN(const std::string& SPV, std::vector<Variant>& values, const Keys& keys);
    bool SPALTESCHREIBEN(const std::string& SPV, const std::vector<Variant>& values, const Keys& keys);

    // Runs `writes` as one transaction on this object's connection: kept when `writes` returns true, undone
    // when it returns false (data::inOneTransaction).
    bool inOneTransaction(const std::function<bool()>& writes);

    // The run this object belongs to.
    DataContext& run() const { return m_run; }

private:
    struct Selection;
    Database* connection() const;
    // `grid`: the rules of the grid members (the fourth key only orders; a criterion with an empty value is
    // written too).
    vb::Expected<Selection> selection(const std::string& SPV, const Keys& keys, bool grid = false) const;
    vb::Expected<RecordSet> readSelection(const std::string& SPV, const Keys& keys, bool grid) const;
    vb::Expected<RecordSet> readSelection(const std::vector<std::string>& columns, const Keys& keys,
                                          bool grid) const;

    bool scalarWrite(const std::string& SPV, const Variant& value, const Keys& keys);
    bool listWrite(const std::string& SPV, const std::vector<Variant>& values, const Keys& keys);
    // Scalar read: the first row's value (Empty for no row or Null), or nothing after the read message.
    std::optional<Variant> scalarRead(const std::string& SPV, const Keys& keys);
    template <class T, class Convert>
    Outcome deliver(const std::string& SPV, const Keys& keys, T& target, Convert convert);
    // The name (E1.KEN) of the data set ESPIDW, or its number where it has none.
    std::string dataSetName() const;
    template <class T, class Convert>
    bool listRead(const std::string& SPV, std::vector<T>& values, const Keys& keys, Convert convert);
    struct IndexRows;
    vb::Expected<IndexRows> indexRows(const Keys& keys) const;
    template <class T, class N, class Convert, class Count>
    void indexRange(T& MINI, T& MAXI, N& AN, const Keys& keys, const std::string& title, const T& zero,
                    Convert convert, Count count);

    template <class Convert, class Apply>
    Outcome toControl(const std::string& SPV, const Keys& keys, Convert convert, Apply apply);
    // The "Datenfehler" messages with the run's dialogs and decimal sign.
    DataErrors errors() const;
    // The lead of the grid messages: a load reads the table's column into the grid's, a store the grid's
    // column into the table's; the cell that cannot be stored is named by its text and its data row.
    std::string gridLoadText(const std::string& SPV, const std::string& SPNR,
                             const GridControl& msgFLX) const;
    std::string gridStoreText(const std::string& SPV, const std::string& SPNR,
                              const GridControl& msgFLX) const;
    std::string gridCellText(const std::string& SPV, const std::string& SPNR, const GridControl& msgFLX,
                             const std::string& cell, std::size_t dataRow) const;

    DataContext& m_run;
    bool m_EBOV = false;
    std::string m_EMDB;
    std::shared_ptr<Database> m_emdbConnection;
    std::string m_ETABELLE = "E1";
    std::string m_ESPID = "ID";
    std::int32_t m_ESPIDW = 0;
    std::string m_ESPK[3];
    std::string m_ESPKW[3];
};

} // namespace data

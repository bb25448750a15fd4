/*
 * Supplies the German and English wording of a run: two fixed tables for the menus and the status
 * panels, and functions that put together the text of a single message or question. A caller
 * passes the language number and the names to insert and gets finished text back; showing it and
 * acting on the answer stay with the caller. The number kEnglish selects English and every other
 * value German, so an unset or unexpected language still gives readable text. Apart from the two
 * constant tables there is no state, so the functions can be called in any order.
 */
#include "run/RunTexts.h"

#include "vb/VbConvert.h"

#include <cmath>

namespace run {

// Each row holds the menu's name, the German caption and the English one, and in most rows a
// number. The number is no key: 30 stands in five rows, among them mnuEXTRAS and mnuTEXT. Rows
// without one, such as mnuDATEI, leave that member at its default. The ampersand marks the access
// key, so a changed caption should not reuse a letter of its neighbours.
const std::vector<RunTexts::MenuCaption>& RunTexts::menus() {
    // Built at the first call and kept to the end of the program, so the returned reference stays
    // valid and callers need no copy.
    static const std::vector<MenuCaption> table = {
        {"mnuDATEI", "&Datei", "&File"},
        {"mnuNEU", "&Neu", "&New", 11},
        {"mnuOEFFNEN", "&Öffnen", "&Open", 12},
        {"mnuAUSWAHL", "&Auswahl", "&Select", 13},
        {"mnuEXPIMP", "&Export-Import", "&Export-Import", 14},
        {"mnuEXPINF", "Export-&Inf.system", "Export-&Inf.system"},
        {"mnuLOESCHEN", "&Löschen", "&Delete", 16},
        {"mnuSCHLIESSEN", "&Schließen", "&Done", 17},
        {"mnuSPEICHERN", "&Speichern", "&Save", 18},
        {"mnuBEENDEN", "&Beenden", "&Quit", 19},
        {"mnuAUSWERTEN", "&Auswerten", "&Evaluate", 20},
        {"mnuEINGABEGRAFIK", "&Eingabegrafik", "&Graphics of Input Data", 21},
        {"mnuBERECHNEN", "&Berechnen", "&Calculate", 22},
        {"mnuMBERECHNEN", "&MBerechnen", "Calculate &Multiple", 23},
        {"mnuFBERECHNEN", "&FBerechnen", "Calculate &Next", 24},
        {"mnuNEUBERECHNEN", "&Neuberechnen", "Calculate &First", 25},
        {"mnuEXTRAS", "E&xtras", "Tools", 30},
        {"mnuVVORGABEN", "&Vorgaben", "Preset Data", 30},
        {"mnuVEVORGABEN", "&Elektronikvorgaben", "Preset Electronic Data", 32},
        {"mnuWERKZEUGE", "&Werkzeuge", "Grafic Tools", 33},
        {"mnuTEXT", "&Text", "Text", 30},
        {"mnuPOLYGON", "&Polygon", "Polygon", 30},
        {"mnuKREIS", "&Kreisbogen", "Circle", 30},
        {"mnuKOMPRIMIEREN", "&Komprimieren", "Compact Database", 34},
        {"mnuFRAGEZEICHEN", "&?", "&?"},
        {"mnuHILFE", "&Hilfe", "Help"},
        {"mnuREADME", "&ReadMe", "&ReadMe", 42},
        {"mnuHINWEISE", "Hin&weise", "Hin&weise", 43},
        {"mnuINFO", "&Info", "&Info", 44},
    };
    return table;
}

// Searches the table from the top for an exact, case-sensitive match. "mnuNEU" with kEnglish gives
// "&New"; "mnuneu" matches no row.
std::string RunTexts::menuCaption(const std::string& name, int sprache) {
    for (const auto& item : menus()) {
        if (name == item.name) {
            return sprache == kEnglish ? item.english : item.german;
        }
    }
    // An unknown name is no error but gives empty text, so a name changed in the table has to
    // change at the callers too.
    return {};
}

// Column order is panel number, German text, German tip, English text, English tip. The numbers
// run from 1 to 15 without a gap and must agree with the panel numbers RunStatusView speaks of: 1,
// 2 and 4 for the project, 6 for the data sets. The texts of those four rows are general words,
// not values of the run.
const std::vector<RunTexts::PanelText>& RunTexts::panels() {
    static const std::vector<PanelText> table = {
        {1, "Projektspfad\\", "", "Projektspfad\\", ""},
        {2, "Projekt", "", "Projekt", ""},
        {3, "/", "", "/", ""},
        {4, "Programm", "", "Programm", ""},
        {5, "/", "", "/", ""},
        {6, "Datensatz", "", "Datensatz", ""},
        {7, "", "", "", ""},
        {8, "OK", "Eingabedaten speichern", "OK", "Save input-data"},
        {9, "Abbrechen", "Eingabedaten verwerfen", "Cancel", "Discard input-data"},
        {10, "Anzeigen", "Ausgabeseite anzeigen", "Show", "Show another page"},
        {11, "Drucken", "Ausgabeseite drucken", "Print", "Print loaded pages"},
        {12, "Kopie", "Bildschirmkopie speichern", "Copy", "Save Screenshot"},
        {13, "Word", "Ausgabeseite in ein Word-Dokument übertragen", "Word", "Send current page to word"},
        {14, "AutoCAD", "Ausgabeseite in eine AutoCAD-Zeichnung übertragen", "AutoCAD",
         "Send current page to AutoCAD"},
        {15, "Schließen", "Zurück zum Startbildschirm", "Close", "Back to the front window"},
    };
    return table;
}

// Compares the whole code in lower case: "en" gives kEnglish, while "EN", "en-US" or an empty code
// gives kGerman.
int RunTexts::spracheFor(const std::string& languageCode) {
    return languageCode == "en" ? kEnglish : kGerman;
}

std::string RunTexts::noAdminRow(int sprache) {
    const std::string title = programTitle();
    return sprache == kEnglish ? "Program " + title + " can used only via the frame program!"
                               : "Programm " + title + " kann nur über das Rahmenprogramm ausgeführt werden!";
}

std::string RunTexts::projectFolderMissing(int sprache, const std::string& projekt) {
    return sprache == kEnglish ? "Project directory " + projekt + " dosn't exist!"
                               : "Projektsverzeichnis " + projekt + " existiert nicht!";
}

// The file name is put together from the program title and ".mdb", not passed in, so the message
// names the right file only while the template beside the program bears the title.
std::string RunTexts::templateMissing(int sprache) {
    const std::string title = programTitle();
    return sprache == kEnglish
               ? "The empty database " + title + ".mdb dosn't exist!\nTelmaroc has to be installed again!"
               : "Die leere Datenbank " + title +
                     ".mdb existiert nicht!\nTelmaroc muß neu installiert werden!";
}

std::string RunTexts::workingCopyFound(int sprache) {
    return sprache == kEnglish ? "Program was interuped during the execution!\n"
                                 "Do you want to save the changes till the interuption?"
                               : "Programm wurde während der Ausführung unterbrochen!\n"
                                 "Soll die bis zum Abbruch vorhandenen Daten gepeichert werden?";
}

// Promises that nothing was changed, so it fits only a start that ends before its first write;
// startUp() takes the working copy's lock ahead of its other steps for this.
std::string RunTexts::alreadyRunning(int sprache) {
    const std::string title = programTitle();
    return sprache == kEnglish
               ? "The program " + title +
                     " is already running!\nA second start would take over its working copy; "
                     "it ends without changing anything."
               : "Das Programm " + title +
                     " läuft bereits!\nEin zweiter Start würde seine Arbeitskopie übernehmen; "
                     "er endet, ohne etwas zu ändern.";
}

// Worded as done: it belongs after a successful rename, with `file` as the new name.
std::string RunTexts::workingCopySetAside(int sprache, const std::string& projekt, const std::string& file) {
    return sprache == kEnglish
               ? "The working copy of project " + projekt + " was kept as " + file + "."
               : "Die Arbeitskopie des Projekts " + projekt + " wurde als " + file + " aufbewahrt.";
}

std::string RunTexts::notAProjectDatabase(int sprache, const std::string& file) {
    return sprache == kEnglish ? "The file " + file + " is not a project database!"
                               : "Die Datei " + file + " ist keine Projektdatenbank!";
}

// `file` is the database and `kept` the new name of the journal. Both are plain strings, so
// exchanged arguments still compile and would tell the user the wrong thing.
std::string RunTexts::journalSetAside(int sprache, const std::string& file, const std::string& kept) {
    return sprache == kEnglish ? "Beside the file " + file +
                                     " lay a journal of another file, which would have damaged it!\n"
                                     "It was not applied but set aside as " +
                                     kept + "."
                               : "Neben der Datei " + file +
                                     " lag das Journal einer anderen Datei, das sie beschädigt hätte!\n"
                                     "Es wurde nicht eingespielt, sondern als " +
                                     kept + " beiseitegelegt.";
}

// Dividing by 1e5 before rounding up makes the rounding act on tenths of a megabyte: 1,234,567
// bytes give 12.34567, then 13, then 1.3 MB, and a single byte already gives 0.1 MB. The decimal
// sign comes separately from the language, so an English text may show a comma.
std::string RunTexts::journalNeedsRoom(int sprache, const std::string& file, std::uintmax_t bytes,
                                       char decimalSign) {
    // In MB of 10^6 bytes to one decimal place, rounded up: never less than is needed.
    const std::string megabytes = vb::CStr(std::ceil(static_cast<double>(bytes) / 1e5) / 10.0, decimalSign);
    // The closing sentence holds only if the caller gave up before touching the database or its
    // journal.
    return sprache == kEnglish
               ? "Beside the file " + file +
                     " lies the journal of an interrupted write; it cannot be applied: not enough disk "
                     "space, " +
                     megabytes + " MB needed!\nThe file and its journal were left unchanged."
               : "Neben der Datei " + file +
                     " liegt das Journal eines unterbrochenen Schreibvorgangs; es kann nicht eingespielt "
                     "werden: nicht genug Speicherplatz, " +
                     megabytes + " MB nötig!\nDie Datei und ihr Journal blieben unverändert.";
}

// `finding` stands in parentheses inside the sentence, so it should be a short phrase without a
// full stop.
std::string RunTexts::projectDatabaseDamaged(int sprache, const std::string& file,
                                             const std::string& finding) {
    // Since the text also vouches for the working copy, the check behind it has to come before any
    // step that renames or replaces that copy, as step 9a comes before step 11.
    return sprache == kEnglish
               ? "The project database " + file + " is damaged (" + finding +
                     ")!\nIt was left unchanged, and so was any working copy.\nPlease restore "
                     "the project database from a backup."
               : "Die Projektdatenbank " + file + " ist beschädigt (" + finding +
                     ")!\nSie blieb unverändert, ebenso eine vorhandene Arbeitskopie.\nBitte "
                     "die Projektdatenbank aus einer Sicherung wiederherstellen.";
}

// The four strings appear in the message in the order of the parameters. The damaged copy is
// already renamed to `kept` when this is shown, while the new copy is announced as still to be
// made.
std::string RunTexts::workingCopyDamaged(int sprache, const std::string& copy, const std::string& finding,
                                         const std::string& kept, const std::string& projectDatabase) {
    return sprache == kEnglish ? "The working copy " + copy + " left by an interrupted run is damaged (" +
                                     finding + ")!\nIt was kept as " + kept +
                                     "; a new working copy is made from the project database " +
                                     projectDatabase + ", which was left unchanged."
                               : "Die Arbeitskopie " + copy + " eines unterbrochenen Laufs ist beschädigt (" +
                                     finding + ")!\nSie wurde als " + kept +
                                     " aufbewahrt; die Arbeitskopie wird neu aus der Projektdatenbank " +
                                     projectDatabase + " angelegt, die unverändert blieb.";
}

// Unlike the refusals below, this one does not end with notSaved(): it tells of the state of the
// project database instead of pointing to the changes in a copy that is itself damaged.
std::string RunTexts::damagedCopyNotSaved(int sprache, const std::string& copy, const std::string& finding,
                                          const std::string& projectDatabase) {
    return sprache == kEnglish
               ? "The working copy " + copy + " is damaged (" + finding + ")!\nThe project database " +
                     projectDatabase + " was not overwritten and was left unchanged."
               : "Die Arbeitskopie " + copy + " ist beschädigt (" + finding + ")!\nDie Projektdatenbank " +
                     projectDatabase + " wurde nicht überschrieben und blieb unverändert.";
}

namespace {

// The second line of Save's refusals.
std::string notSaved(int sprache) {
    // Begins with the line break, so it can be appended directly to a first line that ends without
    // one.
    return sprache == RunTexts::kEnglish ? "\nThe changes stay in the working copy and are not saved."
                                         : "\nDie Änderungen bleiben in der Arbeitskopie und werden nicht "
                                           "gespeichert.";
}

} // namespace

std::string RunTexts::projectDatabaseReadOnly(int sprache, const std::string& file) {
    // The parentheses are needed: + binds tighter than ?:, so without them notSaved() would join
    // the German text alone and the English message would lose its second line.
    return (sprache == kEnglish ? "The project database " + file + " is read-only!"
                                : "Die Projektdatenbank " + file + " ist schreibgeschützt!") +
           notSaved(sprache);
}

// A writable database file is not enough for Save, because the journal of a write lies beside it
// and the folder must accept new files as well.
std::string RunTexts::projectFolderReadOnly(int sprache, const std::string& folder) {
    return (sprache == kEnglish ? "The folder " + folder + " of the project database is read-only!"
                                : "Der Ordner " + folder + " der Projektdatenbank ist schreibgeschützt!") +
           notSaved(sprache);
}

// A refusal, not a question: with the folder gone there is no place to create the database in.
// Where just the file is missing, projectDatabaseGoneQuestion offers to create it.
std::string RunTexts::projectFolderGone(int sprache, const std::string& folder) {
    return (sprache == kEnglish ? "The folder " + folder + " of the project database no longer exists!"
                                : "Der Ordner " + folder + " der Projektdatenbank existiert nicht mehr!") +
           notSaved(sprache);
}

std::string RunTexts::projectDatabaseGoneQuestion(int sprache, const std::string& file) {
    return sprache == kEnglish ? "The project database " + file +
                                     " no longer exists!\nDo you want to create it anew with your data sets?"
                               : "Die Projektdatenbank " + file +
                                     " existiert nicht mehr!\nSoll sie mit Ihren Datensätzen neu angelegt "
                                     "werden?";
}

// For a damaged file that can still be written as a database: agreeing overwrites it in place and
// no copy of the old state is announced. For a file that is no database any more,
// projectUnreadableQuestion is the one to ask.
std::string RunTexts::projectDamagedQuestion(int sprache, const std::string& file,
                                             const std::string& finding) {
    return sprache == kEnglish ? "The project database " + file + " is damaged (" + finding +
                                     ")!\nDo you want to overwrite it with your data sets, which repairs it?"
                               : "Die Projektdatenbank " + file + " ist beschädigt (" + finding +
                                     ")!\nSoll sie mit Ihren Datensätzen überschrieben und damit repariert "
                                     "werden?";
}

// `kept` is the name the old file will get, so it must be chosen before the question is asked,
// while the rename waits for the answer.
std::string RunTexts::projectUnreadableQuestion(int sprache, const std::string& file,
                                                const std::string& finding, const std::string& kept) {
    return sprache == kEnglish
               ? "The project database " + file + " is damaged (" + finding +
                     ")!\nDo you want to keep it as " + kept + " and write your data sets in its place?"
               : "Die Projektdatenbank " + file + " ist beschädigt (" + finding + ")!\nSoll sie als " + kept +
                     " aufbewahrt und durch Ihre Datensätze ersetzt werden?";
}

// Nothing is merged: agreeing replaces the other user's changes, and declining makes
// saveWorkingCopy() return false and leaves the project database as it was.
std::string RunTexts::projectChangedQuestion(int sprache, const std::string& file) {
    return sprache == kEnglish
               ? "The project database " + file +
                     " was changed by someone else since this program took its working copy!\n"
                     "Do you want to overwrite these changes with your data sets?"
               : "Die Projektdatenbank " + file +
                     " wurde seit dem Anlegen der Arbeitskopie von einem anderen Benutzer geändert!\n"
                     "Sollen diese Änderungen mit Ihren Datensätzen überschrieben werden?";
}

// Asked by the exit's close query. Yes runs the save; after No, unload() may delete the working
// copy with its unsaved changes.
std::string RunTexts::saveQuestion(int sprache, const std::string& projekt) {
    return sprache == kEnglish ? "Do you want to save changes to project " + projekt + "?"
                               : "Sollen die Änderungen in Projekt " + projekt + " gespeichert werden?";
}

} // namespace run

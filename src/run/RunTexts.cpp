#include "run/RunTexts.h"

namespace run {

const std::vector<RunTexts::MenuCaption>& RunTexts::menus() {
    static const std::vector<MenuCaption> table = {
        {"mnuDATEI", "&Datei", "&File"},
        {"mnuNEU", "&Neu", "&New"},
        {"mnuOEFFNEN", "&Öffnen", "&Open"},
        {"mnuAUSWAHL", "&Auswahl", "&Select"},
        {"mnuEXPIMP", "&Export-Import", "&Export-Import"},
        {"mnuEXPINF", "Export-&Inf.system", "Export-&Inf.system"},
        {"mnuLOESCHEN", "&Löschen", "&Delete"},
        {"mnuSCHLIESSEN", "&Schließen", "&Done"},
        {"mnuSPEICHERN", "&Speichern", "&Save"},
        {"mnuBEENDEN", "&Beenden", "&Quit"},
        {"mnuAUSWERTEN", "&Auswerten", "&Evaluate"},
        {"mnuEINGABEGRAFIK", "&Eingabegrafik", "&Graphics of Input Data"},
        {"mnuBERECHNEN", "&Berechnen", "&Calculate"},
        {"mnuMBERECHNEN", "&MBerechnen", "Calculate &Multiple"},
        {"mnuFBERECHNEN", "&FBerechnen", "Calculate &Next"},
        {"mnuNEUBERECHNEN", "&Neuberechnen", "Calculate &First"},
        {"mnuEXTRAS", "E&xtras", "Tools"},
        {"mnuVVORGABEN", "&Vorgaben", "Preset Data"},
        {"mnuVEVORGABEN", "&Elektronikvorgaben", "Preset Electronic Data"},
        {"mnuWERKZEUGE", "&Werkzeuge", "Grafic Tools"},
        {"mnuTEXT", "&Text", "Text"},
        {"mnuPOLYGON", "&Polygon", "Polygon"},
        {"mnuKREIS", "&Kreisbogen", "Circle"},
        {"mnuKOMPRIMIEREN", "&Komprimieren", "Compact Database"},
        {"mnuFRAGEZEICHEN", "&?", "&?"},
        {"mnuHILFE", "&Hilfe", "Help"},
        {"mnuREADME", "&ReadMe", "&ReadMe"},
        {"mnuHINWEISE", "Hin&weise", "Hin&weise"},
        {"mnuINFO", "&Info", "&Info"},
    };
    return table;
}

std::string RunTexts::menuCaption(const std::string& name, int sprache) {
    for (const auto& item : menus()) {
        if (name == item.name) {
            return sprache == kEnglish ? item.english : item.german;
        }
    }
    return {};
}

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

std::string RunTexts::workingCopySetAside(int sprache, const std::string& projekt, const std::string& file) {
    return sprache == kEnglish
               ? "The working copy of project " + projekt + " was kept as " + file + "."
               : "Die Arbeitskopie des Projekts " + projekt + " wurde als " + file + " aufbewahrt.";
}

std::string RunTexts::saveQuestion(int sprache, const std::string& projekt) {
    return sprache == kEnglish ? "Do you want to save changes to project " + projekt + "?"
                               : "Sollen die Änderungen in Projekt " + projekt + " gespeichert werden?";
}

} // namespace run

/*
 * Turns a table and column of the input into the name a message shows for that field: its caption,
 * quoted together with the tab, frame and row where it stands. One constant table holds the
 * places; a lookup finds the entry, the tab index selects the tab's caption in the run's language,
 * and CalcTexts joins the parts. Only the tab captions are kept in two languages here; frames and
 * captions are the same in both.
 */
#include "calc/InputFieldNames.h"

#include "calc/CalcTexts.h"
#include "platform/Language.h"

#include <array>

namespace calc {

namespace {

// The position is the tab index used in kLabels, so both language arrays must keep the same order.
constexpr std::array<std::string_view, 4> kTabsGerman{"Allgemeine Daten", "Geometrie", "Ränder",
                                                      "Auswertevorgaben"};
constexpr std::array<std::string_view, 4> kTabsEnglish{"general data", "geometry", "boundaries",
                                                       "preset calculation"};

constexpr std::string_view kGrid = "Struktur und Unterstrukturen";

// A table and column pair occurs once. The caption alone can be ambiguous: A1R and AD are both "a"
// and differ only by their frame. The array size must grow with a new entry.
constexpr std::array<InputFieldLabel, 31> kLabels{{
    {"E2", "PTYP", "optPTYP", 0, "Problemtyp", "Problemtyp"},
    {"E2", "BVERF", "optBVERF", 0, "Berechnungsverfahren", "Berechnungsverfahren"},
    {"E2", "VAR", "optVAR", 0, "Variable", "Variable"},
    {"E3", "GAZ", "txtGAZ", 0, "Bodenkennwerte", "γz"},
    {"E3", "GAX", "txtGAX", 0, "Bodenkennwerte", "γx"},
    {"E3", "C", "txtC", 0, "Bodenkennwerte", "c"},
    {"E3", "PH", "txtPH", 0, "Bodenkennwerte", "φ"},
    {"E3", "DEPH", "txtDEPH", 0, "Bodenkennwerte", "Δφ"},
    {"E3", "NPH", "txtNPH", 0, "Bodenkennwerte", "nφ"},
    {"E2", "AL", "txtAL", 1, "Keilwinkel", "α"},
    {"E2", "BE", "txtBE", 1, "Keilwinkel", "β"},
    {"E2", "DEAL", "txtDEAL", 1, "Keilwinkel", "Δα"},
    {"E2", "NAL", "txtNAL", 1, "Keilwinkel", "nα"},
    {"E2", "DEBE", "txtDEBE", 1, "Keilwinkel", "Δβ"},
    {"E2", "NBE", "txtNBE", 1, "Keilwinkel", "nβ"},
    {"E4", "NFZ", "txtNFZ", 1, "", "Anzahl der Fächerunterteilungen"},
    {"E5", "ANI", "msgFLX", 1, kGrid, "n"},
    {"E5", "DEL", "msgFLX", 1, kGrid, "Δl"},
    {"E5", "I9", "msgFLX", 1, kGrid, "Δn 1.u.3.B."},
    {"E5", "I7", "msgFLX", 1, kGrid, "Δn z.F:"},
    {"E2", "A1R", "txtA1R", 2, "1. Rand", "a"},
    {"E2", "B1R", "txtB1R", 2, "1. Rand", "b"},
    {"E2", "DE1R", "txtDE1R", 2, "1. Rand", "δ1"},
    {"E2", "DE2R", "txtDE2R", 2, "2. Rand", "δ2"},
    {"E2", "AD", "txtAD", 2, "2. Rand", "a"},
    {"E4", "NN1", "txtNN1", 3, "Anzahl der Iterationsschritte", "Koordinatenberechnung"},
    {"E4", "NN2", "txtNN2", 3, "Anzahl der Iterationsschritte", "Spannungsberechnung"},
    {"E4", "ZUCH", "txtZUCH", 3, "", "Zulässige Änderung Δχ"},
    {"E4", "WUE", "txtWUE", 3, "Überlappung", "Zulässige Überlappung"},
    {"E2", "HB", "txtHB", 3, "", "h bzw. B für Beiwerte"},
    {"E4", "DP", "chkDP", 3, "Überlappung", "Überlappung zugelassen ?"},
}};

} // namespace

std::span<const InputFieldLabel> InputFieldNames::labels() {
    return kLabels;
}

std::string_view InputFieldNames::tabCaption(int tab, int SPRACHE) {
    const auto& tabs = platform::isEnglish(SPRACHE) ? kTabsEnglish : kTabsGerman;
    // An index outside 0 to 3 gives an empty caption instead of reading past the array.
    return tab >= 0 && tab < 4 ? tabs[static_cast<std::size_t>(tab)] : std::string_view{};
}

// The pointer leads into the constant table, so it stays valid and must not be freed; null means
// the field has no label.
const InputFieldLabel* InputFieldNames::find(std::string_view table, std::string_view column) {
    for (const auto& label : kLabels) {
        if (label.table == table && label.column == column) {
            return &label;
        }
    }
    return nullptr;
}

// For E5, DEL and row 2 in a language other than English, the place becomes "Geometrie › Struktur
// und Unterstrukturen, Lfd. Nr. 2" and the caption is "Δl". A column without a label comes back as
// its bare name, unquoted.
std::string InputFieldNames::name(std::string_view table, std::string_view column, int SPRACHE, int row) {
    const InputFieldLabel* label = find(table, column);
    if (label == nullptr) {
        return std::string(column);
    }
    std::string place(tabCaption(label->tab, SPRACHE));
    if (!label->frame.empty()) {
        place += " › ";
        place += label->frame;
    }
    // Row 0 is named too; only a negative row leaves the number out.
    if (row >= 0) {
        place += ", Lfd. Nr. ";
        place += std::to_string(row);
    }
    return CalcTexts::text(CalcText::QuotedField, SPRACHE, {label->caption, place});
}

} // namespace calc

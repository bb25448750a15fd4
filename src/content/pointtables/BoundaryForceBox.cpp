#include "content/pointtables/BoundaryForceBox.h"

#include "content/pointtables/BoundaryForce.h"
#include "data/clsDATEN.h"
#include "layout/PageForm.h"
#include "layout/PageObjectFactory.h"
#include "layout/StoredValue.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace content::pointtables {

namespace {

constexpr double kDegrees = 57.29577951308232;
// Every value of the box to the same decimals, so that they stand on their decimal signs.
constexpr int kDecimals = 3;

// The inputs and results the box reads besides the stresses.
struct Inputs {
    std::int16_t PTYP = 0;
    double HB = 0, A1R = 0, B1R = 0, C = 0, PH = 0, GAZ = 0;
    std::optional<double> KGA, KGA0, KCAC, KV;
    bool wholeWidth = false;
    // The results come from a version without KGA0.
    bool earlier = false;
};

Inputs inputsOf(layout::PageForm& page) {
    Inputs in;
    data::clsDATEN& E2 = *page.table("E2");
    (void)E2.DTVI("PTYP", in.PTYP);
    (void)E2.DTVD("HB", in.HB);
    (void)E2.DTVD("A1R", in.A1R);
    (void)E2.DTVD("B1R", in.B1R);
    if (data::clsDATEN* E3 = page.table("E3")) {
        (void)E3->DTVD("C", in.C);
        (void)E3->DTVD("PH", in.PH);
        (void)E3->DTVD("GAZ", in.GAZ);
    }
    data::clsDATEN& A5 = *page.table("A5");
    in.KGA = layout::storedNumber(A5, "KGA", {});
    in.KGA0 = layout::storedNumber(A5, "KGA0", {});
    in.earlier = !A5.DT("KGA0", {});
    in.KCAC = layout::storedNumber(A5, "KCAC", {});
    in.KV = layout::storedNumber(A5, "KV", {});
    in.wholeWidth = layout::storedNumber(A5, "HBGANZ", {}).value_or(0) != 0;
    return in;
}

void put(layout::TableBlock& rows, std::size_t group, std::size_t r, std::string label, std::string value,
         std::string unit) {
    const std::size_t c = 4 * group;
    rows(c, r) = layout::CellValue(std::move(label));
    rows(c + 1, r) = layout::CellValue("=");
    rows(c + 2, r) = layout::CellValue(std::move(value));
    rows(c + 3, r) = layout::CellValue(std::move(unit));
}

// The footing's weight coefficients (right group) where the soil has weight and friction: lambda of its
// field, its N gamma, the weight's alone and the superposition with it. Nothing else.
void footingRows(const Inputs& in, layout::TableBlock& rows, std::vector<std::string>& notes, char sign) {
    if (!(in.GAZ > 0.00001) || !(in.PH > 0) || !(in.HB > 0)) {
        return;
    }
    const double lambda = (in.A1R + in.C / std::tan(in.PH / kDegrees)) / (in.GAZ * in.HB);
    const bool weightAlone = in.A1R == 0 && in.B1R == 0 && in.C < 0.00001;
    // Without a load and cohesion the net's field is the weight's alone.
    const std::optional<double> KGA0 = weightAlone ? in.KGA : in.KGA0;
    const auto text = [sign](std::optional<double> v) {
        return v ? layout::fixedText(*v, kDecimals, sign) : std::string(layout::kNotComputed);
    };
    put(rows, 1, 0, "N{gt,1}g aus dem Feld bei {g,1}l", text(in.KGA), "[1]");
    put(rows, 1, 1, "{g,1}l = (q + c·cot {g,1}f) / ({g,1}g·B)", text(lambda), "[1]");
    put(rows, 1, 2, "N{gt,1}g{t,1}0 nur Eigengewicht (eigenes Netz)", text(KGA0), "[1]");
    // c Nc + q Kq with the coefficients as the box of coefficients shows them (a term without its load or
    // cohesion is 0, also where its coefficient is not given).
    std::optional<double> stress = 0.0;
    if (in.C >= 0.00001) {
        stress = in.KCAC ? std::optional<double>(*stress + in.C * *in.KCAC) : std::nullopt;
    }
    if (stress && in.A1R != 0) {
        stress = in.KV ? std::optional<double>(*stress + in.A1R * *in.KV) : std::nullopt;
    }
    const std::optional<double> superposed =
        stress && KGA0 ? std::optional<double>(in.HB * *stress + 0.5 * in.GAZ * in.HB * in.HB * *KGA0)
                       : std::nullopt;
    put(rows, 1, 3, "B(cN{t,1}c(A/C) + qK{t,1}q) + ½{g,1}gB²N{gt,1}g{t,1}0", text(superposed), "[kN/m]");
    if (!KGA0 && !weightAlone) {
        notes.push_back(std::string(layout::kNotComputed) + " N{gt,1}g{t,1}0: " +
                        (in.earlier ? "Ergebnis einer früheren Version, bitte neu berechnen"
                                    : "das Netz nur aus Eigengewicht lässt sich nicht rechnen"));
    }
}

} // namespace

layout::ResultTableStyle BoundaryForceBox::style() {
    layout::TableColumns c;
    c.widths = {29, 4, 18, 12, 50, 4, 18, 12};
    c.alignments = {0, 0, 2, 0, 0, 0, 2, 0};
    c.lines.assign(c.widths.size(), 0);
    c.formats.assign(c.widths.size(), "");
    // Rows, the note below them and the title above keep within the picture's 30 mm.
    return {5.5, 1, 1, c, layout::TableGeometry::kTallRowHeight};
}

std::optional<BoundaryForceBox> BoundaryForceBox::of(layout::PageForm& page) {
    const Inputs in = inputsOf(page);
    if (in.PTYP < 1 || in.PTYP > 3) {
        return std::nullopt;
    }
    const std::optional<BoundaryForce> force = BoundaryForce::of(page, in.PTYP, in.HB, in.wholeWidth);
    if (!force) {
        return std::nullopt;
    }
    const char sign = page.factory().decimalSign();
    const auto kN = [sign](double v) { return layout::fixedText(v, kDecimals, sign); };
    BoundaryForceBox box;
    const bool footing = in.PTYP == 3;
    const bool reached = force->length >= in.HB;
    box.title = std::string("Kraft am 2. Rand aus den Spannungen ") + (footing ? "" : "längs der Wand ") +
                (reached ? (footing ? (in.wholeWidth ? "über B = " : "über b = ") : "über h = ") : "bis ") +
                layout::roundedText(reached ? in.HB : force->length, 3, sign) +
                " m (tangential und Winkel wie {g,1}d{t,1}2 gezählt):";
    box.rows = layout::TableBlock(8, 4);
    static const char* const kForce[3] = {"E{t,1}a", "E{t,1}p", "Q{t,1}g"};
    put(box.rows, 0, 0, kForce[in.PTYP - 1], kN(force->magnitude), "[kN/m]");
    put(box.rows, 0, 1, "normal", kN(force->normal), "[kN/m]");
    put(box.rows, 0, 2, "tangential", kN(force->tangential), "[kN/m]");
    // A force of 0 (the boundary in tension throughout) has no direction.
    const bool none = !(force->resultant() >= 0.5 * std::pow(10.0, -kDecimals));
    put(box.rows, 0, 3, "Winkel zur Normalen", none ? std::string(layout::kNotComputed) : kN(force->angle()),
        "[°]");
    if (footing) {
        footingRows(in, box.rows, box.notes, sign);
        // The size of the sum falls short of the sum of the sizes where the stresses lean differently.
        if (std::abs(force->resultant() - force->magnitude) > 0.0005 * std::abs(force->magnitude)) {
            box.notes.push_back("Betrag √(normal² + tangential²) = " + kN(force->resultant()) +
                                " kN/m: die Spannungen sind verschieden geneigt");
        }
    } else {
        // E is the resultant of its parts, √(normal² + tangential²), along the wall's length.
        put(box.rows, 1, 0, "waagerecht (gegen die Wand +)", kN(force->horizontal), "[kN/m]");
        put(box.rows, 1, 1, "lotrecht (abwärts +)", kN(force->vertical), "[kN/m]");
        put(box.rows, 1, 2, "Länge der Wand", kN(force->wallLength), "[m]");
    }
    return box;
}

} // namespace content::pointtables

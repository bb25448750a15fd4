// Result page 7: the coupling table to the next substructure and the three boxes.
#include "layout/PageFixture.h"

#include "content/pointtables/SubstructureSummaryContent.h"
#include "layout/PageForm.h"
#include "support/TextOverlap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

using layout::CellValue;

namespace {

// Substructure 2 of 3 shown (A1.KZA 1) with coupling points I 1 to 5 to the next one; the A5 values of the
// boxes; PTYP as given.
struct SummaryFixture : PageFixture {
    explicit SummaryFixture(int BVERF = 0, bool DK = false, int PTYP = 1) : PageFixture(BVERF, DK) {
        run.exec("UPDATE E2 SET PTYP = ?", {data::Value(static_cast<std::int64_t>(PTYP))});
        run.exec("UPDATE A5 SET CH2R = 30.125, SIM2R = 12.3, DCH = 5, DDCH = 2.5, E = 100, KGA = 0.3333, "
                 "KV = 0.25, KCAC = 1, KCAF = 2, KC2P = 3, MAXDECH = 0.125, Y = 44, NFZ = 9, I7 = 8");
        for (int i = 1; i <= 5; ++i) {
            const std::int64_t J = 100 + i;
            run.exec("INSERT INTO A4 (ID, BEREICH, NST, I, J) VALUES (7, 2, 2, ?, ?)",
                     {data::Value(static_cast<std::int64_t>(i)), data::Value(J)});
            run.exec("INSERT INTO A2 (ID, BEREICH, NST, J, X, Z, CHI, SIM) VALUES (7, 3, 2, ?, ?, 1, 2, 3)",
                     {data::Value(J), data::Value(0.5 * static_cast<double>(i))});
        }
        pages.setContent("mdiSEITE7", content);
    }
    layout::PageForm& load() {
        auto page = pages.load("mdiSEITE7");
        EXPECT_TRUE(page);
        return **page;
    }
    layout::TableBlock rows(layout::PageForm& page, std::size_t index) {
        layout::StepRunner steps(run.dialogs, "Bild 13");
        return content->rows(page, index, steps);
    }
    std::string pictureText(std::size_t index) { return PageFixture::pictureText("mdiSEITE7", index); }
    // The forces box's text, its note wrapped to the box read as one text.
    std::string forcesBoxText() {
        std::string text = pictureText(2);
        for (std::size_t at = text.find("|   "); at != std::string::npos; at = text.find("|   ", at)) {
            text.replace(at, 4, " ");
        }
        return text;
    }
    bool blank(std::size_t index) { return host.window("mdiSEITE7").picture(index).ops("text").empty(); }

    std::shared_ptr<content::pointtables::SubstructureSummaryContent> content =
        std::make_shared<content::pointtables::SubstructureSummaryContent>();
};

} // namespace

TEST(SubstructureSummaryPage, LoadDrawsTheFourTablesInOrderWithProgress) {
    SummaryFixture f;
    layout::PageForm& page = f.load();
    EXPECT_EQ(f.host.progressSink.values, (std::vector<float>{71, 73, 75, 77, 79}));
    EXPECT_NE(f.pictureText(0).find("Koppelpunkte von der 2. zur nächsten Unterstruktur"), std::string::npos);
    EXPECT_NE(f.pictureText(1).find("Für den singulären Punkt:"), std::string::npos);
    EXPECT_NE(f.pictureText(2).find("Resultierende und Beiwerte"), std::string::npos);
    EXPECT_NE(f.pictureText(3).find("Geometrie zentraler Fächer:"), std::string::npos);
    EXPECT_EQ(f.rows(page, 3)(2, 0), CellValue("9"));
    EXPECT_EQ(f.rows(page, 3)(2, 1), CellValue("8"));
    EXPECT_TRUE(f.run.dialogs.shown().empty());
}

TEST(SubstructureSummaryPage, DiscontinuityLeavesSingularPointAndFanBlank) {
    SummaryFixture f(0, true);
    f.load();
    EXPECT_TRUE(f.blank(1));
    EXPECT_TRUE(f.blank(3));
    EXPECT_FALSE(f.blank(0));
    EXPECT_FALSE(f.blank(2));
}

TEST(SubstructureSummaryPage, ResultantLabelsByProblemType) {
    struct Case {
        int PTYP;
        std::vector<std::string> labels; // rows 0, 2, 3 and 8 (row 1 is the length E covers)
    };
    const Case cases[] = {
        {1, {"E{t,1}a", "K{t,1}a{gt,1}g", "K{t,1}a{t,1}v", "bei Glob.Pkt.Nr"}},
        {2, {"E{t,1}p", "K{t,1}p{gt,1}g", "K{t,1}p{t,1}v", "bei Glob.Pkt.Nr"}},
        {3, {"Q{t,1}g", "N{gt,1}g", "K{t,1}q", "bei Glob.Pkt.Nr."}},
        {0, {"", "", "", ""}},
    };
    for (const auto& c : cases) {
        SummaryFixture f(0, false, c.PTYP);
        layout::PageForm& page = f.load();
        const auto rows = f.rows(page, 2);
        const std::size_t at[] = {0, 2, 3, 8};
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(rows(0, at[k]), CellValue(c.labels[k])) << c.PTYP << " row " << at[k];
            EXPECT_EQ(rows(1, at[k]), CellValue("=")) << c.PTYP;
        }
        EXPECT_EQ(rows(2, 0), CellValue("100,000"));
        EXPECT_EQ(rows(3, 0), CellValue("[kN/m]"));
        EXPECT_EQ(rows(2, 7), CellValue("0,125"));
        EXPECT_EQ(rows(2, 8), CellValue("44"));
    }
}

// E is the force per metre of wall or footing over HB; the row below it gives that length, or the length the
// net reached along boundary 2 where that is less: the depth of the last boundary-2 point (the A3 row of the
// largest J) on a wall, its distance from the edge under a footing. HB of a footing is its whole width B,
// whose half the net of one edge covers; a row of an earlier version (without the mark HBGANZ) took HB as
// the width b of that one field and reads as it did.
TEST(SubstructureSummaryPage, TheForceShowsTheLengthItCovers) {
    const struct {
        int PTYP;
        double HB;
        double x, z; // the last boundary-2 point
        const char* label;
        const char* length;
        bool whole; // HBGANZ set
    } cases[] = {
        {1, 5, 0, 7.25, "über h", "5,000", true},     {2, 5, 0, 3.5, "nur bis", "3,500", true},
        {3, 2, -1.125, 0, "über B", "2,000", true},   {3, 2, -0.75, 0, "nur bis", "1,500", true},
        {3, 2, -2.125, 0, "über b", "2,000", false},  {3, 2, -1.5, 0, "nur bis", "1,500", false},
        {1, 3.25, 0, 3.25, "über h", "3,250", false},
    };
    for (const auto& c : cases) {
        SummaryFixture f(0, false, c.PTYP);
        f.run.exec("UPDATE E2 SET HB = ?", {data::Value(c.HB)});
        if (c.whole) {
            f.run.exec("UPDATE A5 SET HBGANZ = -1");
        }
        for (int J = 200; J <= 202; ++J) {
            const double share = (J - 199) / 3.0;
            f.run.exec(
                "INSERT INTO A3 (ID, J, I, P2R) VALUES (7, ?, ?, 1)",
                {data::Value(static_cast<std::int64_t>(J)), data::Value(static_cast<std::int64_t>(J - 199))});
            f.run.exec("INSERT INTO A2 (ID, BEREICH, NST, J, X, Z) VALUES (7, 3, 1, ?, ?, ?)",
                       {data::Value(static_cast<std::int64_t>(J)), data::Value(c.x * share),
                        data::Value(c.z * share)});
        }
        layout::PageForm& page = f.load();
        const auto rows = f.rows(page, 2);
        EXPECT_EQ(rows(0, 1), CellValue(c.label)) << c.PTYP << " " << c.HB;
        EXPECT_EQ(rows(2, 1), CellValue(c.length)) << c.PTYP << " " << c.HB;
        EXPECT_EQ(rows(3, 1), CellValue("[m]"));
        EXPECT_EQ(rows(3, 0), CellValue("[kN/m]"));
    }
}

// Below the resultant box a footing's force says how it comes from the field of one edge, and which edge
// governs: on a footing that is its own mirror image the one the load leans towards, through delta 2 or,
// without friction or where delta 2 is 0, through the adhesion (before, the adhesion's sense was not read);
// on a tilted base the one with the smaller force, the other edge's as the calculation stored it (before,
// nothing was said where the load was normal to the base, though the other edge carried less); beside a
// slope the other edge may govern whatever the load's sense. A wall, and a footing's row of an earlier
// version, get no such line.
TEST(SubstructureSummaryPage, AFootingSaysWhichEdgeGoverns) {
    const struct {
        const char* what;
        int PTYP;
        bool whole;
        const char* inputs; // the E2 and E3 values besides the fixture's (E 100)
        const char* line;   // nothing: no line about an edge
    } cases[] = {
        {"level, vertical load", 3, true, "UPDATE E2 SET DE2R = 0",
         "der Breite B: 2 × Feld einer Kante über B/2"},
        {"level, leaning towards the net", 3, true, "UPDATE E2 SET DE2R = -10",
         "2 × Feld einer Kante über B/2, der Kante, zu der sich die Last neigt (die andere Hälfte trägt "
         "mehr)"},
        {"level, leaning away", 3, true, "UPDATE E2 SET DE2R = 10",
         "die Last neigt sich von ihr weg: die andere Kante als eigenen Datensatz rechnen"},
        {"no friction, adhesion towards the net", 3, true,
         "UPDATE E2 SET DE2R = 10, AD = -5; UPDATE E3 SET PH = 0",
         "der Kante, zu der sich die Last neigt (die andere Hälfte trägt mehr)"},
        {"no friction, adhesion away", 3, true, "UPDATE E2 SET DE2R = 0, AD = 5; UPDATE E3 SET PH = 0",
         "die Last neigt sich von ihr weg"},
        {"delta 2 0, adhesion towards the net", 3, true, "UPDATE E2 SET DE2R = 0, AD = -5",
         "der Kante, zu der sich die Last neigt"},
        {"base rising towards the centre, the other edge carries less", 3, true,
         "UPDATE E2 SET AL = -100, DE2R = 0; UPDATE A5 SET EANDERE = 64.8",
         "; maßgebend ist die andere Kante (α = -80°, δ|2| = 0°): Q = 64,8 kN/m"},
        {"base falling towards the centre, this edge carries less", 3, true,
         "UPDATE E2 SET AL = -80, DE2R = -5, AD = 2; UPDATE A5 SET EANDERE = 150",
         ", der maßgebenden Kante: die andere (α = -100°, δ|2| = 5°, a = -2) trägt Q = 150 kN/m"},
        {"tilted base, the other edge not computed", 3, true, "UPDATE E2 SET AL = -100, DE2R = -5",
         "; die andere Kante (α = -80°, δ|2| = 5°) kann maßgebend sein: als eigenen Datensatz rechnen"},
        {"beside a slope", 3, true, "UPDATE E2 SET BE = 110, DE2R = -5",
         "; die andere Kante kann maßgebend sein: mit dem Gelände auf ihrer Seite als eigenen Datensatz "
         "rechnen"},
        {"an earlier version's row", 3, false, "UPDATE E2 SET DE2R = 0", nullptr},
        {"a wall", 1, true, "UPDATE E2 SET DE2R = -10", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SummaryFixture f(0, false, c.PTYP);
        f.run.exec("UPDATE E2 SET AL = -90, BE = 90, DE1R = 0, AD = 0");
        f.run.exec("INSERT INTO E3 (ID, PH, GAX) VALUES (7, 30, 0)");
        for (std::string sql = c.inputs; !sql.empty();) {
            const auto end = sql.find("; ");
            f.run.exec(sql.substr(0, end));
            sql = end == std::string::npos ? "" : sql.substr(end + 2);
        }
        if (c.whole) {
            f.run.exec("UPDATE A5 SET HBGANZ = -1");
        }
        f.load();
        const std::string text = f.forcesBoxText();
        if (c.line != nullptr) {
            EXPECT_NE(text.find(c.line), std::string::npos) << text;
        } else {
            EXPECT_EQ(text.find("Feld einer Kante"), std::string::npos) << text;
        }
    }
}

// Every value of a box to three decimals, trailing zeros written, so that the right-aligned values stand on
// their decimal signs ("K a gamma 0,3" stood beside "77,755"); halves go to the even neighbour, and a value
// that rounds to zero keeps no minus.
TEST(SubstructureSummaryPage, TheValuesOfABoxShareOnePrecisionAndHalvesGoToEven) {
    struct Case {
        const char* column;
        double value;
        std::size_t picture;
        std::size_t row;
        const char* text;
    };
    const Case cases[] = {
        {"MAXDECH", 0.0625, 2, 7, "0,062"}, {"MAXDECH", 0.1875, 2, 7, "0,188"},
        {"SIM2R", 12.3, 1, 1, "12,300"},    {"E", 100, 2, 0, "100,000"},
        {"CH2R", 30.125, 1, 0, "30,125"},   {"KGA", 0.3333, 2, 2, "0,333"},
        {"KGA", 0.3, 2, 2, "0,300"},        {"KCAC", -0.0004, 2, 4, "0,000"},
        {"DDCH", 2.5, 1, 3, "2,500"},
    };
    for (const auto& c : cases) {
        SummaryFixture f;
        f.run.exec(std::string("UPDATE A5 SET ") + c.column + " = ?", {data::Value(c.value)});
        layout::PageForm& page = f.load();
        EXPECT_EQ(f.rows(page, c.picture)(2, c.row), CellValue(c.text)) << c.column << " " << c.value;
    }
}

TEST(SubstructureSummaryPage, CouplingTableFollowsTheChosenSubstructureAlone) {
    SummaryFixture f;
    layout::PageForm& page = f.load();
    const auto rows = f.rows(page, 0);
    ASSERT_EQ(rows.rows(), 6u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(rows(0, static_cast<std::size_t>(i)), CellValue(101 + i));
        EXPECT_EQ(rows(1, static_cast<std::size_t>(i)), CellValue(i + 1));
    }
    EXPECT_EQ(rows(2, 4), CellValue(2.5));
    EXPECT_TRUE(rows(0, 5).isEmpty());

    // The chooser picks the last substructure: no coupling points, only the blank row; the boxes stay.
    const std::string boxes = f.host.window("mdiSEITE7").picture(2).dump();
    ASSERT_TRUE(page.NST(data::Variant(std::int16_t{3})));
    page.BILD(0);
    EXPECT_EQ(f.rows(page, 0).rows(), 1u);
    EXPECT_NE(f.pictureText(0).find("Koppelpunkte von der 3. zur nächsten Unterstruktur"), std::string::npos);
    EXPECT_EQ(f.host.window("mdiSEITE7").picture(2).dump(), boxes);
}

TEST(SubstructureSummaryPage, PrintedTablesSitFiveMillimetresBelowTheirPictures) {
    SummaryFixture f;
    layout::PageForm& page = f.load();
    const double at[4][2] = {{15, 40}, {177, 40}, {177, 104}, {177, 76}};
    for (std::size_t k = 0; k < 4; ++k) {
        page.BILD(k, 1, 0, 5);
        EXPECT_EQ(page.picture(k).TABELLE->EXDL(), at[k][0]) << k;
        EXPECT_EQ(page.picture(k).TABELLE->EYDO(), at[k][1]) << k;
    }
}

TEST(SubstructureSummaryPage, ParameterStudyDrawsNothingAtLoadOrRedraw) {
    for (int BVERF : {1, 2}) {
        SummaryFixture f(BVERF);
        layout::PageForm& page = f.load();
        for (std::size_t k = 0; k < 4; ++k) {
            page.BILD(k);
            EXPECT_TRUE(f.blank(k)) << BVERF << " picture " << k;
        }
        EXPECT_TRUE(f.run.dialogs.shown().empty()) << BVERF;
    }
}

TEST(SubstructureSummaryPage, SevenDigitValuesAndEveryLabelStayClearOfTheirEqualsSignsOnScreenAndPaper) {
    for (const int PTYP : {1, 2, 3}) {
        SCOPED_TRACE(PTYP);
        SummaryFixture f(0, false, PTYP);
        f.run.exec("UPDATE A5 SET CH2R = -1234567.125, SIM2R = -1234567.125, DCH = -1234567.125, "
                   "DDCH = -1234567.125, E = -1234567.125, KGA = -1234567.125, KV = -1234567.125, "
                   "KCAC = -1234567.125, KCAF = -1234567.125, KC2P = -1234567.125, MAXDECH = -1234567.125, "
                   "Y = 1234567, NFZ = 32767, I7 = 32767");
        layout::PageForm& page = f.load();
        for (std::size_t k = 1; k < 4; ++k) {
            const auto overlaps = overlappingTextRuns(f.host.window("mdiSEITE7").picture(k));
            EXPECT_TRUE(overlaps.empty()) << "picture " << k << "\n" << describe(overlaps);
        }
        f.host.printerCanvas.reset();
        for (std::size_t k = 0; k < 4; ++k) {
            page.BILD(k, 1, 0, 5);
        }
        const auto printed = overlappingTextRuns(f.host.printerCanvas);
        EXPECT_TRUE(printed.empty()) << describe(printed);
    }
}

TEST(SubstructureSummaryPage, AWeightCoefficientTheNetCouldNotReachShowsADash) {
    SummaryFixture f;
    f.run.exec("UPDATE A5 SET KGA = NULL");
    layout::PageForm& page = f.load();
    EXPECT_EQ(f.rows(page, 2)(2, 2), CellValue("–"));
    EXPECT_EQ(f.rows(page, 2)(2, 3), CellValue("0,250")) << "the other coefficients stay numbers";
    EXPECT_TRUE(f.run.dialogs.shown().empty());
}

// The notes below the resultant box: its text runs after the box's title, line by line (runs of one height
// joined), the lines joined by a blank and runs of blanks made one.
std::string boxNotes(SummaryFixture& f) {
    std::vector<std::pair<double, std::string>> lines;
    bool below = false;
    for (const auto& op : f.host.window("mdiSEITE7").picture(2).ops("text")) {
        if (below) {
            if (lines.empty() || std::abs(lines.back().first - op.values[1]) > 1) {
                lines.push_back({op.values[1], op.text});
            } else {
                lines.back().second += op.text;
            }
        }
        below = below || op.text == "Resultierende und Beiwerte";
    }
    std::string text;
    for (const auto& line : lines) {
        text += (text.empty() ? "" : " ") + line.second;
    }
    std::string out;
    for (const char c : text) {
        if (c != ' ' || out.empty() || out.back() != ' ') {
            out += c;
        }
    }
    return out;
}

// A coefficient that cannot be given shows a dash, and below the box why, one line per reason naming the
// coefficients it holds for; the lines wrap within the box's picture and stay inside it on the screen.
TEST(SubstructureSummaryPage, EveryMissingCoefficientSaysWhyInsideThePicture) {
    struct Case {
        const char* name;
        bool DK;
        double C;
        const char* nulls;
        std::vector<std::string> notes;
    };
    const Case cases[] = {
        {"load carried by c",
         false,
         10,
         "KV = NULL, KCAF = NULL, KC2P = NULL",
         {"– Kpv, Kc(AF), Kc(2P): Last am 1. Rand nicht flacher als φ geneigt, von c getragen"}},
        {"discontinuity without cohesion",
         true,
         0,
         "KCAF = NULL, KC2P = NULL",
         {"– Kc(AF), Kc(2P): ohne Kohäsion nicht bestimmbar"}},
        {"discontinuity without friction",
         true,
         10,
         "KCAC = NULL",
         {"– Kc(A/C): ohne Reibung geschlossene Form nur für den zentralen Fächer, nicht bei "
          "Diskontinuität"}},
        {"discontinuity, load carried by c",
         true,
         10,
         "KV = NULL, KCAF = NULL, KC2P = NULL",
         {"– Kpv, Kc(AF), Kc(2P): Last am 1. Rand nicht flacher als φ geneigt, von c getragen"}},
        {"net short of h", false, 10, "KGA = NULL", {"– Kpγ: das Netz reicht nicht bis h"}},
        {"everything given", false, 10, "E = E", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SummaryFixture f(0, c.DK, 2);
        f.run.exec("INSERT INTO E3 (ID, C) VALUES (7, ?)", {data::Value(c.C)});
        f.run.exec(std::string("UPDATE A5 SET ") + c.nulls);
        f.load();
        const std::string notes = boxNotes(f);
        for (const std::string& note : c.notes) {
            EXPECT_NE(notes.find(note), std::string::npos) << notes;
        }
        EXPECT_EQ(notes.empty(), c.notes.empty()) << notes;
        for (const TextRun& run : textRuns(f.host.window("mdiSEITE7").picture(2))) {
            EXPECT_LE(run.right, 78) << run.text;
            EXPECT_LE(run.bottom, 70) << run.text;
        }
        EXPECT_TRUE(f.run.dialogs.shown().empty());
    }
}

// A net the calculation lengthened says below the coupling points of the substructure shown which Δl it was
// computed with beside the one entered (every substructure's in the ratio of the first's, both in the
// precision of the finer), and the points where it took more; the last substructure has no coupling points:
// a line says so in place of a table.
TEST(SubstructureSummaryPage, ALengthenedNetSaysItsSpacingAndTheLastSubstructureHasNoEmptyTable) {
    SummaryFixture f;
    for (int kz = 0; kz < 3; ++kz) {
        f.run.exec("INSERT INTO E5 (ID, KZ, ANI, DEL) VALUES (7, ?, 9, ?)",
                   {data::Value(static_cast<std::int64_t>(kz)), data::Value(0.1 * (kz + 1))});
    }
    layout::PageForm& page = f.load();
    EXPECT_EQ(f.pictureText(0).find("Netz verlängert"), std::string::npos) << "not lengthened";
    f.run.exec("UPDATE A5 SET DELB = 0.134");
    page.BILD(0);
    EXPECT_NE(f.pictureText(0).find("Netz verlängert: Δl = 0,268 m (eingegeben 0,200 m)|"), std::string::npos)
        << f.pictureText(0);
    ASSERT_TRUE(page.NST(data::Variant(std::int16_t{3})));
    page.BILD(0);
    EXPECT_EQ(
        f.pictureText(0),
        "Koppelpunkte von der 3. zur nächsten Unterstruktur: keine Kopplung|Netz verlängert: Δl = 0,402 m "
        "(eingegeben 0,300 m)|");
    EXPECT_TRUE(f.host.window("mdiSEITE7").picture(0).ops("box").empty()) << "no table";
    ASSERT_TRUE(page.NST(data::Variant(std::int16_t{1})));
    f.run.exec("UPDATE A5 SET DELB = 0.0955");
    f.run.exec("UPDATE E5 SET DEL = 0.05 WHERE KZ = 0");
    page.BILD(0);
    EXPECT_NE(f.pictureText(0).find("Netz verlängert: Δl = 0,0955 m (eingegeben 0,0500 m)|"),
              std::string::npos)
        << f.pictureText(0);
    // A single substructure lengthened by more points first says how many, beside those entered.
    f.run.exec("UPDATE A5 SET DELB = 0.1, ANIB = 65");
    f.run.exec("UPDATE E5 SET DEL = 0.1 WHERE KZ = 0");
    page.BILD(0);
    EXPECT_NE(
        f.pictureText(0).find("Netz verlängert: n = 65 (eingegeben 9), Δl = 0,100 m (eingegeben 0,100 m)|"),
        std::string::npos)
        << f.pictureText(0);
    EXPECT_TRUE(f.run.dialogs.shown().empty());
}

// Where the soil pulls on a wall at its top, the line below the box says down to which depth (where the
// normal stress the net stored turns to compression) and that the force leaves the tension out; where the
// net ends in tension, that it does so down to its end. A wall in compression and a footing get no line.
TEST(SubstructureSummaryPage, TensionOnTheWallIsNamedWithItsDepth) {
    struct Case {
        int PTYP;
        std::vector<double> normal; // SI2R of the A3 rows I = 1, 2, 3 at the depths 0, 1, 2
        std::string note;
    };
    const Case cases[] = {
        {1, {-10, -2, 6}, "Zug bis z|c| = 1,25 m in E nicht angesetzt"},
        {2, {-10, -2, -1}, "Zug bis zum Ende des Netzes (2 m) in E nicht angesetzt"},
        {1, {0, 5, 10}, ""},
        {3, {-10, -2, 6}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        SummaryFixture f(0, false, c.PTYP);
        for (std::size_t i = 0; i < c.normal.size(); ++i) {
            const auto J = static_cast<std::int64_t>(200 + i);
            f.run.exec("INSERT INTO A2 (ID, BEREICH, NST, J, X, Z) VALUES (7, 3, 1, ?, 0, ?)",
                       {data::Value(J), data::Value(static_cast<double>(i))});
            f.run.exec("INSERT INTO A3 (ID, J, I, P2R, SI2R, TA2R) VALUES (7, ?, ?, ?, ?, 0)",
                       {data::Value(J), data::Value(static_cast<std::int64_t>(i + 1)),
                        data::Value(c.normal[i]), data::Value(c.normal[i])});
        }
        const auto& page = f.load();
        (void)page;
        const std::string text = f.forcesBoxText();
        if (c.note.empty()) {
            EXPECT_EQ(text.find("Zug"), std::string::npos) << text;
        } else {
            EXPECT_NE(text.find(c.note), std::string::npos) << text;
        }
        EXPECT_TRUE(f.run.dialogs.shown().empty());
    }
}

// The force's box below the coupling points sums the stored stresses on boundary 2 (A3 at the places of its
// A2 points) over the length the force covers, the compressive part only: along a wall's length, whose
// force is the resultant of its parts, turned to the horizontal and vertical by its direction; under a
// footing over its width, both halves. Values by hand.
TEST(SubstructureSummaryPage, TheForcesBoxSumsTheStoredStressesInTheirParts) {
    struct Point {
        double x, z, normal, TA2R;
    };
    struct Case {
        const char* name;
        int PTYP;
        double HB;
        bool whole;
        std::vector<Point> points;
        const char* title; // the length it names
        // force, normal, tangential, angle; for a wall horizontal, vertical and the wall's length
        std::vector<const char*> values;
    };
    const Case cases[] = {
        // A wall leaning at 1 : 5, normal stress 10 and shear 5 in delta 2's sense negative, over the depth
        // 2, the length 2 · 1.0198: N = 20.396, T = -10.198; the wall's direction (0.2, 1) / 1.0198 turns
        // them to H = 20 - 2 = 18, V = 4 + 10 = 14, and E = √(18² + 14²).
        {"inclined wall",
         1,
         2,
         true,
         {{0, 0, 10, 5}, {0.2, 1, 10, 5}, {0.4, 2, 10, 5}, {0.6, 3, 10, 5}},
         "längs der Wand über h = 2 m",
         {"22,804", "20,396", "-10,198", "-26,565", "18,000", "14,000", "2,040"}},
        // An adhesion: the normal stress grows from 0 to 20 over the depth 2, the shear stays 5, so the
        // traction turns along the wall: N = 20, T = 10, E = √(20² + 10²) = 22.361, less than the integral
        // of the traction's size (23.234).
        {"adhesion",
         1,
         2,
         true,
         {{0, 0, 0, -5}, {0, 1, 10, -5}, {0, 2, 20, -5}},
         "über h = 2 m",
         {"22,361", "20,000", "10,000", "26,565", "20,000", "-10,000", "2,000"}},
        // In tension down to 1.25 m, then 6 at 2 m: only the compressive part, 6 / 2 · 0.75.
        {"tension at the top",
         2,
         2,
         true,
         {{0, 0, -10, 0}, {0, 1, -2, 0}, {0, 2, 6, 0}},
         "über h = 2 m",
         {"2,250", "2,250", "0,000", "0,000", "2,250", "0,000", "2,000"}},
        // In tension throughout: no force, and so no direction.
        {"tension throughout",
         1,
         2,
         true,
         {{0, 0, -10, 0}, {0, 2, -2, 0}},
         "über h = 2 m",
         {"0,000", "0,000", "0,000", "–", "0,000", "0,000", "2,000"}},
        // Both halves of a footing 2 m wide, each over B/2 = 1 m: N = 2 · 20, T = 2 · (-2 · 1); the size is
        // the integral of √(n² + 4) over the linear n, 2 · 20.1094.
        {"footing",
         3,
         2,
         true,
         {{0, 0, 10, 2}, {-0.5, 0, 20, 2}, {-1, 0, 30, 2}, {-1.5, 0, 40, 2}},
         "über B = 2 m",
         {"40,219", "40,000", "-4,000", "-5,711"}},
        // A row of an earlier version took HB as the width b of one edge's field.
        {"footing of an earlier version",
         3,
         1,
         false,
         {{0, 0, 10, 2}, {-0.5, 0, 20, 2}, {-1, 0, 30, 2}, {-1.5, 0, 40, 2}},
         "über b = 1 m",
         {"20,109", "20,000", "-2,000", "-5,711"}},
        // The net ends at 2 m of a wall 5 m high.
        {"net short of h",
         1,
         5,
         true,
         {{0, 0, 10, 0}, {0, 2, 10, 0}},
         "bis 2 m",
         {"20,000", "20,000", "0,000", "0,000", "20,000", "0,000", "2,000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SummaryFixture f(0, false, c.PTYP);
        f.run.exec("UPDATE E2 SET HB = ?", {data::Value(c.HB)});
        f.run.exec("INSERT INTO E3 (ID, C, PH, GAZ) VALUES (7, 0, 30, 20)");
        if (c.whole) {
            f.run.exec("UPDATE A5 SET HBGANZ = -1");
        }
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            const Point& p = c.points[i];
            const auto J = static_cast<std::int64_t>(300 + i);
            f.run.exec("INSERT INTO A2 (ID, BEREICH, NST, J, X, Z) VALUES (7, 3, 1, ?, ?, ?)",
                       {data::Value(J), data::Value(p.x), data::Value(p.z)});
            f.run.exec("INSERT INTO A3 (ID, J, I, SI2R, TA2R) VALUES (7, ?, ?, ?, ?)",
                       {data::Value(J), data::Value(static_cast<std::int64_t>(i + 1)), data::Value(p.normal),
                        data::Value(p.TA2R)});
        }
        layout::PageForm& page = f.load();
        const auto rows = f.rows(page, 4);
        ASSERT_EQ(rows.rows(), 4u);
        for (std::size_t k = 0; k < c.values.size(); ++k) {
            const std::size_t group = k < 4 ? 0 : 1;
            const std::size_t row = k < 4 ? k : k - 4;
            EXPECT_EQ(rows(4 * group + 2, row), CellValue(c.values[k])) << k;
        }
        EXPECT_NE(f.pictureText(4).find(c.title), std::string::npos) << f.pictureText(4);
        EXPECT_TRUE(f.run.dialogs.shown().empty());
    }
}

// Walls inclined at alpha in the Rankine field of level ground (active, phi 30: K = 1/3; gamma 20, h 1, the
// points 0.1 m of depth apart): the vertical stress gamma z and the horizontal K gamma z give on the wall
// the normal stress (K cos² alpha + sin² alpha) gamma z and the shear sin alpha cos alpha (K - 1) gamma z,
// leaning by the Rankine obliquity delta. Over the wall's length h / cos(alpha) that is the force
// E = K' gamma h² / (2 cos alpha), K' the traction's size over gamma z, at delta to the normal; its
// horizontal part is the horizontal stress's, K gamma h² / 2, and its vertical part the vertical stress's
// over the wall's horizontal projection, tan(alpha) gamma h² / 2 (downwards positive).
TEST(SubstructureSummaryPage, TheForceOnAnInclinedWallInTheRankineFieldByHand) {
    constexpr double kRadian = 3.141592653589793 / 180;
    const double K = 1.0 / 3, gamma = 20, h = 1;
    for (const double alphaDeg : {-30.0, -20.0, -10.0, 0.0, 10.0, 20.0, 30.0}) {
        SCOPED_TRACE(alphaDeg);
        const double a = alphaDeg * kRadian;
        const double normal = K * std::cos(a) * std::cos(a) + std::sin(a) * std::sin(a);
        const double shear = std::sin(a) * std::cos(a) * (K - 1);
        SummaryFixture f(0, false, 1);
        f.run.exec("UPDATE E2 SET HB = ?, AL = ?", {data::Value(h), data::Value(alphaDeg)});
        f.run.exec("INSERT INTO E3 (ID, C, PH, GAZ) VALUES (7, 0, 30, 20)");
        f.run.exec("UPDATE A5 SET HBGANZ = -1");
        for (int i = 0; i <= 12; ++i) {
            const double z = 0.1 * i;
            const auto J = static_cast<std::int64_t>(300 + i);
            f.run.exec("INSERT INTO A2 (ID, BEREICH, NST, J, X, Z) VALUES (7, 3, 1, ?, ?, ?)",
                       {data::Value(J), data::Value(z * std::tan(a)), data::Value(z)});
            f.run.exec("INSERT INTO A3 (ID, J, I, SI2R, TA2R) VALUES (7, ?, ?, ?, ?)",
                       {data::Value(J), data::Value(static_cast<std::int64_t>(i + 1)),
                        data::Value(normal * gamma * z), data::Value(-shear * gamma * z)});
        }
        layout::PageForm& page = f.load();
        const auto rows = f.rows(page, 4);
        const auto value = [&](std::size_t column, std::size_t row) {
            std::string text = rows(column, row).text(',');
            std::replace(text.begin(), text.end(), ',', '.');
            return std::stod(text);
        };
        const double half = gamma * h * h / 2;
        EXPECT_NEAR(value(2, 0), std::hypot(normal, shear) * half / std::cos(a), 0.0005);
        EXPECT_NEAR(value(2, 1), normal * half / std::cos(a), 0.0005);
        EXPECT_NEAR(value(2, 2), shear * half / std::cos(a), 0.0005);
        EXPECT_NEAR(value(2, 3), std::atan2(shear, normal) / kRadian, 0.0005);
        EXPECT_NEAR(value(6, 0), K * half, 0.0005);
        EXPECT_NEAR(value(6, 1), std::tan(a) * half, 0.0005);
        EXPECT_NEAR(value(6, 2), h / std::cos(a), 0.0005);
        EXPECT_TRUE(f.run.dialogs.shown().empty());
    }
}

// E on a wall inclined at alpha acts on its length, while the weight coefficient stays referred to the
// depth: a line below the resultant box says so. A vertical wall, a footing and a weight coefficient that
// could not be given get no line.
TEST(SubstructureSummaryPage, AnInclinedWallSaysWhatItsWeightCoefficientIsReferredTo) {
    const struct {
        int PTYP;
        double AL;
        const char* KGA;
        const char* line; // nothing: no line
    } cases[] = {
        {1, -20, "0.46", "K|a|γ| auf die Tiefe h bezogen: längs der Wand E|a|γ| = ½|γ|h²K|a|γ| / cos |α|"},
        {2, 10, "3", "K|p|γ| auf die Tiefe h bezogen: längs der Wand E|p|γ| = ½|γ|h²K|p|γ| / cos |α|"},
        {1, 0, "0.33", nullptr},
        {1, -20, "NULL", nullptr},
        {3, -80, "12", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.PTYP) + " " + std::to_string(c.AL) + " " + c.KGA);
        SummaryFixture f(0, false, c.PTYP);
        f.run.exec("UPDATE E2 SET AL = ?", {data::Value(c.AL)});
        f.run.exec(std::string("UPDATE A5 SET KGA = ") + c.KGA);
        f.load();
        const std::string text = f.forcesBoxText();
        if (c.line != nullptr) {
            EXPECT_NE(text.find(c.line), std::string::npos) << text;
        } else {
            EXPECT_EQ(text.find("auf die Tiefe"), std::string::npos) << text;
        }
        EXPECT_TRUE(f.run.dialogs.shown().empty());
    }
}

// A footing's right group: its N gamma with the lambda of its field, that of its weight alone (A5.KGA0) and
// the superposition B (c Nc + q Kq) + 1/2 gamma B^2 N gamma 0; without load and cohesion its own N gamma is
// the weight's alone; a "–" says why.
TEST(SubstructureSummaryPage, AFootingsNGammaStandsBesideTheWeightAlonesAndTheSuperposition) {
    struct Case {
        const char* name;
        double A1R, C;
        const char* KGA0;                // SQL value
        bool dropColumn;                 // results of an earlier version
        std::vector<const char*> values; // N gamma, lambda, N gamma 0, superposition
        const char* note;
    };
    // B 2, gamma 20, phi 30, Kq 18.4, Nc(A/C) 30.14, N gamma 12 (KGA0 7.6).
    const Case cases[] = {
        {"surcharge", 10, 0, "7.6", false, {"12,000", "0,250", "7,600", "672,000"}, nullptr},
        {"cohesion", 0, 5, "7.6", false, {"12,000", "0,217", "7,600", "605,400"}, nullptr},
        {"weight alone", 0, 0, "NULL", false, {"12,000", "0,000", "12,000", "480,000"}, nullptr},
        {"weight-alone net refused",
         10,
         0,
         "NULL",
         false,
         {"12,000", "0,250", "–", "–"},
         "das Netz nur aus Eigengewicht lässt sich nicht rechnen"},
        {"earlier version",
         10,
         0,
         "NULL",
         true,
         {"12,000", "0,250", "–", "–"},
         "Ergebnis einer früheren Version"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SummaryFixture f(0, false, 3);
        if (c.dropColumn) {
            f.run.exec("ALTER TABLE A5 DROP COLUMN KGA0");
        } else {
            f.run.exec(std::string("UPDATE A5 SET KGA0 = ") + c.KGA0);
        }
        f.run.exec("UPDATE E2 SET HB = 2, A1R = ?", {data::Value(c.A1R)});
        f.run.exec("UPDATE A5 SET HBGANZ = -1, KGA = 12, KV = 18.4, KCAC = 30.14");
        f.run.exec("INSERT INTO E3 (ID, C, PH, GAZ) VALUES (7, ?, 30, 20)", {data::Value(c.C)});
        f.run.exec(
            "INSERT INTO A2 (ID, BEREICH, NST, J, X, Z) VALUES (7, 3, 1, 300, 0, 0), (7, 3, 1, 301, -1, 0)");
        f.run.exec("INSERT INTO A3 (ID, J, I, SI2R, TA2R) VALUES (7, 300, 1, 10, 0), (7, 301, 2, 20, 0)");
        layout::PageForm& page = f.load();
        const auto rows = f.rows(page, 4);
        for (std::size_t r = 0; r < 4; ++r) {
            EXPECT_EQ(rows(6, r), CellValue(c.values[r])) << r;
        }
        const std::string text = f.pictureText(4);
        if (c.note != nullptr) {
            EXPECT_NE(text.find(c.note), std::string::npos) << text;
        } else {
            EXPECT_EQ(text.find("–"), std::string::npos) << text;
        }
        for (const TextRun& run : textRuns(f.host.window("mdiSEITE7").picture(4))) {
            EXPECT_LE(run.right, 160) << run.text;
            EXPECT_LE(run.bottom, 30) << run.text;
        }
        EXPECT_TRUE(overlappingTextRuns(f.host.window("mdiSEITE7").picture(4)).empty());
        EXPECT_TRUE(f.run.dialogs.shown().empty());
    }
}

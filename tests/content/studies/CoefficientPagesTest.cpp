// Result pages 8 and 9 of a parameter study: the coefficient grid, the phi pairing, the reference and
// influence coefficient tables, their loads' progress and printing.
#include "StudyFixture.h"

#include "content/studies/CoefficientGridPage.h"
#include "content/studies/InfluenceCoefficientPage.h"
#include "content/studies/PhiPairing.h"
#include "layout/NoteLines.h"
#include "layout/PageForm.h"
#include "layout/TableBlock.h"
#include "support/TextOverlap.h"

#include <gtest/gtest.h>

#include <limits>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

using content::studies::PhiPair;
using content::studies::StudyRange;
using layout::CellValue;
using layout::TableBlock;
using study::num;
using study::StudyFixture;
using study::upTo;
using study::whole;

namespace {

std::string shown(const CellValue& v, const char* picture = "0.000") {
    return v.isText() ? v.text(',') : v.format(picture, ',');
}

} // namespace

TEST(PhiPairing, OneUpwardWalkStoppedByTheFirstUnpairedAngle) {
    struct Case {
        StudyRange own;
        int I1MAX;
        StudyRange reference;
        int I1MAXB;
        std::vector<PhiPair> pairs;
    };
    const Case cases[] = {
        {{20, 5, 2}, 2, {20, 2.5f, 4}, 4, {{0, 0}, {1, 2}, {2, 4}}},
        {{20, 2.5f, 2}, 2, {20, 5, 2}, 2, {{0, 0}}},
        {{15, 5, 2}, 2, {20, 5, 2}, 2, {}},
        {{20, 5, 3}, 3, {20, 5, 1}, 1, {{0, 0}, {1, 1}}},
        // Equal in decimals, not in Singles: 3 × 0.3 is not 0.9 as a Single, so 0.9 stops the pairing.
        {{0, 0.9f, 3}, 3, {0, 0.3f, 9}, 9, {{0, 0}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(content::studies::pairFrictionAngles(c.own, c.I1MAX, c.reference, c.I1MAXB), c.pairs)
            << c.own.start << "/" << c.own.step;
    }
}

TEST(PhiPairing, InfluenceCoefficientOnlyAboveAZeroReference) {
    EXPECT_EQ(content::studies::influenceCoefficient(3, 2), 1.5f);
    EXPECT_EQ(content::studies::influenceCoefficient(3, 0), std::nullopt);
    EXPECT_EQ(content::studies::influenceCoefficient(3, -1), std::nullopt);
}

TEST(CoefficientGridPage, ProgressAndTheChainStepByBVERF) {
    for (int BVERF : {1, 2}) {
        StudyFixture f(BVERF);
        f.store(7, 2, upTo(2));
        ASSERT_TRUE(f.load("mdiSEITE8"));
        std::vector<float> expected = {5, 10, 10, 20, 30, 42, 45};
        std::vector<float> got(f.host.progressSink.values.begin(),
                               f.host.progressSink.values.begin() +
                                   std::min<std::ptrdiff_t>(7, std::ssize(f.host.progressSink.values)));
        EXPECT_EQ(got, expected) << BVERF;
        EXPECT_EQ(f.shows("mdiSEITE8", BVERF == 1 ? "Seite 9/9" : "Seite 9/10"), true) << BVERF;
        EXPECT_TRUE(f.run.dialogs.shown().empty());
    }
}

TEST(CoefficientGridPage, CaptionsTitlesAndLabelsByVARAndPTYP) {
    struct Case {
        int VAR;
        int PTYP;
        const char* caption;
        const char* title;
        const char* labels[3];
    };
    const Case cases[] = {
        {0,
         1,
         "{g,1}a [°]",
         "Beiwerte: {g,1}b = 90°, {h,1}2{g,1}d = 0°",
         {"K{t,1}a{gt,1}g", "K{t,1}a{t,1}q", "K{t,1}a{t,1}c"}},
        {1,
         2,
         "{g,1}b [°]",
         "Beiwerte: {g,1}a = 0°, {g,1}d = 0°",
         {"K{t,1}p{gt,1}g", "K{t,1}p{t,1}q", "K{t,1}p{t,1}c"}},
        {2, 3, "{g,1}d [°]", "Beiwerte: {g,1}a = 0°, {g,1}b = 90°", {"N{gt,1}g", "N{t,1}q", "N{t,1}c"}},
    };
    for (const auto& c : cases) {
        StudyFixture f;
        f.run.exec("UPDATE E2 SET VAR = ?, PTYP = ?, NBE = 2, DEBE = 5, NDE = 2, DEDE = 5 WHERE ID = 7",
                   {whole(c.VAR), whole(c.PTYP)});
        f.store(7, 2, upTo(2));
        auto* page = f.load("mdiSEITE8");
        ASSERT_TRUE(page);
        const TableBlock h = f.grid->header();
        EXPECT_EQ(shown(h(2, 0)), c.caption);
        EXPECT_EQ(f.grid->gridTitle(*page), c.title);
        const TableBlock b = f.grid->body();
        for (std::size_t block = 0; block < 3; ++block) {
            for (std::size_t line = 0; line < 3; ++line) {
                EXPECT_EQ(shown(b(1, 4 * block + line)), c.labels[line]) << c.VAR;
            }
        }
        EXPECT_EQ(shown(b(0, 4), "#0.0"), "25,0");
        EXPECT_EQ(shown(b(3, 5)), "3,500"); // KV of I1 1, I2 1
    }
}

TEST(CoefficientGridPage, AngleValuesSizesAndMissingCells) {
    StudyFixture f;
    f.store(7, 2, [](int i) { return i == 1 ? 0 : 2; });
    ASSERT_TRUE(f.load("mdiSEITE8"));
    const TableBlock h = f.grid->header();
    ASSERT_EQ(h.columns(), 5u);
    EXPECT_EQ(shown(h(2, 1)), "0,0");
    EXPECT_EQ(shown(h(4, 1)), "10,0");
    const TableBlock b = f.grid->body();
    EXPECT_EQ(b.rows(), 11u);
    EXPECT_TRUE(b(3, 4).isEmpty()); // friction angle 1 stored only its first angle step
    EXPECT_FALSE(b(2, 4).isEmpty());
    EXPECT_TRUE(b(2, 3).isEmpty()); // separator row

    StudyFixture single;
    single.run.exec("UPDATE E2 SET NAL = 0 WHERE ID = 7");
    single.run.exec("UPDATE E3 SET NPH = 0 WHERE ID = 7");
    single.store(7, 0, upTo(0));
    ASSERT_TRUE(single.load("mdiSEITE8"));
    EXPECT_EQ(single.grid->header().columns(), 3u);
    EXPECT_EQ(single.grid->body().rows(), 3u);
}

// Every friction angle and every angle column prints: pieces of fourteen blocks and ten angle columns (what
// a portrait sheet holds at the picture's place), down, then across, one a sheet, each with both header rows
// and the title; nothing reaches into the sheet's right margin.
TEST(CoefficientGridPage, PrintsEveryBlockAndColumnOnAsManySheetsAsTheyNeed) {
    struct Case {
        int NPH; // friction angles NPH + 1
        int NAL; // angle columns NAL + 1
        std::size_t sheets;
        std::vector<std::size_t> firstBlocks, blocks, firstColumns, columns; // per sheet
    };
    const Case cases[] = {
        {13, 2, 1, {0}, {14}, {0}, {3}},
        {14, 9, 2, {0, 14}, {14, 1}, {0, 0}, {10, 10}},
        {16, 2, 2, {0, 14}, {14, 3}, {0, 0}, {3, 3}},
        {3, 14, 2, {0, 0}, {4, 4}, {0, 10}, {10, 5}},
        {16, 14, 4, {0, 14, 0, 14}, {14, 3, 14, 3}, {0, 0, 10, 10}, {10, 10, 5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.NPH) + "/" + std::to_string(c.NAL));
        StudyFixture f;
        f.run.exec("UPDATE E3 SET NPH = ? WHERE ID = 7", {whole(c.NPH)});
        f.run.exec("UPDATE E2 SET NAL = ? WHERE ID = 7", {whole(c.NAL)});
        f.store(7, c.NPH, upTo(c.NAL));
        auto* page = f.load("mdiSEITE8");
        ASSERT_TRUE(page);
        ASSERT_EQ(f.grid->printedSheetCount(*page), c.sheets);
        for (std::size_t s = 0; s < c.sheets; ++s) {
            const auto piece = f.grid->printedPiece(*page, s);
            EXPECT_EQ(piece.firstBlock, c.firstBlocks[s]) << s;
            EXPECT_EQ(piece.blocks, c.blocks[s]) << s;
            EXPECT_EQ(piece.firstColumn, c.firstColumns[s]) << s;
            EXPECT_EQ(piece.columns, c.columns[s]) << s;
        }
        page->DRUCKEN();
        const auto sheets = f.host.printJobs.printedSheets();
        ASSERT_EQ(sheets.size(), c.sheets);
        std::size_t phiRows = 0;
        for (std::size_t s = 0; s < sheets.size(); ++s) {
            const auto piece = f.grid->printedPiece(*page, s);
            std::size_t angleHeads = 0;
            for (const TextRun& run : textRuns(*sheets[s])) {
                // Every text stays left of the sheet's 15 mm right margin.
                EXPECT_LE(run.right, 195.01) << run.text;
                angleHeads += run.text.ends_with(",0") && run.top < 60 ? 1 : 0;
            }
            EXPECT_EQ(angleHeads, piece.columns) << s;
            phiRows += piece.blocks;
        }
        EXPECT_EQ(phiRows, static_cast<std::size_t>((c.NPH + 1) * ((c.NAL + 10) / 10)));
    }
    // Printing the last piece: the table at the picture's place on paper, without a bar.
    StudyFixture f;
    f.store(7, 2, upTo(2));
    auto* page = f.load("mdiSEITE8");
    ASSERT_TRUE(page);
    page->BILD(0, 1, -3, 5);
    const auto* t = page->picture(0).TABELLE.get();
    ASSERT_TRUE(t);
    EXPECT_DOUBLE_EQ(t->EXDL(), 12);
    EXPECT_DOUBLE_EQ(t->EYDO(), 40);
    EXPECT_EQ(t->EYBALKEN(), nullptr);
}

// On the screen the grid shows the angle columns that fit beside the vertical bar; a horizontal bar below it
// brings the others into view.
TEST(CoefficientGridPage, ScrollsAcrossWhenTheAngleColumnsDoNotFit) {
    for (const int NAL : {12, 14}) {
        SCOPED_TRACE(NAL);
        StudyFixture f;
        f.run.exec("UPDATE E2 SET NAL = ? WHERE ID = 7", {whole(NAL)});
        f.store(7, 2, upTo(NAL));
        auto* page = f.load("mdiSEITE8");
        ASSERT_TRUE(page);
        auto* across = f.host.window("mdiSEITE8").bar(0, "hscBILD81");
        ASSERT_NE(across, nullptr);
        const auto heads = [&] {
            std::vector<std::string> out;
            for (const auto& op : f.host.window("mdiSEITE8").picture(0).ops("text")) {
                if (op.text.ends_with(",0") && op.values[1] < 20) {
                    out.push_back(op.text);
                }
            }
            return out;
        };
        if (NAL + 1 <= 13) {
            EXPECT_FALSE(across->visible());
            EXPECT_EQ(heads().size(), static_cast<std::size_t>(NAL + 1));
            continue;
        }
        ASSERT_TRUE(across->visible());
        EXPECT_EQ(across->maximum(), NAL + 1 - 13);
        EXPECT_EQ(heads().front(), "0,0");
        EXPECT_EQ(heads().size(), 13u);
        across->setValue(across->maximum());
        page->BILD(0, 0, 0, 0);
        EXPECT_EQ(heads().back(), std::to_string(5 * NAL) + ",0");
        EXPECT_EQ(heads().size(), 13u);
    }
}

TEST(CoefficientGridPage, StaleInputShowsEveryStoredStepWithoutABox) {
    StudyFixture f;
    f.store(7, 3, upTo(3));
    f.run.exec("UPDATE E3 SET NPH = 1 WHERE ID = 7");
    f.run.exec("UPDATE E2 SET NAL = 1 WHERE ID = 7");
    ASSERT_TRUE(f.load("mdiSEITE8"));
    EXPECT_EQ(f.grid->body().rows(), 15u);
    EXPECT_EQ(f.grid->header().columns(), 6u);
    EXPECT_FALSE(f.grid->body()(5, 14).isEmpty());
    EXPECT_TRUE(f.run.dialogs.shown().empty());
}

TEST(InfluenceCoefficientPage, ProgressOfBothGrids) {
    StudyFixture f(2);
    f.reference(8, 20, 2.5, 4, 4);
    f.store(7, 2, upTo(2));
    ASSERT_TRUE(f.load("mdiSEITE9"));
    const std::vector<float> expected = {50, 55, 55, 57, 59, 61, 63, 65, 75, 85, 96, 97, 98, 99};
    EXPECT_EQ(f.host.progressSink.values, expected);
    EXPECT_EQ(f.influence->pairs(), (std::vector<PhiPair>{{0, 0}, {1, 2}, {2, 4}}));
    EXPECT_TRUE(f.run.dialogs.shown().empty());
}

TEST(InfluenceCoefficientPage, ReferenceTable) {
    StudyFixture f(2);
    f.reference(8, 20, 5, 2, 2);
    f.store(7, 2, upTo(2));
    ASSERT_TRUE(f.load("mdiSEITE9"));
    const TableBlock h = f.influence->referenceHeader(5, 80, 10);
    EXPECT_EQ(shown(h(1, 0)), "{g,1}a = 5°, {g,1}b = 80°, {g,1}d = 10°");
    const TableBlock b = f.influence->referenceBody();
    ASSERT_EQ(b.rows(), 11u);
    const std::vector<std::string> firstBlock = {
        shown(b(0, 0), "#.0"),    shown(b(1, 0)), shown(b(2, 0), "#0.000"), shown(b(1, 1)),
        shown(b(2, 1), "#0.000"), shown(b(1, 2)), shown(b(2, 2), "#0.000")};
    EXPECT_EQ(firstBlock, (std::vector<std::string>{"20,0", "N{gt,1}g", "1,000", " N{t,2}p", "2,000",
                                                    " N{t,2}c", "3,000"}));
    EXPECT_TRUE(b(0, 1).isEmpty());
    EXPECT_TRUE(b(1, 3).isEmpty());
    EXPECT_EQ(shown(b(0, 4), "#.0"), "25,0");
}

TEST(InfluenceCoefficientPage, InfluenceTable) {
    // Own data set as its own reference: the first angle value reads 1 where the coefficient is positive;
    // a reference KGA of 0 writes "–" across that row only.
    StudyFixture f(2);
    f.run.exec("UPDATE E2 SET VAR = 1, BE = 90, DEBE = 10, NBE = 2 WHERE ID = 7");
    f.store(7, 2, upTo(2), [](int i, int j) { return i == 1 ? 0.0 + j : 1 + i + 0.5 * j; });
    ASSERT_TRUE(f.load("mdiSEITE9"));
    const TableBlock h = f.influence->influenceHeader();
    EXPECT_EQ(shown(h(2, 0)), "{g,1}b [°]");
    EXPECT_EQ((std::vector<std::string>{shown(h(2, 1)), shown(h(3, 1)), shown(h(4, 1))}),
              (std::vector<std::string>{"90,0", "100,0", "110,0"}));
    const TableBlock b = f.influence->influenceBody();
    EXPECT_EQ(shown(b(1, 0)), "g{gt,1}g");
    EXPECT_EQ(shown(b(1, 1)), "g{t,1}q");
    EXPECT_EQ(shown(b(1, 2)), "g{t,1}c");
    for (std::size_t r : {0u, 1u, 2u, 5u, 6u, 8u, 9u, 10u}) {
        EXPECT_EQ(shown(b(2, r)), "1,000") << r;
    }
    EXPECT_EQ(shown(b(2, 4)), "–");
    EXPECT_EQ(shown(b(4, 4)), "–");
    EXPECT_EQ(shown(b(3, 5)), "2,000");
    EXPECT_EQ(shown(b(3, 6)), "1,500");
    EXPECT_TRUE(f.run.dialogs.shown().empty());
}

TEST(InfluenceCoefficientPage, UnpairedAnglesAndAReferenceWithoutRows) {
    StudyFixture f(2);
    f.reference(8, 20, 10, 1, 1);
    f.store(7, 2, upTo(2));
    ASSERT_TRUE(f.load("mdiSEITE9"));
    const TableBlock b = f.influence->influenceBody();
    ASSERT_EQ(b.rows(), 11u);
    EXPECT_EQ(shown(b(0, 0), "#.0"), "20,0");
    EXPECT_TRUE(b(0, 4).isEmpty()); // 25 does not pair: the reserved rows stay empty
    EXPECT_TRUE(b(2, 8).isEmpty());

    StudyFixture none(2);
    none.reference(8, 20, 5, 2, -1);
    none.store(7, 2, upTo(2));
    ASSERT_TRUE(none.load("mdiSEITE9"));
    // A reference without results shows every friction angle of its input, and the study every row, with
    // "–" and the note why below each table.
    const TableBlock r = none.influence->referenceBody();
    EXPECT_EQ(shown(r(2, 0)), "–") << "no zeros for a reference without results";
    EXPECT_EQ(none.influence->referenceNote(), "Bezugsdatensatz Bezug ist nicht berechnet.");
    EXPECT_EQ(shown(r(0, 8), "#.0"), "30,0");
    EXPECT_EQ(shown(r(2, 9)), "–");
    const TableBlock i = none.influence->influenceBody();
    ASSERT_EQ(i.rows(), 11u);
    for (std::size_t row : {0u, 4u, 8u}) {
        EXPECT_EQ(shown(i(0, row), "#.0"), std::to_string(20 + 5 * (row / 4)) + ",0") << row;
        EXPECT_EQ(shown(i(2, row)), "–") << row;
        EXPECT_EQ(shown(i(4, row + 2)), "–") << row;
    }
    const std::string note = "– Bezugsdatensatz Bezug ist nicht berechnet.";
    EXPECT_NE(none.pictureText("mdiSEITE9", 0).find("Bezugsdatensatz Bezug ist"), std::string::npos)
        << none.pictureText("mdiSEITE9", 0);
    EXPECT_NE(none.pictureText("mdiSEITE9", 1).find(note), std::string::npos)
        << none.pictureText("mdiSEITE9", 1);
}

// Below the influence factors a footing's page says which N gamma they are formed from: the weight's alone,
// or that of the field with surcharge and cohesion with the values of lambda = (q + c cot phi) / (gamma B)
// of both data sets. A wall's says nothing of it.
TEST(InfluenceCoefficientPage, AFootingSaysWhichNGammaItsFactorsUse) {
    struct Case {
        const char* name;
        int PTYP;
        double q, c, referenceQ, referenceC;
        const char* note; // none: no such line
    };
    const Case cases[] = {
        {"weight alone", 3, 0, 0, 0, 0, "Faktoren von Nγ aus Nγ nur des Eigengewichts (Tabellenwerte)"},
        {"alike", 3, 19, 5, 19, 5, "q = 19, c = 5, γ = 19, B = 2 (Bezug ebenso)"},
        {"the reference without load", 3, 10, 0, 0, 0,
         "mit q = 10, c = 0, γ = 19, B = 2: λ = 0,263; Bezug q = 0, c = 0, γ = 19, B = 2: λ = 0"},
        {"wall", 1, 10, 0, 10, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StudyFixture f(2);
        f.reference(8, 20, 5, 2, 2);
        f.store(7, 2, upTo(2));
        f.run.exec("UPDATE E2 SET PTYP = ?, HB = 2 WHERE ID IN (7, 8)", {whole(c.PTYP)});
        f.run.exec("UPDATE E3 SET GAZ = 19 WHERE ID IN (7, 8)");
        f.run.exec("UPDATE E2 SET A1R = ? WHERE ID = 7", {num(c.q)});
        f.run.exec("UPDATE E3 SET C = ? WHERE ID = 7", {num(c.c)});
        f.run.exec("UPDATE E2 SET A1R = ? WHERE ID = 8", {num(c.referenceQ)});
        f.run.exec("UPDATE E3 SET C = ? WHERE ID = 8", {num(c.referenceC)});
        ASSERT_TRUE(f.load("mdiSEITE9"));
        // The note's lines read as one text, its runs joined.
        std::string runs = f.pictureText("mdiSEITE9", 1);
        for (std::size_t at = runs.find("|   "); at != std::string::npos; at = runs.find("|   ", at)) {
            runs.replace(at, 4, " ");
        }
        std::string text;
        std::copy_if(runs.begin(), runs.end(), std::back_inserter(text), [](char ch) { return ch != '|'; });
        if (c.note != nullptr) {
            EXPECT_NE(text.find(c.note), std::string::npos) << text;
        } else {
            EXPECT_EQ(text.find("Faktoren von"), std::string::npos) << text;
        }
        EXPECT_TRUE(f.run.dialogs.shown().empty());
    }
}

// A reference that is not in the project (deleted, or never chosen) is named as missing, not as "not
// calculated", and its table shows no friction angle and no angle of its own.
TEST(InfluenceCoefficientPage, AReferenceThatIsNotThereIsNamedSoAndShowsNoAngles) {
    {
        StudyFixture f(2);
        f.run.exec("UPDATE E4 SET BID = 9 WHERE ID = 7");
        f.store(7, 2, upTo(2));
        ASSERT_TRUE(f.load("mdiSEITE9"));
        EXPECT_TRUE(f.influence->referenceMissing());
        EXPECT_EQ(f.influence->referenceNote(), "Bezugsdatensatz Nr. 9 ist nicht vorhanden.");
        const TableBlock r = f.influence->referenceBody();
        EXPECT_EQ(shown(r(0, 0), "#0.0"), "–") << "no friction angle of 0,0";
        EXPECT_EQ(shown(r(2, 0)), "–");
        const float none = std::numeric_limits<float>::quiet_NaN();
        EXPECT_EQ(shown(f.influence->referenceHeader(none, none, none)(1, 0)),
                  "{g,1}a = –, {g,1}b = –, {g,1}d = –");
        EXPECT_TRUE(f.run.dialogs.shown().empty());
    }
    // A reference that is there keeps its angles.
    StudyFixture f(2);
    f.reference(8, 20, 5, 2, 2);
    f.store(7, 2, upTo(2));
    ASSERT_TRUE(f.load("mdiSEITE9"));
    EXPECT_FALSE(f.influence->referenceMissing());
    EXPECT_EQ(shown(f.influence->referenceBody()(0, 0), "#0.0"), "20,0");
    EXPECT_EQ(shown(f.influence->referenceHeader(5, 80, 10)(1, 0)),
              "{g,1}a = 5°, {g,1}b = 80°, {g,1}d = 10°");
}

TEST(InfluenceCoefficientPage, StaleInputShowsEveryStoredStepAndPrintsAtItsPlaces) {
    StudyFixture f(2);
    f.store(7, 3, upTo(3));
    f.run.exec("UPDATE E3 SET NPH = 1 WHERE ID = 7");
    f.run.exec("UPDATE E2 SET NAL = 1 WHERE ID = 7");
    auto* page = f.load("mdiSEITE9");
    ASSERT_TRUE(page);
    EXPECT_EQ(f.influence->referenceBody().rows(), 15u);
    EXPECT_EQ(f.influence->influenceBody().rows(), 15u);
    EXPECT_EQ(f.influence->influenceHeader().columns(), 6u);
    EXPECT_FALSE(f.influence->influenceBody()(5, 14).isEmpty());
    page->BILD(0, 1, -3, 5);
    page->BILD(1, 1, -3, 5);
    EXPECT_DOUBLE_EQ(page->picture(0).TABELLE->EXDL(), 12);
    EXPECT_DOUBLE_EQ(page->picture(1).TABELLE->EXDL(), 67);
    EXPECT_DOUBLE_EQ(page->picture(1).TABELLE->EYDO(), 40);
    EXPECT_TRUE(f.run.dialogs.shown().empty());
}

// On paper both tables print every block and the influence table every angle column: pieces of whole blocks
// and of the columns that fit the influence table's picture, down, then across; the reference table beside
// each piece shows the same blocks, the chart stands on the first sheet only.
TEST(InfluenceCoefficientPage, PrintsEveryBlockAndColumnOnAsManySheetsAsTheyNeed) {
    struct Case {
        int NPH; // friction angles NPH + 1, own and reference
        int NAL; // angle columns NAL + 1
        std::size_t sheets;
        std::vector<std::size_t> firstBlocks, blocks, firstColumns, columns; // per sheet
    };
    const Case cases[] = {
        {4, 4, 1, {0}, {5}, {0}, {5}},
        {4, 10, 3, {0, 0, 0}, {5, 5, 5}, {0, 5, 10}, {5, 5, 1}},
        {20, 4, 3, {0, 8, 16}, {8, 8, 5}, {0, 0, 0}, {5, 5, 5}},
        {9, 6, 4, {0, 8, 0, 8}, {8, 2, 8, 2}, {0, 0, 5, 5}, {5, 5, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.NPH) + "/" + std::to_string(c.NAL));
        StudyFixture f(2);
        f.study(c.NPH, c.NAL);
        auto* page = f.load("mdiSEITE9");
        ASSERT_TRUE(page);
        EXPECT_EQ(f.influence->printedSheets(*page, 1), c.sheets);
        EXPECT_EQ(f.influence->printedSheets(*page, 0), c.sheets);
        EXPECT_EQ(f.influence->printedSheets(*page, 2), 1u);
        for (std::size_t s = 0; s < c.sheets; ++s) {
            const auto piece = f.influence->printedInfluencePiece(*page, s);
            EXPECT_EQ(piece.firstBlock, c.firstBlocks[s]) << s;
            EXPECT_EQ(piece.blocks, c.blocks[s]) << s;
            EXPECT_EQ(piece.firstColumn, c.firstColumns[s]) << s;
            EXPECT_EQ(piece.columns, c.columns[s]) << s;
            const auto beside = f.influence->printedReferencePiece(*page, s);
            EXPECT_EQ(beside.firstBlock, piece.firstBlock) << s;
            EXPECT_EQ(beside.blocks, piece.blocks) << s;
        }
        page->DRUCKEN();
        const auto sheets = f.host.printJobs.printedSheets();
        ASSERT_EQ(sheets.size(), c.sheets);
        for (std::size_t s = 0; s < sheets.size(); ++s) {
            const auto piece = f.influence->printedInfluencePiece(*page, s);
            std::size_t angleHeads = 0;
            bool chart = false;
            for (const TextRun& run : textRuns(*sheets[s])) {
                // The influence table's texts stay left of the chart's picture (162 mm on paper).
                if (run.left >= 67 && run.left < 162) {
                    EXPECT_LE(run.right, 162.01) << run.text;
                    angleHeads += run.text.ends_with(",0") && run.top < 60 && run.left > 95 ? 1 : 0;
                }
                chart = chart || run.text.starts_with("Einflu");
            }
            EXPECT_EQ(angleHeads, piece.columns) << s;
            EXPECT_EQ(chart, s == 0) << s;
        }
    }
}

// On the screen the influence table shows the angle columns that fit its picture (beside the vertical bar
// when its rows need one); a horizontal bar below it brings the others into view.
TEST(InfluenceCoefficientPage, ScrollsAcrossWhenTheAngleColumnsDoNotFit) {
    struct Case {
        int NPH;
        int NAL;
        std::size_t shown; // 0: all, the bar hidden
    };
    for (const Case c : {Case{4, 4, 0}, Case{4, 5, 5}, Case{20, 4, 4}, Case{20, 10, 4}}) {
        SCOPED_TRACE(std::to_string(c.NPH) + "/" + std::to_string(c.NAL));
        StudyFixture f(2);
        f.study(c.NPH, c.NAL);
        auto* page = f.load("mdiSEITE9");
        ASSERT_TRUE(page);
        auto* across = f.host.window("mdiSEITE9").bar(1, "hscBILD92");
        ASSERT_NE(across, nullptr);
        const auto heads = [&] {
            std::vector<std::string> out;
            for (const auto& op : f.host.window("mdiSEITE9").picture(1).ops("text")) {
                if (op.text.ends_with(",0") && op.values[1] < 20 && op.values[0] > 25) {
                    out.push_back(op.text);
                }
            }
            return out;
        };
        if (c.shown == 0) {
            EXPECT_FALSE(across->visible());
            EXPECT_EQ(heads().size(), static_cast<std::size_t>(c.NAL + 1));
            continue;
        }
        ASSERT_TRUE(across->visible());
        EXPECT_EQ(across->maximum(), static_cast<int>(c.NAL + 1 - c.shown));
        EXPECT_EQ(heads().front(), "0,0");
        EXPECT_EQ(heads().size(), c.shown);
        across->setValue(across->maximum());
        page->BILD(1, 0, 0, 0);
        EXPECT_EQ(heads().back(), std::to_string(5 * c.NAL) + ",0");
        EXPECT_EQ(heads().size(), c.shown);
    }
}

TEST(CoefficientStudy, ProgressOfManyStepsDoesNotOverflow) {
    EXPECT_FLOAT_EQ(content::studies::stepProgress(10, 30, 1, 2), 20);
    EXPECT_FLOAT_EQ(content::studies::stepProgress(55, 10, 3, 4), 61);
    // 2000 × 30 is beyond a 16-bit product.
    EXPECT_FLOAT_EQ(content::studies::stepProgress(10, 30, 2000, 2999), 30);
    EXPECT_FLOAT_EQ(content::studies::stepProgress(65, 30, 5000, 9999), 80);
}

TEST(CoefficientPages, AWeightCoefficientThatCouldNotBeComputedShowsADash) {
    // The study is its own reference; friction angle 25 (I1 1) missed HB at its second angle, friction
    // angle 30 (I1 2) at its first, the reference's.
    StudyFixture f(2);
    f.store(7, 2, upTo(2));
    f.run.exec("UPDATE A10 SET KGA = NULL WHERE (I1 = 1 AND I2 = 1) OR (I1 = 2 AND I2 = 0)");
    ASSERT_TRUE(f.load("mdiSEITE8"));
    const TableBlock grid = f.grid->body();
    EXPECT_EQ(shown(grid(3, 4)), "–");
    EXPECT_EQ(shown(grid(2, 8)), "–");
    EXPECT_EQ(shown(grid(2, 4)), "2,000");
    EXPECT_EQ(shown(grid(3, 5)), "3,500") << "KV of the same point is a number";

    ASSERT_TRUE(f.load("mdiSEITE9"));
    EXPECT_EQ(shown(f.influence->referenceBody()(2, 8)), "–");
    EXPECT_EQ(shown(f.influence->referenceBody()(2, 4)), "2,000");
    const TableBlock influence = f.influence->influenceBody();
    EXPECT_EQ(shown(influence(3, 4)), "–");
    EXPECT_EQ(shown(influence(2, 4)), "1,000");
    EXPECT_EQ(shown(influence(2, 8)), "–");
    // One dash everywhere, and below the influence table why.
    EXPECT_NE(f.pictureText("mdiSEITE9", 1).find("– Beiwert oder Bezugsbeiwert nicht gegeben"),
              std::string::npos)
        << f.pictureText("mdiSEITE9", 1);
    EXPECT_TRUE(f.run.dialogs.shown().empty());
}

TEST(InfluenceCoefficientPage, AnglesShowTheirLeadingDigitAndTheReferenceHeaderStaysInItsCell) {
    StudyFixture f(2);
    f.run.exec("UPDATE E2 SET AL = -0.5, DEAL = 0.5, NAL = 2 WHERE ID = 7");
    f.reference(8, 20, 5, 2, 2);
    f.run.exec("UPDATE E2 SET AL = -145, BE = 120, DE2R = -130 WHERE ID = 8");
    f.store(7, 2, upTo(2));
    auto* page = f.load("mdiSEITE9");
    ASSERT_TRUE(page);
    const TableBlock h = f.influence->influenceHeader();
    EXPECT_EQ((std::vector<std::string>{shown(h(2, 1)), shown(h(3, 1)), shown(h(4, 1))}),
              (std::vector<std::string>{"-0,5", "0,0", "0,5"}));
    // On screen and paper no text of the page overprints another, and the reference's angles stay right of
    // the double line after the friction angle column and inside the table.
    auto& screen = f.host.window("mdiSEITE9");
    for (std::size_t k = 0; k < 3; ++k) {
        const auto overlaps = overlappingTextRuns(screen.picture(k));
        EXPECT_TRUE(overlaps.empty()) << "picture " << k << "\n" << describe(overlaps);
    }
    // The header's first row: the friction angle's sign in the first column, then the angles' runs.
    const drawing::RecordingCanvas& reference = screen.picture(0);
    const auto frame = reference.ops("box").front().values; // left, top, right, bottom of the header
    const auto runs = textRuns(reference);
    ASSERT_GE(runs.size(), 2u);
    std::size_t angles = 0;
    for (std::size_t k = 1; k < runs.size() && runs[k].top < runs[0].bottom; ++k) {
        EXPECT_GE(runs[k].left, frame[0] + 11.5) << runs[k].text;
        EXPECT_LE(runs[k].right, frame[2]) << runs[k].text;
        ++angles;
    }
    EXPECT_GE(angles, 3u);
    page->DRUCKEN();
    ASSERT_FALSE(f.host.printJobs.printed().empty());
    const auto printed = overlappingTextRuns(*f.host.printJobs.printed().back()->sheet);
    EXPECT_TRUE(printed.empty()) << describe(printed);
}

// A grid point the study skipped keeps its column: "–" for its three coefficients, and below the grid the
// list of skipped points, grouped by reason, as "friction angle / varied angle" pairs.
TEST(CoefficientGridPage, SkippedGridPointsAreListedWithTheirReason) {
    StudyFixture f;
    f.store(7, 2, upTo(2));
    f.run.exec(
        "UPDATE A10 SET KGA = NULL, KV = NULL, KAC = NULL, GRUND = 'δ2 > 0: maßgebend ist die andere Seite' "
        "WHERE ID = 7 AND ((I1 = 0 AND I2 = 2) OR (I1 = 1 AND I2 = 2))");
    f.run.exec(
        "UPDATE A10 SET KGA = NULL, KV = NULL, KAC = NULL, GRUND = 'Zug am Kopf der Wand' WHERE ID = 7 "
        "AND I1 = 2 AND I2 = 0");
    // A discontinuity's grid point has no KAC: a dash, but no skipped point.
    f.run.exec("UPDATE A10 SET KAC = NULL WHERE ID = 7 AND I1 = 0 AND I2 = 0");
    ASSERT_TRUE(f.load("mdiSEITE8"));
    const TableBlock b = f.grid->body();
    for (std::size_t line = 0; line < 3; ++line) {
        EXPECT_EQ(shown(b(4, line)), "–") << line;
        EXPECT_EQ(shown(b(2, 8 + line)), "–") << line;
        EXPECT_EQ(shown(b(3, line)), shown(CellValue(1.5f + static_cast<float>(line)))) << line;
    }
    ASSERT_EQ(f.grid->grid().skipped.size(), 3U);
    const std::string text = f.pictureText("mdiSEITE8", 0);
    EXPECT_NE(text.find("Nicht berechnete Punkte (–):|"), std::string::npos) << text;
    // The Greek letters of the markup are runs of their own.
    EXPECT_NE(
        text.find("  δ2 > 0: maßgebend ist die andere Seite: |φ| 20,0 / |α| 10,0; |φ| 25,0 / |α| 10,0|"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("  Zug am Kopf der Wand: |φ| 30,0 / |α| 0,0|"), std::string::npos) << text;
    EXPECT_EQ(shown(b(2, 2)), "–");
    EXPECT_TRUE(f.run.dialogs.shown().empty());
}

// Every stored value stands under its own angles (PH, V), whatever keys the build that stored it gave its
// row: an earlier build numbered the angles of a row from its first computed one. A row whose angle is no
// step of the input (changed since) stands at its keys. Both coefficient pages place them alike.
TEST(CoefficientGridPage, EveryStoredValueStandsUnderItsOwnAngles) {
    StudyFixture f(2);
    // Alpha 0, 5, 10 (NAL 2), phi 20, 25, 30 (NPH 2); the angle 0 of phi 20 was skipped, the others keyed
    // from 0, and phi 30 stored under I1 0.
    const struct {
        int I1, I2;
        double PH, V, KGA;
    } rows[] = {{0, 0, 20, 5, 11},  {0, 1, 20, 10, 12}, {1, 0, 25, 0, 20},  {1, 1, 25, 5, 21},
                {1, 2, 25, 10, 22}, {0, 2, 30, 0, 30},  {2, 2, 30, 7.5, 99}};
    for (const auto& r : rows) {
        f.run.exec("INSERT INTO A10 (ID, I1, I2, PH, V, KGA, KV, KAC) VALUES (7, ?, ?, ?, ?, ?, 1, 1)",
                   {whole(r.I1), whole(r.I2), num(r.PH), num(r.V), num(r.KGA)});
    }
    f.reference(8, 20, 5, 2, 2);
    ASSERT_TRUE(f.load("mdiSEITE8"));
    const TableBlock b = f.grid->body();
    EXPECT_EQ(shown(b(2, 0)), "–") << "phi 20, alpha 0: skipped, no row";
    EXPECT_EQ(shown(b(3, 0)), "11,000");
    EXPECT_EQ(shown(b(4, 0)), "12,000");
    EXPECT_EQ(shown(b(2, 4)), "20,000");
    EXPECT_EQ(shown(b(4, 4)), "22,000");
    EXPECT_EQ(shown(b(2, 8)), "30,000") << "phi 30 by its angle, not its key I1 0";
    EXPECT_EQ(shown(b(4, 8)), "99,000") << "an angle that is no step: at its keys";
    ASSERT_TRUE(f.load("mdiSEITE9"));
    // The influence table: own / reference (1 for phi 20 and 25, stored with KGA 1 + i).
    const TableBlock q = f.influence->influenceBody();
    EXPECT_EQ(shown(q(3, 0)), "11,000");
    EXPECT_EQ(shown(q(4, 4)), "11,000");
}

// The grid points whose net was lengthened are listed below the grid with the Δl each was computed with,
// after the skipped ones, beside the Δl entered.
TEST(CoefficientGridPage, LengthenedGridPointsAreListedWithTheirSpacing) {
    StudyFixture f;
    f.store(7, 2, upTo(2));
    f.run.exec("INSERT INTO E5 (ID, KZ, ANI, DEL) VALUES (7, 0, 21, 0.4)");
    f.run.exec("UPDATE A10 SET DELB = 0.5125 WHERE ID = 7 AND I1 = 2 AND I2 = 1");
    f.run.exec("UPDATE A10 SET DELB = 0.6 WHERE ID = 7 AND I1 = 2 AND I2 = 2");
    ASSERT_TRUE(f.load("mdiSEITE8"));
    ASSERT_EQ(f.grid->grid().lengthened.size(), 2U);
    const std::string text = f.pictureText("mdiSEITE8", 0);
    EXPECT_NE(text.find("Mit verlängertem Netz berechnete Punkte (eingegeben |Δ|l = 0,400 m):|"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("|φ| 30,0 / |α| 5,0: |Δ|l = 0,513 m; |φ| 30,0 / |α| 10,0: |Δ|l = 0,600 m|"),
              std::string::npos)
        << text;
    EXPECT_TRUE(f.run.dialogs.shown().empty());

    // A spacing below a decimetre takes more decimals: every Δl of the list as many.
    content::studies::CoefficientGrid grid;
    grid.lengthened = {{0, 0, 0.129}, {0, 1, 0.0955}};
    content::studies::StudyInput input;
    input.phi = {30, 5, 0};
    input.angle = {0, 5, 1};
    const auto lines = content::studies::lengthenedPointLines(grid, input, "{g,1}a", ',', 200, 0.05);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Mit verlängertem Netz berechnete Punkte (eingegeben {g,1}Dl = 0,0500 m):");
    EXPECT_EQ(lines[1],
              "  {g,1}f 30,0 / {g,1}a 0,0: {g,1}Dl = 0,1290 m; {g,1}f 30,0 / {g,1}a 5,0: {g,1}Dl = 0,0955 m");
}

// On paper the list of skipped points follows the grid and continues on further sheets like a table's rows:
// each line printed once, in order, and no sheet without grid or list.
TEST(CoefficientGridPage, TheListOfSkippedPointsContinuesAcrossSheetsPrintedOnce) {
    StudyFixture f;
    f.study(12, 19);
    // 260 grid points skipped, each for a reason of its own: a line each.
    f.run.exec("UPDATE A10 SET KGA = NULL, KV = NULL, KAC = NULL, GRUND = 'Grund ' || I1 || '/' || I2 "
               "WHERE ID = 7");
    layout::PageForm* page = f.load("mdiSEITE8");
    ASSERT_NE(page, nullptr);
    page->DRUCKEN();
    const auto sheets = f.host.printJobs.printedSheets();
    std::vector<std::string> listed;
    for (const auto* sheet : sheets) {
        std::size_t lines = 0;
        bool grid = false;
        for (const auto& op : sheet->ops("text")) {
            if (op.text.starts_with("  Grund ")) {
                listed.push_back(op.text);
                ++lines;
            }
            grid = grid || op.text.starts_with("Beiwerte: ");
        }
        EXPECT_TRUE(grid || lines > 0) << "a sheet without grid or list";
    }
    ASSERT_EQ(listed.size(), 260u);
    EXPECT_EQ(listed.front(), "  Grund 0/0: ");
    EXPECT_EQ(listed.back(), "  Grund 12/19: ");
    EXPECT_LE(sheets.size(), 1 + page->printedSheetCount() / 2 + 4) << "the list is not repeated";
    EXPECT_EQ(sheets.size(), page->printedSheetCount());
    // On the screen the list takes at most half the picture; its own bar brings every line into view, the
    // last one at the bar's end, and nothing leaves the picture.
    const double height = page->definition().pictures[0].height;
    auto* list = f.host.window("mdiSEITE8").bar(0, "vscLISTE81");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->visible());
    const auto listedOnScreen = [&] {
        std::vector<std::string> lines;
        for (const auto& run : textRuns(f.host.window("mdiSEITE8").picture(0))) {
            EXPECT_LE(run.bottom, height) << run.text;
            if (run.text.starts_with("  Grund ")) {
                lines.push_back(run.text);
            }
        }
        return lines;
    };
    const std::vector<std::string> first = listedOnScreen();
    ASSERT_FALSE(first.empty());
    EXPECT_LE(static_cast<double>(first.size()) * layout::kNoteLineHeight, height / 2);
    EXPECT_EQ(first.front(), "  Grund 0/0: ");
    EXPECT_EQ(f.pictureText("mdiSEITE8", 0).find("weitere Zeilen"), std::string::npos);
    list->setValue(list->maximum());
    // The heading scrolled out: one point line more.
    const std::vector<std::string> last = listedOnScreen();
    ASSERT_EQ(last.size(), first.size() + 1);
    EXPECT_EQ(last.back(), "  Grund 12/19: ");
    // Every line is reachable: as many bar steps as lines beyond the shown ones.
    EXPECT_EQ(static_cast<std::size_t>(list->maximum()) + first.size(), listed.size());
}

// A footing under a surcharge and in cohesive soil: below each friction angle's N gamma of the field the N
// gamma of its weight alone (KGA0), below the friction angle lambda = (q + c cot phi) / (gamma B), and below
// the grid a note saying which is which, on the screen and on paper. A dash in the KGA0 row is said why: the
// results of a version without the column, or a weight-alone net that could not be computed. A wall under
// the same loads, and a footing under its weight alone, keep their three rows.
TEST(CoefficientGridPage, AFootingsGridGivesTheWeightsOwnNGammaBesideTheFields) {
    const struct {
        const char* name;
        int PTYP;
        double q, c;
        const char* change; // on A10 after the rows are stored
        const char* dashNote;
    } cases[] = {
        {"all given", 3, 19, 5, "", nullptr},
        {"surcharge alone", 3, 19, 0, "", nullptr},
        {"an earlier version", 3, 19, 5, "ALTER TABLE A10 DROP COLUMN KGA0",
         " Ergebnis einer früheren Version, bitte neu berechnen|"},
        {"one weight-alone net refused", 3, 19, 5, "UPDATE A10 SET KGA0 = NULL WHERE I1 = 1 AND I2 = 2",
         " das Netz nur aus Eigengewicht lässt sich nicht rechnen|"},
        {"weight alone", 3, 0, 0, "", nullptr},
        {"a wall", 1, 19, 5, "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StudyFixture f;
        f.run.exec("UPDATE E2 SET PTYP = ?, A1R = ?, HB = 2 WHERE ID = 7", {whole(c.PTYP), num(c.q)});
        f.run.exec("UPDATE E3 SET C = ?, GAZ = 19 WHERE ID = 7", {num(c.c)});
        f.store(7, 2, upTo(2));
        f.run.exec("UPDATE A10 SET KGA0 = KGA / 2 WHERE ID = 7");
        if (*c.change != 0) {
            f.run.exec(c.change);
        }
        layout::PageForm* page = f.load("mdiSEITE8");
        ASSERT_NE(page, nullptr);
        const TableBlock b = f.grid->body();
        const bool differs = c.PTYP == 3 && (c.q > 0 || c.c > 0);
        if (!differs) {
            EXPECT_EQ(b.rows(), 11u);
            EXPECT_EQ(shown(b(1, 1)), c.PTYP == 3 ? "N{t,1}q" : "K{t,1}a{t,1}q");
            EXPECT_TRUE(shown(b(0, 1)).empty());
            EXPECT_EQ(f.pictureText("mdiSEITE8", 0).find("aus dem Feld"), std::string::npos);
            continue;
        }
        // Five rows a block, the last block without its separator.
        ASSERT_EQ(b.rows(), 14u);
        const char* labels[] = {"N{gt,1}g", "N{gt,1}g{t,1}0", "N{t,1}q", "N{t,1}c"};
        for (std::size_t block = 0; block < 3; ++block) {
            const double phi = 20 + 5.0 * static_cast<double>(block);
            for (std::size_t line = 0; line < 4; ++line) {
                EXPECT_EQ(shown(b(1, 5 * block + line)), labels[line]);
            }
            EXPECT_TRUE(block == 2 || b(1, 5 * block + 4).isEmpty()) << "the separator row";
            const double lambda = (c.q + c.c / std::tan(phi * std::numbers::pi / 180)) / (19 * 2);
            EXPECT_EQ(shown(b(0, 5 * block + 1)), "{g,1}l " + shown(CellValue(lambda)));
            for (std::size_t j = 0; j < 3; ++j) {
                const double KGA = 1 + static_cast<double>(block) + 0.5 * static_cast<double>(j);
                EXPECT_EQ(shown(b(2 + j, 5 * block)), shown(CellValue(static_cast<float>(KGA))));
                const bool dash = c.dashNote != nullptr && (*c.change == 'A' || (block == 1 && j == 2));
                EXPECT_EQ(shown(b(2 + j, 5 * block + 1)),
                          dash ? "–" : shown(CellValue(static_cast<float>(KGA / 2))));
                EXPECT_EQ(shown(b(2 + j, 5 * block + 2)), shown(CellValue(static_cast<float>(KGA + 1))));
            }
        }
        const std::string text = f.pictureText("mdiSEITE8", 0);
        const std::string with = c.c > 0 ? "Auflast und Kohäsion" : "Auflast";
        EXPECT_NE(text.find(" aus dem Feld mit " + with + ", größer als N|"), std::string::npos) << text;
        EXPECT_NE(text.find("0 nur aus Eigengewicht (eigenes Netz,"), std::string::npos) << text;
        for (const char* dashNote : {" Ergebnis einer früheren Version, bitte neu berechnen|",
                                     " das Netz nur aus Eigengewicht lässt sich nicht rechnen|"}) {
            const bool expected = c.dashNote != nullptr && std::string(c.dashNote) == dashNote;
            EXPECT_EQ(expected, text.find(std::string("0:") + dashNote) != std::string::npos) << text;
        }
        // On paper too.
        page->DRUCKEN();
        std::string printed;
        for (const auto* sheet : f.host.printJobs.printedSheets()) {
            for (const auto& op : sheet->ops("text")) {
                printed += op.text + "|";
            }
        }
        EXPECT_NE(printed.find(" aus dem Feld mit " + with + ", größer als N|"), std::string::npos)
            << printed;
        EXPECT_TRUE(f.run.dialogs.shown().empty());
    }
}

// The list wraps at the width it is given and groups the points of one reason.
TEST(CoefficientGridPage, TheListOfSkippedPointsWrapsItsPoints) {
    content::studies::CoefficientGrid grid;
    for (std::int16_t j = 0; j < 6; ++j) {
        grid.skipped.push_back({1, j, "|δ2| größer als φ"});
    }
    content::studies::StudyInput input;
    input.phi = {20, 5, 2};
    input.angle = {-30, 10, 5};
    const auto lines = content::studies::skippedPointLines(grid, input, "{g,1}d", {}, '.', 60);
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_EQ(lines[0], "Nicht berechnete Punkte (–):");
    EXPECT_EQ(lines[1], "  |δ2| größer als φ: {g,1}f 25.0 / {g,1}d -30.0; {g,1}f 25.0 / {g,1}d -20.0;");
    EXPECT_EQ(lines[3], "     {g,1}f 25.0 / {g,1}d 10.0; {g,1}f 25.0 / {g,1}d 20.0");
    EXPECT_TRUE(
        content::studies::skippedPointLines(content::studies::CoefficientGrid{}, input, "", {}, ',', 60)
            .empty());
}

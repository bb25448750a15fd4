// The row rules of the point tables: the net points of a region with their separator rows and boundary
// stresses, and the coupling points with their running numbers.
#include "TablePageFixture.h"

#include "content/pointtables/CouplingPointRows.h"
#include "content/pointtables/NetPointRows.h"
#include "data/clsDATEN.h"

#include <gtest/gtest.h>

using layout::CellValue;
using layout::TableBlock;

namespace {

// Column `c` of every row as shown without a format ("" for a blank cell).
std::vector<std::string> column(const TableBlock& X, std::size_t c) {
    // Whole numbers show without decimals, 10.0 as "10", so the expected lists can be written as
    // plain numbers.
    std::vector<std::string> out;
    for (std::size_t r = 0; r < X.rows(); ++r) {
        out.push_back(X(c, r).text(','));
    }
    return out;
}

// Starting at column 0 tests the whole row; starting at 1 leaves out the point number, which a row
// without data still carries.
bool blankFrom(const TableBlock& X, std::size_t row, std::size_t firstColumn) {
    for (std::size_t c = firstColumn; c < X.columns(); ++c) {
        if (!X(c, row).isEmpty()) {
            return false;
        }
    }
    return true;
}

// The three tables work on the fixture's database context, so a test declares them after its
// fixture and they are destroyed before it.
struct Tables {
    explicit Tables(TestRun& run) : A2(run.context), A3(run.context), A4(run.context) {
        A2.ETABELLE("A2");
        A3.ETABELLE("A3");
        A4.ETABELLE("A4");
    }
    data::clsDATEN A2, A3, A4;
};

} // namespace

TEST(NetPointRows, OneRowPerPointNumberAndAnEmptyRowAfterEachNetRow) {
    struct Point {
        int j;
        bool blockEnd;
    };
    struct Case {
        const char* what;
        std::vector<Point> points;
        std::vector<std::string> numbers;
    };
    // The first case gives eight rows from five points: the numbers 10 to 15 without a gap, 14
    // filled in, and an empty row after each of the two block ends. The last case has no block end
    // and therefore no empty row.
    const Case cases[] = {
        {"two net rows, point 14 missing",
         {{10, false}, {11, false}, {12, true}, {13, false}, {15, true}},
         {"10", "11", "12", "", "13", "14", "15", ""}},
        {"one point ending its net row", {{5, true}}, {"5", ""}},
        {"no point: one empty row", {}, {""}},
        {"point numbers beyond 16 bits",
         {{40000, false}, {40001, false}, {40002, false}, {40003, false}, {40004, false}, {40005, false}},
         {"40000", "40001", "40002", "40003", "40004", "40005"}},
    };
    for (const auto& c : cases) {
        TablePageFixture f;
        for (const auto& p : c.points) {
            f.point(1, 2, p.j, p.blockEnd);
        }
        // Points of another region and of another substructure stay out.
        f.point(3, 2, 11, true);
        // Let in by mistake, this point would bring its number 99 into column 0.
        f.point(1, 1, 99, true);
        Tables t(f.run);
        // Without an A3 table the rows have ten columns, the boundary stresses left out.
        auto rows = content::pointtables::NetPointRows::build(t.A2, nullptr, 1, 2, 10);
        ASSERT_TRUE(rows) << c.what;
        EXPECT_EQ(column(*rows, 0), c.numbers) << c.what;
        EXPECT_EQ((*rows).columns(), 10u);
        for (std::size_t r = 0; r < (*rows).rows(); ++r) {
            // Row 14 also lacks data but carries its number, so it is not among the rows tested
            // here.
            if (c.numbers[r].empty()) {
                EXPECT_TRUE(blankFrom(*rows, r, 0)) << c.what << " row " << r;
            }
        }
    }
}

TEST(NetPointRows, PointRowsHoldTheValuesOfTheirA2Row) {
    TablePageFixture f;
    f.point(1, 2, 10);
    f.point(1, 2, 12, true);
    Tables t(f.run);
    auto rows = content::pointtables::NetPointRows::build(t.A2, nullptr, 1, 2, 10);
    ASSERT_TRUE(rows);
    const TableBlock& X = *rows;
    // The fixture derives the values from the point number: 10 gives 10.25 in column 2 and 110 to
    // 510 in columns 5 to 9, so a value from another point's row would show.
    const std::vector<CellValue> expected = {10.0,  110.0, 10.25, -10.0, 40.0,
                                             110.0, 210.0, 310.0, 410.0, 510.0};
    for (std::size_t c = 0; c < expected.size(); ++c) {
        EXPECT_EQ(X(c, 0), expected[c]) << "column " << c;
    }
    // Point 11 has no row: its number and blank cells.
    EXPECT_EQ(X(0, 1), CellValue(11.0));
    EXPECT_TRUE(blankFrom(X, 1, 1));
}

TEST(NetPointRows, BoundaryStressesComeByPointNumberAlone) {
    TablePageFixture f;
    f.points(2, 2, 1, 3);
    f.boundary(1);
    f.boundary(3);
    Tables t(f.run);
    // With A3 passed, columns 10 to 12 take the boundary stresses.
    auto rows = content::pointtables::NetPointRows::build(t.A2, &t.A3, 2, 2, 13);
    ASSERT_TRUE(rows);
    const TableBlock& X = *rows;
    ASSERT_EQ(X.rows(), 4u);
    EXPECT_EQ(X(10, 0), CellValue(1001.0));
    EXPECT_EQ(X(11, 0), CellValue(2001.0));
    // The values are 1000, 2000 and 3000 plus the point number: point 3 in the third row gives
    // 3003 in the last column.
    EXPECT_EQ(X(12, 2), CellValue(3003.0));
    EXPECT_EQ(X(9, 1), CellValue(502.0));
    EXPECT_TRUE(blankFrom(X, 1, 10)) << "point 2 has no A3 row";
}

TEST(CouplingPointRows, RunningNumbersFromTheFirstCouplingPointAndABlankClosingRow) {
    struct Coupling {
        int i;
        int j;
    };
    struct Case {
        const char* what;
        std::vector<Coupling> points;
        std::vector<std::string> global;
        std::vector<std::string> local;
    };
    const Case cases[] = {
        {"three points from I 4", {{4, 21}, {5, 22}, {6, 23}}, {"21", "22", "23", ""}, {"1", "2", "3", ""}},
        {"one point", {{1, 22}}, {"22", ""}, {"1", ""}},
        {"I 5 missing: point 0", {{4, 21}, {6, 23}}, {"21", "0", "23", ""}, {"1", "2", "3", ""}},
        {"no coupling point: the closing row only", {}, {""}, {""}},
    };
    for (const auto& c : cases) {
        TablePageFixture f;
        for (const auto& p : c.points) {
            f.coupling(2, p.i, p.j);
        }
        // A coupling point of substructure 1, whose 99 must not appear in the list.
        f.coupling(1, 1, 99);
        // The coordinates come from the substructure's A2 row of the point, whatever its region.
        f.point(1, 2, 21);
        // Point 22 lies in region 2 and point 21 in region 1, yet both belong to substructure 2.
        f.point(2, 2, 22);
        f.point(2, 1, 23);
        Tables t(f.run);
        auto rows = content::pointtables::CouplingPointRows::build(t.A4, t.A2, 2);
        ASSERT_TRUE(rows) << c.what;
        EXPECT_EQ(column(*rows, 0), c.global) << c.what;
        EXPECT_EQ(column(*rows, 1), c.local) << c.what;
        EXPECT_TRUE(blankFrom(*rows, (*rows).rows() - 1, 0)) << c.what;
        if (c.points.size() == 3 || c.points.size() == 1) {
            // Point 22 is the second of the three coupling points and the only one in the
            // single-point case, hence row 1 or row 0. The other two cases do not contain it.
            const std::size_t r = c.points.size() == 3 ? 1 : 0;
            EXPECT_EQ((*rows)(2, r), CellValue(22.25)) << c.what;
            EXPECT_EQ((*rows)(5, r), CellValue(122.0)) << c.what;
        }
    }
}

#include <gtest/gtest.h>

#include <cstring>

#include "data/tax_return.h"

namespace tax_return_cells_test {
namespace {

// The public walk over the record's cells: it covers the file image byte
// for byte, in order, and each cell's location holds the value that the
// image holds at its offset.
TEST(TaxReturnCells, TheWalkCoversTheImageInOrderAndFindsEachValue) {
    TaxReturnImage pattern;
    for (int i = 0; i < kTaxReturnSize; ++i) pattern[i] = static_cast<std::uint8_t>(i * 13 + 5);
    const TaxReturn record = FromImage(pattern);
    int next = 0;
    int cells = 0;
    ForEachCell([&](int offset, CellKind kind, std::size_t location, int) {
        ASSERT_EQ(offset, next) << "cell " << cells;
        const int size = CellSize(kind);
        ASSERT_LE(location + static_cast<std::size_t>(size), sizeof(TaxReturn));
        EXPECT_EQ(std::memcmp(CellAddress(record, location), pattern.data() + offset, static_cast<size_t>(size)), 0)
            << "at offset " << offset;
        next += size;
        ++cells;
    });
    EXPECT_EQ(next, kTaxReturnSize);
    // 2-byte cells up to 102, the 8 reserved bytes at 206, four 2-byte
    // cells at 2062 (in place of one of the doubles), the 16 1-byte cells
    // at 2110 (the at-risk marks and six reserved), 1-byte answer cells
    // from 3166; doubles elsewhere.
    EXPECT_EQ(cells, 51 + (206 - 102) / 8 + 8 + (2110 - 214) / 8 - 1 + 4 + 16 + (3166 - 2126) / 8 +
                         (kTaxReturnSize - 3166));
}

TEST(TaxReturnCells, EachCellsNewReturnValueIsWhatInitializationGivesIt) {
    TaxReturn record{};
    InitializeReturn(record);
    ForEachCell([&](int offset, CellKind kind, std::size_t location, int initial) {
        const std::uint8_t* value = CellAddress(record, location);
        switch (kind) {
        case CellKind::kInt16: {
            std::int16_t cell;
            std::memcpy(&cell, value, sizeof cell);
            EXPECT_EQ(cell, initial) << "at offset " << offset;
            break;
        }
        case CellKind::kDouble: {
            double cell;
            std::memcpy(&cell, value, sizeof cell);
            EXPECT_EQ(cell, initial) << "at offset " << offset;
            break;
        }
        case CellKind::kChar:
            EXPECT_EQ(static_cast<char>(*value), static_cast<char>(initial)) << "at offset " << offset;
            break;
        case CellKind::kReserved:
            EXPECT_GE(offset, 206);
            EXPECT_LT(offset, 214);
            break;
        }
    });
    EXPECT_EQ(record.filingStatus, -1);
    EXPECT_EQ(record.age[1], -1.0);
    EXPECT_EQ(record.w4AllowanceStatus[9], 'M');
}

}  // namespace
}  // namespace tax_return_cells_test

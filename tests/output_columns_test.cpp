// How the batch commands write a value in its column's format.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "cli/output_columns.h"

namespace output_columns_test {

TEST(OutputColumns, EachFormatWritesItsPlacesAndNoNegativeZero) {
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        ColumnFormat format;
        double value;
        bool written;
        const char* text;  // after "x,"
    };
    const Case cases[] = {
        {ColumnFormat::kWhole, 2, true, "2"},
        {ColumnFormat::kWhole, -1, true, "-1"},
        {ColumnFormat::kCents, 11392.68, true, "11392.68"},
        {ColumnFormat::kCents, -0.004, true, "0.00"},
        {ColumnFormat::kCents, -0.005, true, "-0.01"},
        {ColumnFormat::kCents, 999999999.99, true, "999999999.99"},
        {ColumnFormat::kPercent, 28, true, "28.00"},
        {ColumnFormat::kPercent, -19.5, true, "-19.50"},
        // The rate a position-bound column once cut to 0.40.
        {ColumnFormat::kRate, 0.396, true, "0.3960"},
        {ColumnFormat::kRate, -0.1793, true, "-0.1793"},
        {ColumnFormat::kRate, -1e-17, true, "0.0000"},
        // A rate not figured is an empty field; an amount must be a number.
        {ColumnFormat::kRate, nan, true, ""},
        {ColumnFormat::kCents, nan, false, ""},
        {ColumnFormat::kCents, inf, false, ""},
        {ColumnFormat::kRate, -inf, false, ""},
        {ColumnFormat::kCents, 1e300, false, ""},  // past the field: nothing rather than a cut figure
    };
    for (const Case& c : cases) {
        std::string text = "x,";
        EXPECT_EQ(AppendValue(text, c.format, c.value), c.written) << c.value;
        EXPECT_EQ(text, std::string("x,") + c.text) << c.value;
        if (!c.written) {
            EXPECT_EQ(ValueText(c.format, c.value), "") << c.value;
        }
    }
}

TEST(OutputColumns, TheHeaderNamesTheRowsOwnColumnThenEachInTheTablesOrder) {
    const OutputColumn columns[] = {{"filing_status", ColumnFormat::kWhole}, {"balance", ColumnFormat::kCents}};
    EXPECT_EQ(CsvHeader("file", columns), "file,filing_status,balance\n");
}

}  // namespace output_columns_test

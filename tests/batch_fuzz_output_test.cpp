// The batch fuzzer's check of an output: a finding must be a fault of the
// command, never a field its format allows.
#include <gtest/gtest.h>

#include <string>

#include "cli/return_summary.h"
#include "output_fault.h"

namespace batch_fuzz_output_test {
namespace {

TEST(BatchFuzzOutput, AFieldIsCheckedByItsColumnsFormat) {
    // --summary's header, and a line of its figures with the rates given
    // as the cells say.
    std::string header = "file";
    for (const OutputColumn& column : kSummaryColumns) (header += ',') += column.name;
    const auto summary = [&header](const std::string& name, const std::string& amounts, const std::string& rates) {
        return header + "\n" + name + ",1" + amounts + rates + "\n";
    };
    const std::string cents = ",100.00,3700.00,2350.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00";
    struct Case {
        const char* what;
        std::string output;
        std::string fault;
    };
    const Case cases[] = {
        {"every figure", summary("R.DAT", cents, ",0.1500,0.1500,0.1500,0.1500"), ""},
        {"rates not figured", summary("R.DAT", cents, ",,,,"), ""},
        {"a file name quoted for its comma", summary("\"A,B.DAT\"", cents, ",0.1500,,0.1500,"), ""},
        {"an amount missing", summary("R.DAT", ",100.00,," + cents.substr(16), ",,,,"),
         "output line 2 field 4 is no number"},
        {"a rate that is no number", summary("R.DAT", cents, ",0.1500,nan,0.1500,0.1500"),
         "output line 2 field 16 is no number"},
        {"a field too many", summary("R.DAT", cents, ",,,,,"), "output line 2 has 19 fields, the header 18"},
        {"a quote left open", summary("\"R.DAT", cents, ",,,,"), "output line 2 is no csv"},
    };
    for (const Case& c : cases) EXPECT_EQ(OutputFault(c.output, 1, kSummaryColumns), c.fault) << c.what;

    // --taxsim's columns are all figures: an empty one is a fault.
    EXPECT_EQ(OutputFault("taxsimid,fiitax,frate\n1,3833.00,15.00\n", 0), "");
    EXPECT_EQ(OutputFault("taxsimid,fiitax,frate\n1,3833.00,\n", 0), "output line 2 field 3 is no number");
}

}  // namespace
}  // namespace batch_fuzz_output_test

// The law table replaced for a batch run: a file of returns under a reform
// file gives the figures worked by hand, --compare puts its two sides
// under two laws, and a reform file that names an entry wrongly or gives
// it the wrong shape is refused with the entry's name.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string_view>
#include <string>

#include "batch_run.h"
#include "cli/batch_commands.h"
#include "cli/law_file.h"
#include "cli/taxsim.h"
#include "data/data_file.h"
#include "hang_guard.h"
#include "session.h"

namespace reform_law_test {

class ReformLaw : public Session {
protected:
    std::string Write(const char* name, const std::string& text) {
        const std::string path = Folder() + "/" + name;
        WriteBytes(path, text);
        return path;
    }
    TaxLaw Read(const std::string& json) {
        TaxLaw law{};
        std::string reason;
        EXPECT_TRUE(ReadLawFile(Write("law.json", json), law, reason)) << reason;
        return law;
    }
    // The reform of the README: 36% and 39.6% back to 31%.
    TaxLaw TopBracketsUndone() { return Read(R"({"TaxRate": [0.15, 0.28, 0.31, 0.31, 0.31]})"); }
    // Rows of single and married wage earners, the second row of the
    // status given (7: refused).
    std::string RowsFile(const char* second) {
        return Write("rows.csv", std::string("taxsimid,year,mstat,pwages\n1,1993,1,300000\n2,1993,") + second +
                                     "\n3,1993,1,30000\n");
    }
};

TEST_F(ReformLaw, TheTopBracketsUndoneTaxAHighIncomeAtThirtyOnePercent) {
    const TaxLaw reform = TopBracketsUndone();
    const std::string rows = RowsFile("2,400000");
    const auto run = [&] {
        return RunCommand([&](std::FILE* out, std::FILE* err) { return TaxsimCommand(rows, out, err); });
    };
    Ran under1993 = run();
    Ran underReform;
    {
        const ScopedTaxLaw scoped(reform);
        underReform = run();
    }
    // Single, 300000 of wages: the standard deduction of 3700 and the
    // exemption gone (AGI 191550 over 108450, past the 122500 range)
    // leave 296300. 1993: 3315 + 8792 + 19065 + 48600 + 46300 x 0.396
    // (18334.80) = 98106.80; reform: 31172 + 181300 x 0.31 = 87375.
    // Married, 400000: 393800 taxable; 1993: 35928.50 + 39600 + 143800 x
    // 0.396 = 132473.30; reform: 35928.50 + 253800 x 0.31 = 114606.50.
    // Neither reaches the minimum tax (80500, 108500). Single, 30000:
    // 23950 taxable, 3315 + 1850 x 0.28 = 3833 under both.
    ASSERT_EQ(under1993.status, 0) << under1993.err;
    ASSERT_EQ(underReform.status, 0) << underReform.err;
    const char* const header = "taxsimid,year,state,fiitax,siitax,fica,frate,srate,ficar,tfica\n";
    EXPECT_EQ(under1993.out, std::string(header) +
                                 "1,1993,0,98106.80,0.00,11057.40,39.60,0.00,0.00,5528.70\n"
                                 "2,1993,0,132473.30,0.00,11057.40,39.60,0.00,0.00,5528.70\n"
                                 "3,1993,0,3833.00,0.00,4590.00,28.00,0.00,15.30,2295.00\n");
    EXPECT_EQ(underReform.out, std::string(header) +
                                   "1,1993,0,87375.00,0.00,11057.40,31.00,0.00,0.00,5528.70\n"
                                   "2,1993,0,114606.50,0.00,11057.40,31.00,0.00,0.00,5528.70\n"
                                   "3,1993,0,3833.00,0.00,4590.00,28.00,0.00,15.30,2295.00\n");
    // The run's law ends with it.
    EXPECT_EQ(&Law(), &kLaw1993);
}

TEST_F(ReformLaw, CompareTakesEachSideUnderItsOwnLaw) {
    const TaxLaw reform = TopBracketsUndone();
    // One return saved with the answers of a TAXSIM row: a single filer
    // with 150000 of wages, in the 36% bracket. The exemption is 2350
    // less 2% for each 2500 or part of the 41550 over 108450 (17 steps,
    // 799): 1551, so 144749 is taxable. 1993: 31172 +
    // 29749 x 0.36 = 41881.64; reform: 31172 + 29749 x 0.31 = 40394.19.
    TaxsimRow row{};
    row[kYear] = 1993;
    row[kMstat] = 1;
    row[kPage] = 40;
    row[kPwages] = 150000;
    TaxReturn r;
    TaxsimReturn(row, r);
    const std::string file = Folder() + "/RICH.DAT";
    ASSERT_EQ(SaveReturnToFile(r, file).kind, SaveResult::kSaved);
    const Ran ran = RunCommand([&](std::FILE* out, std::FILE* err) {
        return CompareCommand(file, file, SummaryFormat::kCsv, out, err, kLaw1993, reform);
    });
    ASSERT_EQ(ran.status, 0) << ran.err;
    EXPECT_NE(ran.out.find("regular_tax,41881.64,40394.19,-1487.45"), std::string::npos) << ran.out;
    EXPECT_NE(ran.out.find("top_marginal_rate,0.3600,0.3100,-0.0500"), std::string::npos) << ran.out;
}

TEST_F(ReformLaw, CompareTakesAFileOfRowsUnderTwoLaws) {
    const TaxLaw reform = TopBracketsUndone();
    const std::string rows = RowsFile("7,5");
    ASSERT_TRUE(IsTaxsimRowsFile(rows));
    const Ran ran = RunCommand([&](std::FILE* out, std::FILE* err) {
        return CompareRowsCommand(rows, rows, out, err, kLaw1993, reform);
    });
    // The row refused is said once, and the others paired: the figures of
    // the file of rows above, 10731.80 less at 300000 of wages, nothing
    // changed at 30000.
    EXPECT_EQ(ran.status, 1);
    EXPECT_EQ(std::count(ran.err.begin(), ran.err.end(), '\n'), 1) << ran.err;
    EXPECT_NE(ran.err.find("line 3: column mstat"), std::string::npos) << ran.err;
    const std::string header =
        "taxsimid,year,state,fiitax_old,fiitax_new,fiitax_difference,siitax_old,siitax_new,siitax_difference,";
    EXPECT_EQ(ran.out.substr(0, header.size()), header) << ran.out;
    EXPECT_NE(ran.out.find("\n1,1993,0,98106.80,87375.00,-10731.80,0.00,0.00,0.00,11057.40,11057.40,0.00,39.60,31.00,"
                           "-8.60,"),
              std::string::npos)
        << ran.out;
    EXPECT_NE(ran.out.find("\n3,1993,0,3833.00,3833.00,0.00,"), std::string::npos) << ran.out;
    EXPECT_EQ(std::count(ran.out.begin(), ran.out.end(), '\n'), 3) << ran.out;
}

// One file under two laws: a fault of input is said once, but a row that
// fails under the new law alone is said, not taken for a repeat of the
// first run's faults.
TEST_F(ReformLaw, CompareSaysARowThatFailsUnderTheNewLawAlone) {
    // A rate no figure field can write: the tax of 300000 of wages is too
    // long a number, that of 30000 is not.
    TaxLaw beyond = kLaw1993;
    beyond.TaxRate = {0.15, 0.28, 0.31, 0.36, 1e60};
    const std::string rows = RowsFile("7,5");
    const Ran ran = RunCommand([&](std::FILE* out, std::FILE* err) {
        return CompareRowsCommand(rows, rows, out, err, kLaw1993, beyond);
    });
    EXPECT_EQ(ran.status, 1);
    EXPECT_EQ(ran.err,
              "fiscalio: line 3: column mstat: value not taxed (year 1993, state 0, mstat 1, 2, 6 or 8; no spouse "
              "on an unmarried return, a spouse's income only on a joint one; a child's age at most 93)\n"
              "fiscalio: line 2: a figure of the result cannot be written; not taxed\n"
              "fiscalio: --compare: the two files do not give the same rows and columns\n");
}

TEST_F(ReformLaw, AnEntryNamedWronglyOrOfTheWrongShapeIsRefusedByName) {
    struct Case {
        const char* json;
        const char* reason;
    };
    const Case cases[] = {
        {R"({"TopRate": 0.31})", "unknown entry \"TopRate\""},
        {R"({"TaxRate": 0.31})", "entry \"TaxRate\" takes an array of 5 numbers"},
        {R"({"TaxRate": [0.15, 0.28, 0.31, 0.31]})", "entry \"TaxRate\" takes an array of 5 numbers"},
        {R"({"PersonalExemption": "2500"})", "entry \"PersonalExemption\" takes a number"},
        {R"({"PersonalExemption": [2500]})", "entry \"PersonalExemption\" takes a number"},
        {R"({"TaxBracket": [[1, 2, 3, 4]]})", "entry \"TaxBracket\" takes an array of 5 arrays of 4 numbers"},
        {R"({"StandardDeduction": [3700, -1, 3100, 5450]})", "entry StandardDeduction: a value below 0"},
        {R"({"CareCreditIncomeStep": 0})", "entry CareCreditIncomeStep: must be above 0"},
        {R"({"EicIncomePoint": [0, 7750, 7750, 23050]})", "entry EicIncomePoint: the points must rise"},
        {R"(["TaxRate"])", "not a JSON object of entry names to values"},
        {R"({"TaxRate": [0.15, )", "not a JSON object of entry names to values"},
    };
    for (const Case& c : cases) {
        TaxLaw law{};
        std::string reason;
        EXPECT_FALSE(ReadLawFile(Write("law.json", c.json), law, reason)) << c.json;
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.json << ": " << reason;
    }
}

// Only an ordinary file of a bounded size is read, and a refusal says why:
// a device would grow the text without end, a named pipe would wait for a
// writer that never comes.
TEST_F(ReformLaw, AFileThatIsNoOrdinaryFileOrTooLargeIsRefusedWithTheReason) {
    const HangGuard guard;
    const std::string pipe = Folder() + "/pipe.json";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Spaces are white space in JSON: the file is refused for its size,
    // not for what it says.
    const std::string large = Write("large.json", "{}" + std::string(kMostLawFileBytes, ' '));
    const std::string atTheBound = Write("bound.json", "{}" + std::string(kMostLawFileBytes - 2, ' '));
    struct Case {
        std::string path;
        std::string reason;
    };
    const Case cases[] = {
        {Folder() + "/none.json", "cannot read " + Folder() + "/none.json: No such file or directory"},
        {Folder(), "cannot read " + Folder() + ": Is a directory"},
        {pipe, "cannot read " + pipe + ": not an ordinary file"},
        {"/dev/zero", "cannot read /dev/zero: not an ordinary file"},
        {large, large + ": more than 1048576 bytes, too large for a reform file"},
    };
    for (const Case& c : cases) {
        TaxLaw law{};
        std::string reason;
        EXPECT_FALSE(ReadLawFile(c.path, law, reason)) << c.path;
        EXPECT_EQ(reason, c.reason);
    }
    TaxLaw law{};
    std::string reason;
    EXPECT_TRUE(ReadLawFile(atTheBound, law, reason)) << reason;
}

TEST_F(ReformLaw, ATableOfRowsOrOfAllItsNumbersAndTheOtherEntriesKept) {
    const TaxLaw rows = Read(R"({"TaxBracket": [[1, 2, 3, 4], [5, 6, 7, 8], [1, 2, 3, 4], [1, 2, 3, 4], [5, 6, 7, 9]]})");
    const TaxLaw flat = Read(R"({"TaxBracket": [1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 1, 2, 3, 4, 5, 6, 7, 9]})");
    EXPECT_EQ(rows.TaxBracket, flat.TaxBracket);
    EXPECT_EQ(rows.Bracket(kMarriedJoint, 1), 6);
    EXPECT_EQ(rows.Bracket(kQualifyingWidow, 3), 9);
    EXPECT_EQ(rows.TaxRate, kLaw1993.TaxRate);
    EXPECT_EQ(rows.PersonalExemption, 2350);
}

TEST(TaxLawTable, EveryEntryHasAUniqueNameANoteAndItsSourceAndIsSoundIn1993) {
    std::set<std::string_view> names;
    size_t values = 0;
    for (const TaxLawEntry& entry : TaxLawEntries()) {
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
        EXPECT_FALSE(entry.note.empty()) << entry.name;
        EXPECT_FALSE(entry.source.empty()) << entry.name;
        EXPECT_EQ(entry.read(kLaw1993).size(), static_cast<size_t>(entry.rows * entry.columns)) << entry.name;
        EXPECT_EQ(FindTaxLawEntry(entry.name), &entry);
        values += entry.read(kLaw1993).size();
    }
    // Every value of the struct belongs to one entry.
    EXPECT_EQ(values * sizeof(double), sizeof(TaxLaw));
    EXPECT_EQ(TaxLawFault(kLaw1993), "");
    EXPECT_EQ(FindTaxLawEntry("taxrate"), nullptr);
}

}  // namespace reform_law_test

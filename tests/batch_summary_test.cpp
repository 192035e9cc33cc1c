// The saved return summarized without the keyboard: a whole return saved
// through the interview, then --summary and --compare over its file, as
// the batch program runs them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../bench/married_couple_keys.h"
#include "batch_run.h"
#include "flat_json.h"
#include "cli/batch_commands.h"
#include "cli/quiet_review.h"
#include "data/tax_return.h"
#include "data/tax_year_constants.h"
#include "platform/files.h"
#include "session.h"
#include "shell/menu.h"

namespace batch_summary_test {

double Cents(double amount) { return std::round(amount * 100) / 100; }

class BatchSummary : public Session {
protected:
    // The married couple of the benchmark through menu Q, saved as
    // FISCALIO.DAT; the record as the interview left it.
    void SaveMarriedCouple() {
        for (std::string_view k : kMarriedCoupleKeys) keys.Type(k);
        keys.Type("S");
        keys.Type("\r");
        keys.Type("\r");
        try {
            MainMenu();
        } catch (const ScriptExhausted&) {
        }
        interviewed = Rec();
        file = Folder() + "/FISCALIO.DAT";
        ASSERT_TRUE(PathExists(file));
    }

    // A copy of the saved return with one stored answer changed.
    std::string ChangedCopy(const char* name, void (*change)(TaxReturn&)) {
        const auto bytes = ReadWholeFile(file);
        TaxReturnImage image;
        std::memcpy(image.data(), bytes->data(), image.size());
        TaxReturn r = FromImage(image);
        change(r);
        const TaxReturnImage changed = ToImage(r);
        const std::string path = Folder() + "/" + name;
        EXPECT_TRUE(WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(changed.data()),
                                                                changed.size())));
        return path;
    }

    TaxReturn interviewed{};
    std::string file;
};

TEST_F(BatchSummary, JsonGivesTheTaxSummaryFiguresOfTheInterviewToTheCent) {
    SaveMarriedCouple();
    const Ran ran = RunCommand([&](std::FILE* out, std::FILE* err) {
        return SummaryCommand({file}, SummaryFormat::kJson, out, err);
    });
    ASSERT_EQ(ran.status, 0) << ran.err;
    EXPECT_EQ(ran.err, "");
    ASSERT_EQ(std::count(ran.out.begin(), ran.out.end(), '\n'), 1) << ran.out;
    const FlatJson json(ran.out);
    EXPECT_EQ(json.Keys(), (std::vector<std::string>{
                               "file", "filing_status", "adjusted_gross_income", "standard_or_itemized_deduction",
                               "exemptions", "taxable_income", "regular_tax", "self_employment_tax",
                               "alternative_minimum_tax", "credits", "earned_income_credit", "total_tax", "payments",
                               "balance", "top_marginal_rate", "marginal_rate_wages", "marginal_rate_interest",
                               "marginal_rate_long_term_gain"}));
    const TaxReturn& r = interviewed;
    EXPECT_EQ(json["file"], file);
    EXPECT_EQ(json["filing_status"], 2);
    EXPECT_EQ(json["total_tax"].get<double>(), Cents(kMarriedCoupleTotalTax));
    const struct {
        const char* key;
        double figure;
    } cases[] = {
        {"adjusted_gross_income", r.adjustedGrossIncome},
        {"standard_or_itemized_deduction", r.deduction},
        {"exemptions", r.exemptionAmount},
        {"taxable_income", r.taxableIncome},
        {"regular_tax", r.regularTax},
        {"self_employment_tax", r.selfEmploymentTax[0] + r.selfEmploymentTax[1]},
        {"alternative_minimum_tax", r.alternativeMinimumTax},
        {"earned_income_credit", r.earnedIncomeCredit},
        {"total_tax", r.totalTax},
        {"payments", r.payments},
        {"balance", r.totalTax - r.payments},
        {"top_marginal_rate", r.topMarginalRate},
    };
    for (const auto& c : cases)
        EXPECT_EQ(json[c.key].get<double>(), std::string(c.key) == "top_marginal_rate" ? c.figure : Cents(c.figure))
            << c.key;
    // A couple with self-employment tax and payments: figures that show.
    EXPECT_GT(json["self_employment_tax"].get<double>(), 0);
    EXPECT_EQ(json["payments"].get<double>(), 9000);
    // Half their benefits is taxable already: $100 more of anything is
    // taxed at the bracket's 28%, wages (no earned income credit) too.
    for (const char* rate : {"marginal_rate_wages", "marginal_rate_interest", "marginal_rate_long_term_gain"})
        EXPECT_EQ(json[rate].get<double>(), 0.28) << rate;
}

TEST_F(BatchSummary, TextIsThePrintedSummaryAndCsvHasAHeaderAndARowAFile) {
    SaveMarriedCouple();
    const Ran text = RunCommand([&](std::FILE* out, std::FILE* err) {
        return SummaryCommand({file}, SummaryFormat::kText, out, err);
    });
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("       TAX SUMMARY\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("TOTAL TAX     11393"), std::string::npos) << text.out;
    EXPECT_EQ(text.out.find('\r'), std::string::npos);
    EXPECT_NE(text.out.find("\n       Next $100 of interest:       $  28.00    28.0%\n"), std::string::npos) << text.out;

    const Ran csv = RunCommand([&](std::FILE* out, std::FILE* err) {
        return SummaryCommand({file, file}, SummaryFormat::kCsv, out, err);
    });
    ASSERT_EQ(csv.status, 0) << csv.err;
    const std::string header =
        "file,filing_status,adjusted_gross_income,standard_or_itemized_deduction,exemptions,taxable_income,"
        "regular_tax,self_employment_tax,alternative_minimum_tax,credits,earned_income_credit,total_tax,payments,"
        "balance,top_marginal_rate,marginal_rate_wages,marginal_rate_interest,marginal_rate_long_term_gain\n";
    ASSERT_EQ(csv.out.substr(0, header.size()), header);
    EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 3);
    EXPECT_NE(csv.out.find(",11392.68,9000.00,2392.68,"), std::string::npos) << csv.out;
}

// Every column, found by its name in the csv header, holds what the JSON
// line and --compare say of it: no format finds its column by position.
// A return in the 39.6% bracket shows the rate to four places.
TEST_F(BatchSummary, CsvJsonAndCompareAgreeOnEveryColumnByName) {
    SaveMarriedCouple();
    const std::string rich = ChangedCopy("RICH.DAT", [](TaxReturn& r) { r.otherIncome += 400000; });
    auto run = [&](SummaryFormat format, bool compare) {
        return RunCommand([&](std::FILE* out, std::FILE* err) {
            return compare ? CompareCommand(file, rich, format, out, err) : SummaryCommand({rich}, format, out, err);
        });
    };
    const Ran csv = run(SummaryFormat::kCsv, false), json = run(SummaryFormat::kJson, false),
              compare = run(SummaryFormat::kCsv, true);
    ASSERT_EQ(csv.status, 0) << csv.err;
    auto split = [](const std::string& line) {
        std::vector<std::string> fields;
        std::stringstream in(line);
        for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
        if (!line.empty() && line.back() == ',') fields.push_back("");
        return fields;
    };
    std::stringstream lines(csv.out);
    std::string headerLine, rowLine;
    std::getline(lines, headerLine);
    std::getline(lines, rowLine);
    const auto names = split(headerLine);
    const auto row = split(rowLine);
    ASSERT_EQ(names.size(), row.size()) << rowLine;
    const FlatJson object(json.out);
    std::map<std::string, std::string> newSide;  // --compare's NEW column by line
    std::stringstream compared(compare.out);
    for (std::string line; std::getline(compared, line);) {
        const auto fields = split(line);
        if (fields.size() == 4) newSide[fields[0]] = fields[2];
    }
    for (size_t i = 1; i < names.size(); ++i) {
        const std::string& name = names[i];
        EXPECT_EQ(std::stod(row[i]), object[name].get<double>()) << name;
        EXPECT_EQ(row[i], newSide[name]) << name;
        const size_t point = row[i].find('.');
        const size_t places = point == std::string::npos ? 0 : row[i].size() - point - 1;
        const size_t expected = name == "filing_status" ? 0 : name.find("rate") != std::string::npos ? 4 : 2;
        EXPECT_EQ(places, expected) << name << " " << row[i];
    }
    EXPECT_EQ(newSide["top_marginal_rate"], "0.3960");
}

TEST_F(BatchSummary, AFileThatFailsIsOneLineAndTheOthersGoOn) {
    SaveMarriedCouple();
    const std::string shortFile = Folder() + "/SHORT.DAT";
    ASSERT_TRUE(WriteFileAtomically(shortFile, "not a return"));
    // No filing status on record: the review stops at the first question.
    const std::string open = ChangedCopy("OPEN.DAT", [](TaxReturn& r) {
        r.filingStatus = -1;
        r.answerMarried = ' ';
    });
    const Ran ran = RunCommand([&](std::FILE* out, std::FILE* err) {
        return SummaryCommand({shortFile, file, Folder() + "/MISSING.DAT", open}, SummaryFormat::kCsv, out, err);
    });
    EXPECT_EQ(ran.status, 1);
    EXPECT_EQ(std::count(ran.out.begin(), ran.out.end(), '\n'), 2) << ran.out;
    EXPECT_EQ(ran.err, "fiscalio: Not a Fiscalio data file: " + shortFile + "\n" + "fiscalio: Error opening: " +
                           Folder() + "/MISSING.DAT: No such file or directory\n" + "fiscalio: " + open +
                           ": insufficient data: FILING STATUS: Married?\n");
}

TEST_F(BatchSummary, CompareShowsADifferenceOnlyOnTheLinesTheChangedAnswerReaches) {
    SaveMarriedCouple();
    // Another 1000 of payments: the payments and the balance move, the tax
    // does not.
    const std::string paid = ChangedCopy("PAID.DAT", [](TaxReturn& r) { r.otherPayments += 1000; });
    const Ran ran = RunCommand([&](std::FILE* out, std::FILE* err) {
        return CompareCommand(file, paid, SummaryFormat::kJson, out, err);
    });
    ASSERT_EQ(ran.status, 0) << ran.err;
    std::vector<std::string> changed;
    size_t start = 0;
    int lines = 0;
    while (start < ran.out.size()) {
        const size_t end = ran.out.find('\n', start);
        const FlatJson row(ran.out.substr(start, end - start));
        start = end + 1;
        if (lines++ == 0) continue;  // the files
        if (row["difference"].get<double>() != 0) changed.push_back(row["line"]);

    }
    EXPECT_EQ(lines, 18);
    EXPECT_EQ(changed, (std::vector<std::string>{"payments", "balance"}));
    // The filing status is a code: an integer, as --summary writes it.
    EXPECT_NE(ran.out.find("{\"line\":\"filing_status\",\"old\":2,\"new\":2,\"difference\":0}\n"), std::string::npos)
        << ran.out;

    const Ran text = RunCommand([&](std::FILE* out, std::FILE* err) {
        return CompareCommand(file, paid, SummaryFormat::kText, out, err);
    });
    EXPECT_NE(text.out.find("payments                                  9000.00         10000.00          1000.00"),
              std::string::npos)
        << text.out;
}

TEST_F(BatchSummary, SweepAtTodaysWagesGivesTheSummarysTotalTaxToTheCent) {
    SaveMarriedCouple();
    // The taxpayer's two jobs: 30000 and 8000.
    SweepRange today;
    today.from = today.to = 38000;
    const Ran csv = RunCommand([&](std::FILE* out, std::FILE* err) {
        return SweepCommand(file, today, SummaryFormat::kCsv, out, err);
    });
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(csv.out, "wages,total_tax,marginal_rate,balance\n38000.00,11392.68,0.2800,2392.68\n");

    // Under a reform (--law) whose second bracket is taxed at 15%, the
    // couple's next dollar of wages is too.
    TaxLaw reform = kLaw1993;
    reform.TaxRate[1] = 0.15;
    const ScopedTaxLaw scoped(reform);
    const Ran reformed = RunCommand([&](std::FILE* out, std::FILE* err) {
        return SweepCommand(file, today, SummaryFormat::kCsv, out, err);
    });
    ASSERT_EQ(reformed.status, 0) << reformed.err;
    EXPECT_NE(reformed.out.find("\n38000.00,"), std::string::npos) << reformed.out;
    EXPECT_NE(reformed.out.find(",0.1500,"), std::string::npos) << reformed.out;

}

TEST_F(BatchSummary, SweepByDefaultRunsEightyPointsToTwiceTodaysWages) {
    SaveMarriedCouple();
    const Ran json = RunCommand([&](std::FILE* out, std::FILE* err) {
        return SweepCommand(file, {}, SummaryFormat::kJson, out, err);
    });
    ASSERT_EQ(json.status, 0) << json.err;
    ASSERT_EQ(std::count(json.out.begin(), json.out.end(), '\n'), 80);
    const FlatJson last(json.out.substr(json.out.rfind('\n', json.out.size() - 2) + 1));
    EXPECT_EQ(last["wages"].get<double>(), 76000);
    EXPECT_GT(last["total_tax"].get<double>(), 11392.68);
}

// A point whose wages bring a question the return never answered (a
// credit's test below its income limit) is an error naming the question;
// the points that can be run are written all the same.
TEST_F(BatchSummary, SweepNamesTheQuestionAPointLeavesOpen) {
    SaveMarriedCouple();
    // The couple, without the spouse's job, never said whether they are
    // disabled: their income was above the credit's limit, and at lower
    // wages it is not.
    const std::string unasked = ChangedCopy("UNASKED.DAT", [](TaxReturn& r) {
        r.disabled[0] = r.disabled[1] = -1;
        for (double& job : r.wagesByJob[1]) job = 0;
    });
    SweepRange range;
    range.from = 0;
    range.to = 38000;
    range.step = 38000;
    const Ran ran = RunCommand([&](std::FILE* out, std::FILE* err) {
        return SweepCommand(unasked, range, SummaryFormat::kCsv, out, err);
    });
    EXPECT_EQ(ran.status, 1) << ran.err;
    EXPECT_EQ(ran.out, "wages,total_tax,marginal_rate,balance\n38000.00,8032.68,0.2800,-967.32\n");
    EXPECT_NE(ran.err.find(": at wages 0.00: insufficient data: "), std::string::npos) << ran.err;
    EXPECT_EQ(ran.err.find("insufficient data: \n"), std::string::npos) << ran.err;
}

TEST_F(BatchSummary, SweepRefusesARangeItCannotRun) {
    SaveMarriedCouple();
    const struct {
        SweepRange range;
        const char* says;
    } cases[] = {
        {{1000.0, 0.0, 100.0}, "--to is below --from"},
        {{0.0, 1000.0, 0.0}, "the step must be above 0"},
        {{0.0, 1e8, 1.0}, "more than 100000 points"},
        // Past every field's width: the lines would have no wages.
        {{0.0, 1e62, 1e58}, "wages beyond 999999999.99, the largest amount the interview takes"},
        {{1e62, 1e62, 1.0}, "wages beyond 999999999.99, the largest amount the interview takes"},
        {{0.0, 1000000000.0, 100000.0}, "wages beyond 999999999.99"},
    };
    for (const auto& c : cases) {
        const Ran ran = RunCommand([&](std::FILE* out, std::FILE* err) {
            return SweepCommand(file, c.range, SummaryFormat::kCsv, out, err);
        });
        EXPECT_EQ(ran.status, 2) << c.says;
        EXPECT_NE(ran.err.find(c.says), std::string::npos) << ran.err;
        EXPECT_EQ(ran.out, "") << c.says;
    }
}

}  // namespace batch_summary_test

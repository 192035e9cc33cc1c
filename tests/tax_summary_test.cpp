/*
 * Tests the tax summary and interest rate equivalency screens. TaxSummaryText and
 * InterestRateEquivalencyText are pure functions of a return or a rate. Their tests compare exact
 * text, single lines or fragments, and the count of '\n' reported as lineCount. The session tests
 * then drive TaxSummary with scripted keys through the summary, its print offer, the interest
 * screen and the B key. They also cover printing and the main menu's T. ScriptExhausted is thrown
 * once the scripted keys run out, which stops the flow mid-screen so a test can read what is
 * shown.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "estimator/tax_summary.h"
#include "session.h"
#include "shell/menu.h"

namespace tax_summary_test {
namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// An initialized return filed single, with the taxpayer's age, dependency and blindness answered.
// The header then prints no '?', and each case changes only what it tests.
TaxReturn SingleReturn() {
    TaxReturn r{};
    InitializeReturn(r);
    r.filingStatus = 1;
    r.age[0] = 40;
    r.notDependent[0] = 1;
    r.blind[0] = 0;
    return r;
}

// Every figure gets a distinct value so that a misplaced field shows. W-2 Income is
// 30000+20000=50000. Unreport Tips is 100+10+5=115. Credits is 480+1+2+3=486. REFUND is
// 6000-5384=616. Item Deduct prints 0 because no itemized amount is set.
TEST(TaxSummaryText, EveryFigureInItsPlace) {
    TaxReturn r{};
    InitializeReturn(r);
    r.filingStatus = 2;
    r.age[0] = 45;
    r.age[1] = 43;
    r.notDependent[0] = r.notDependent[1] = 1;
    r.blind[0] = 0;
    r.blind[1] = 1;
    r.dependentCount = 2;
    r.exemptionCount = 4;
    r.wagesTotal[0] = 30000;
    r.wagesTotal[1] = 20000;
    r.tipsSubjectToSocialSecurity[0] = 100;
    r.tipsUnder20[0] = 10;
    r.tipsUnder20[1] = 5;
    r.selfEmploymentIncome[0] = 2000;
    r.taxExemptInterest = 300;
    r.earnedIncome = 52000;
    r.unearnedIncome = 1500;
    r.totalIncome = 53500;
    r.totalAdjustments = 141;
    r.adjustedGrossIncome = 53359;
    r.standardDeduction = 6900;
    r.deduction = 6900;
    r.exemptionAmount = 9400;
    r.taxableIncome = 37059;
    r.regularTax = 5579;
    r.tipSocialSecurityTax[0] = 8;
    r.selfEmploymentTax[0] = 283;
    r.childCareCredit = 480;
    r.foreignTaxCredit = 1;
    r.otherCredits = 2;
    r.priorYearMinTaxCredit = 3;
    r.amtIncome = 44000;
    r.tentativeMinimumTax = 10000;
    r.totalTax = 5384;
    r.payments = 6000;
    const SummaryText s = TaxSummaryText(r);
    EXPECT_EQ(s.text,
              "\r\n\n       TAX SUMMARY\r\n\n"
              "       Taxpyr Age: 45   Dependent: No    Blind: No    File Status: MJ\r\n"
              "       Spouse Age: 43   Dependent: No    Blind: Yes\r\n"
              "       Dependents:  2   Exemptions:  4\r\n\n"
              "       W-2 Income    50000   Unreport Tips     115   Self-emp In    2000\r\n"
              "       Tx Exmt Int     300   Earned Inc      52000   Unearned In    1500\r\n"
              "       Total Inc     53500   Total Adjust      141   AGI           53359\r\n\n"
              "       Std Deduct     6900   Item Deduct         0   Deduction      6900\r\n"
              "       Exemption      9400   Taxable Inc     37059   Regular Tax    5579\r\n"
              "       Tip SSec Tx       8   Self-emp Tax      283   Credits         486\r\n"
              "       AMT Income    44000   Ten Min Tax     10000   AMT               0\r\n\n"
              "       TOTAL TAX      5384   PAYMENTS         6000   REFUND          616");
    // 17 is the number of '\n' in the text: each "\r\n" counts one and each "\r\n\n" counts two.
    // The last line has none.
    EXPECT_EQ(s.lineCount, 17);
}

// Payments above tax print REFUND. Payments at or below tax print TAX DUE, so a balanced return
// shows TAX DUE 0. With no payments only TOTAL TAX is printed. The balancing block appears only
// when a positive amount is owed, and it adds 6 lines to a single return's 16.
TEST(TaxSummaryText, RefundBalanceDueAndNoPayments) {
    struct Case {
        const char* name;
        double totalTax, payments;
        const char* totalLine;
        bool balancing;
        int lineCount;
    };
    const Case cases[] = {
        {"refund", 5000, 6200, "       TOTAL TAX      5000   PAYMENTS         6200   REFUND         1200", false, 16},
        {"tax due", 5000, 1000, "       TOTAL TAX      5000   PAYMENTS         1000   TAX DUE        4000", true, 22},
        {"balanced", 3000, 3000, "       TOTAL TAX      3000   PAYMENTS         3000   TAX DUE           0", false, 16},
        {"no payments", 5200, 0, "       TOTAL TAX      5200", true, 22},
        {"no tax, no payments", 0, 0, "       TOTAL TAX         0", false, 16},
    };
    for (const Case& c : cases) {
        TaxReturn r = SingleReturn();
        r.totalTax = c.totalTax;
        r.payments = c.payments;
        const SummaryText s = TaxSummaryText(r);
        const size_t at = s.text.find("       TOTAL TAX");
        ASSERT_NE(at, std::string::npos) << c.name;
        // The last line has no '\r': find then returns npos, and substr clamps to the rest of the
        // text.
        const std::string line = s.text.substr(at, s.text.find('\r', at) - at);
        EXPECT_EQ(line, c.totalLine) << c.name;
        EXPECT_EQ(Contains(s.text, "ESTIMATED TAX PAYMENTS NEEDED TO BALANCE"), c.balancing) << c.name;
        EXPECT_EQ(s.lineCount, c.lineCount) << c.name;
    }
}

TEST(TaxSummaryText, BalancingPaymentsPerPeriod) {
    TaxReturn r = SingleReturn();
    r.totalTax = 5200;
    const SummaryText s = TaxSummaryText(r);
    EXPECT_TRUE(Contains(s.text,
                         "       TOTAL TAX      5200\r\n\n"
                         "       ESTIMATED TAX PAYMENTS NEEDED TO BALANCE\r\n\n"
                         "       Estimated Quarterly Payments (1/15, 4/15, 6/15, 9/15):    1300.00\r\n"
                         "       Withholding Monthly:       433.33   Withholding Weekly:    100.00\r\n"
                         "       Withholding Semi-monthly:  216.67   Withholding Biweekly:  200.00"))
        << s.text;
}

// Status codes 1 to 5 print their abbreviations, and a code outside that range prints blank. The
// spouse line, which adds one to the line count, appears only for 2 and 3.
TEST(TaxSummaryText, HeaderOfEachStatus) {
    struct Case {
        int status;
        const char* taxpayerLine;
        bool spouseLine;
    };
    const Case cases[] = {
        {1, "       Taxpyr Age: 40   Dependent: No    Blind: No    File Status: S\r\n", false},
        {2, "       Taxpyr Age: 40   Dependent: No    Blind: No    File Status: MJ\r\n", true},
        {3, "       Taxpyr Age: 40   Dependent: No    Blind: No    File Status: MS\r\n", true},
        {4, "       Taxpyr Age: 40   Dependent: No    Blind: No    File Status: HH\r\n", false},
        {5, "       Taxpyr Age: 40   Dependent: No    Blind: No    File Status: QW\r\n", false},
        // undetermined, or damaged in a loaded file: blank, nothing read past the names
        {-1, "       Taxpyr Age: 40   Dependent: No    Blind: No    File Status: \r\n", false},
        {9, "       Taxpyr Age: 40   Dependent: No    Blind: No    File Status: \r\n", false},
    };
    for (const Case& c : cases) {
        TaxReturn r = SingleReturn();
        r.filingStatus = static_cast<std::int16_t>(c.status);
        r.age[1] = 38;
        r.notDependent[1] = 0;
        r.blind[1] = 1;
        const SummaryText s = TaxSummaryText(r);
        EXPECT_TRUE(Contains(s.text, c.taxpayerLine)) << c.status << s.text;
        EXPECT_EQ(Contains(s.text, "       Spouse Age: 38   Dependent: Yes   Blind: Yes\r\n"), c.spouseLine) << c.status;
        EXPECT_EQ(s.lineCount, c.spouseLine ? 17 : 16) << c.status;
    }
}

// An answer of -1 in age, dependency or blindness prints '?' in the same column width.
TEST(TaxSummaryText, UnansweredFlagsReadAsUnknown) {
    TaxReturn r = SingleReturn();
    r.notDependent[0] = -1;
    r.blind[0] = -1;
    r.age[0] = -1;
    EXPECT_TRUE(Contains(TaxSummaryText(r).text, "Taxpyr Age:  ?   Dependent: ?     Blind: ?     File Status: S"));
}

// Figures up to the largest a return can hold: a blank always between
// label and figure, every line within 79 columns (the 80th would wrap on
// the screen), and the line count the printer is told still right.
TEST(TaxSummaryText, FiguresAtTheRecordsLimitKeepTheirBlanksAndColumns) {
    // Figures run from ordinary ones up to 1e12 and -1e12. Payments vary so that refund and
    // tax-due lines at the limits are both drawn.
    struct Case {
        const char* name;
        double figure;
        double payments;
    };
    const Case cases[] = {
        {"usual figures", 12345, 1000},
        {"eight digits after a label with no blank", 10000000, 1000},
        {"the entry limit", 999999999.99, 1000},
        {"the record's limit", 1e12, 999999999.99},
        {"the record's negative limit", -1e12, 999999999.99},
        {"a refund at the record's limit", 1e11, 1e12},
    };
    for (const Case& c : cases) {
        TaxReturn r{};
        InitializeReturn(r);
        r.filingStatus = 2;
        // Every amount in the record is set to the figure, and character cells are left as
        // initialized. Ages and payments are then reset so the header and total lines stay
        // meaningful.
        VisitAmountsAndCells(r, [&](double& amount) { amount = c.figure; }, [](char&) {});
        r.age[0] = r.age[1] = 45;
        r.payments = c.payments;
        const SummaryText s = TaxSummaryText(r);
        size_t lineEnds = 0, start = 0;
        for (;;) {
            const size_t end = s.text.find('\n', start);
            std::string line = s.text.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            EXPECT_LE(line.size(), 79u) << c.name << ": " << line;
            for (size_t i = 1; i < line.size(); ++i) {
                // A digit is flagged if it directly follows a letter, or follows a '-' that itself
                // follows a non-blank. This catches a figure, or its minus sign, touching its
                // label. "W-2" is the one label allowed a digit after a dash.
                const bool digitAfterLetter = std::isdigit(static_cast<unsigned char>(line[i])) &&
                                              (std::isalpha(static_cast<unsigned char>(line[i - 1])) ||
                                               (line[i - 1] == '-' && i >= 2 && line[i - 2] != ' '));
                EXPECT_FALSE(digitAfterLetter && line.compare(i - 2, 3, "W-2") != 0) << c.name << ": " << line;
            }
            if (end == std::string::npos) break;
            ++lineEnds;
            start = end + 1;
        }
        // The text's '\n' count must equal lineCount, because the printer is told that number.
        EXPECT_EQ(static_cast<size_t>(s.lineCount), lineEnds) << c.name;
    }
}

// What the next $100 costs, figured: the bracket's rate kept, dollars and
// rates of each step, the savings, and the taxable rates at the rate on
// interest, in two columns.
NextDollar Figured(double wages, double interest, double gain, double itemized, double adjustment) {
    // figured must be set explicitly. The NextDollar{} case shows that a value-initialized one
    // prints "not figured".
    NextDollar next;
    next.figured = true;
    next.wages = {true, wages};
    next.interest = {true, interest};
    next.longTermGain = {true, gain};
    next.itemized = {true, itemized};
    next.adjustment = {true, adjustment};
    return next;
}

TEST(InterestRateEquivalency, TheNextDollarAndTheTaxableRatesAtTheRateOnInterest) {
    const SummaryText s = InterestRateEquivalencyText(0.28, Figured(28, 28, 28, -28, -28));
    EXPECT_EQ(s.text,
              "\r\n\n       INTEREST RATE EQUIVALENCY\r\n\n"
              "       Your top marginal tax rate is: 28.0% \r\n"
              "       Next $100 of wages:          $  28.00    28.0%\r\n"
              "       Next $100 of interest:       $  28.00    28.0%\r\n"
              "       Next $100 of long-term gain: $  28.00    28.0%\r\n"
              "       A $100 deduction can save $28 in tax.\r\n"
              "       A $100 adjustment (IRA, Keogh) can save $28 in tax.\r\n\n"
              "       Non Taxable Interest Rates compared to Taxable Interest Rates\r\n\n"
              "       Municipal Rate   Taxable Rate        Municipal Rate   Taxable Rate\r\n"
              "\r\n                 1.00           1.39                  7.00           9.72"
              "\r\n                 2.00           2.78                  8.00          11.11"
              "\r\n                 3.00           4.17                  9.00          12.50"
              "\r\n                 4.00           5.56                 10.00          13.89"
              "\r\n                 5.00           6.94                 11.00          15.28"
              "\r\n                 6.00           8.33                 12.00          16.67");
    EXPECT_EQ(s.lineCount, 20);
}

// When interest costs 22.5% against a 15% bracket, the table uses 22.5%: 7/0.775 = 9.032 gives
// 9.03. Unfigured, it uses the bracket's 0.31: 7/0.69 = 10.14. At 100% no taxable rate exists, and
// 0.00 is printed.
TEST(InterestRateEquivalency, EachCaseOfTheNextDollar) {
    struct Case {
        const char* name;
        double topMarginalRate;
        NextDollar next;
        std::vector<std::string> shows;
    };
    const Case cases[] = {
        {"interest dearer than the bracket: the table at its rate",
         0.15,
         Figured(15, 22.5, 22.5, 0, -22.5),
         {"Your top marginal tax rate is: 15.0%", "Next $100 of interest:       $  22.50    22.5%",
          "A $100 deduction can save $ 0 in tax.", "7.00           9.03"}},
        {"the earned income credit's phase-in: wages pay back",
         0.15,
         Figured(-3.93, 15, 15, 0, 0),
         {"Next $100 of wages:          $  -3.93    -3.9%"}},
        {"no return to run again: the bracket's rate for the table",
         0.31,
         NextDollar{},
         {"Next $100 of wages:          not figured: a question is open",
          "A $100 deduction: not figured, a question is open.", "7.00          10.14"}},
        {"a rate of 100% or more leaves no taxable rate",
         0.396,
         Figured(100, 100, 100, -40, -40),
         {"Next $100 of interest:       $ 100.00   100.0%", "1.00           0.00"}},
    };
    for (const Case& c : cases) {
        const SummaryText s = InterestRateEquivalencyText(c.topMarginalRate, c.next);
        for (const std::string& text : c.shows) EXPECT_TRUE(Contains(s.text, text)) << c.name << ": " << text << "\n" << s.text;
        EXPECT_EQ(s.lineCount, 20) << c.name;
    }
}

// A fresh single return with tax 5000 and payments 6200, which gives a refund of 1200, and a top
// rate of 0.28 for the interest screen.
class TaxSummarySession : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        NewReturn();
        TaxReturn& r = Rec();
        r.filingStatus = 1;
        r.age[0] = 40;
        r.notDependent[0] = 1;
        r.blind[0] = 0;
        r.totalTax = 5000;
        r.payments = 6200;
        r.topMarginalRate = 0.28;
    }
};

TEST_F(TaxSummarySession, TheSummaryThenTheInterestRates) {
    // With no keys scripted, TaxSummary throws at its first wait for a key. The summary and its
    // print offer are left on screen.
    EXPECT_THROW(TaxSummary(), ScriptExhausted);
    EXPECT_EQ(Row(3), "       TAX SUMMARY");
    EXPECT_TRUE(OnScreen("REFUND         1200"));
    EXPECT_TRUE(OnScreen("(Y/N=Enter)?..>")) << "the print offer follows the total";
    State().NavKey = ' ';
    Type("\r");
    EXPECT_THROW(TaxSummary(), ScriptExhausted);
    EXPECT_EQ(Row(3), "       INTEREST RATE EQUIVALENCY");
    EXPECT_TRUE(OnScreen("Your top marginal tax rate is: 28.0%"));
}

TEST_F(TaxSummarySession, BAtTheInterestRatesShowsTheSummaryAgain) {
    // Enter leaves the summary, B at the interest screen returns to the summary, and two Enters
    // pass both screens again. All keys are consumed, and the B is not left in NavKey for the
    // caller.
    Type("\rB\r\r");
    TaxSummary();
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_EQ(Row(3), "       INTEREST RATE EQUIVALENCY");
    EXPECT_NE(State().NavKey, 'B');
}

TEST_F(TaxSummarySession, BAtTheSummaryReturnsAndLittleTaxHasNoInterestScreen) {
    // B at the summary ends TaxSummary at once and leaves 'B' in NavKey for the caller to act on.
    Type("B");
    TaxSummary();
    EXPECT_EQ(State().NavKey, 'B');
    EXPECT_EQ(keys.Remaining(), 0u);

    // With a total tax of 1, Enter at the summary returns without showing the interest screen, so
    // row 3 still reads TAX SUMMARY.
    Rec().totalTax = 1;
    State().NavKey = ' ';
    Type("\r");
    TaxSummary();
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_EQ(Row(3), "       TAX SUMMARY");
}

// Printed alike whether or not the console draws: a printer that keeps
// the pages is reason enough to compose them.
TEST_F(TaxSummarySession, PrintedWithItsLineCount) {
    // The fixture is re-run by hand on each pass, once with the console drawing and once without.
    // The second pass's printer output must match the first byte for byte.
    std::string drawnPages;
    for (bool drawing : {true, false}) {
        SetUp();
        printer.output.clear();
        Con().SetDrawing(drawing);
        Rec().payments = 0;  // the balancing block: 22 lines
        // The first Y answers the summary's print offer and the second answers the interest
        // screen's.
        Type("YY");
        TaxSummary();
        EXPECT_TRUE(Contains(printer.output, "       ESTIMATED TAX PAYMENTS NEEDED TO BALANCE"));
        EXPECT_TRUE(Contains(printer.output, "       INTEREST RATE EQUIVALENCY"));
        // Header line, rule, 22 lines and rule; then 20 lines and a rule.
        EXPECT_EQ(State().printLineCount, 1 + 3 + 22 + 3 + 20 + 3);
        EXPECT_EQ(keys.Remaining(), 0u);
        if (drawing) drawnPages = printer.output;
        else EXPECT_EQ(printer.output, drawnPages) << "the same pages from a console that draws nothing";
        TearDown();
    }
}

TEST_F(TaxSummarySession, MenuTShowsTheSummaryAloneOnceTheChainHasRun) {
    Rec().incomeSectionState = 1;
    Rec().filingRequirement = 1;
    Rec().regularTax = 0;  // the estimator would make the total tax 0
    // The scripted keys reach T at the main menu, which shows the summary without running the
    // estimator again. So the total tax set by the fixture survives.
    Type("\r\rT");
    EXPECT_THROW(MainMenu(), ScriptExhausted);
    EXPECT_EQ(Row(3), "       TAX SUMMARY");
    EXPECT_TRUE(OnScreen("TOTAL TAX      5000   PAYMENTS         6200   REFUND         1200"));
    EXPECT_EQ(Rec().totalTax, 5000);
}

}  // namespace
}  // namespace tax_summary_test

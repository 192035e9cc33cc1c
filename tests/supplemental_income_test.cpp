// The supplemental income interview through the scripted console: its
// questions, back-up targets, the list ends, Esc, the notices after the
// last question, and the summary screen.
#include <gtest/gtest.h>

#include <string>

#include "income/supplemental_income.h"
#include "session.h"
#include "shell/prompts.h"

namespace supplemental_income_test {
namespace {

// Each interview test starts from a new return with filing status 1 and a cleared console. Fresh
// repeats that start between the cases of one test.
class SupplementalInterview : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        Fresh();
    }
    void Fresh() {
        NewReturn();
        Rec().filingStatus = 1;
        // NavKey is program-wide and outlives a run, so a case that ended with B or Esc would
        // leave it set. It is reset to a plain key here.
        State().NavKey = ' ';
        // Clearing the console keeps rfind on the screen text from matching prompts of an earlier
        // case.
        Con().Clear();
    }
    // The scripted keyboard throws ScriptExhausted when the interview asks for a key beyond the
    // script. The screen then shows the question it is waiting at.
    void RunUntilWaiting() { EXPECT_THROW(SupplementalIncomeInterview(), ScriptExhausted); }
};

// One step of the walk: the keys that answer it and a text proving its question is shown.
struct Stop {
    const char* keys;   // typed at this stop
    const char* shows;  // a text that shows the stop is on screen
};

// Every question of the section: a post-1986 vacation home, an older
// ordinary rental, one rented 14 days, two royalties and the partnership
// totals; then the notices of the first two rentals.
const Stop kWalk[] = {
    {"Y", "S Corporation, Estate, Trust or REMIC income or losses?"},                 // 0
    {"10000\r", "Enter Income from Rental NUMBER 1:"},                                // 1
    {"\r", "Enter any prior year unallowed rental loss (total):"},                    // 2
    {"55000\r", "cost basis exclusive of land value for rental NUMBER 1:"},           // 3
    {"1990\r", "Enter year (in full) placed in service for rental NUMBER 1:"},        // 4
    {"3\r", "Enter month (number) placed in service for rental NUMBER 1:"},           // 5
    {"50000\r", "Enter the AMOUNT you have AT RISK in rental NUMBER 1:"},             // 6
    {"200\r", "rented at fair rental:.."},                                            // 7
    {"50\r", "personal purposes:.."},                                                 // 8
    {"Y", " Do you qualify?.."},                                                      // 9
    {"7300\r", "casualty and theft losses for rental NUMBER 1:"},                     // 10
    {"500\r", "rental improvement loan interest for NUMBER 1:"},                      // 11
    {"8000\r", "carryover of unallowed operating expenses) for rental NUMBER 1:"},    // 12
    {"\r", "Enter Excess Casualty and Theft losses"},                                 // 13
    {"5000\r", "Enter Income from Rental NUMBER 2:"},                                 // 14
    {"\r", "cost basis exclusive of land value for rental NUMBER 2:"},                // 15
    {"1980\r", "Enter year (in full) placed in service for rental NUMBER 2:"},        // 16
    {"6\r", "Enter month (number) placed in service for rental NUMBER 2:"},           // 17
    {"1000\r", "Enter current depreciation expense for rental NUMBER 2:"},            // 18
    {"100\r", "rented at fair rental:.."},                                            // 19
    {"\r", "personal purposes:.."},                                                   // 20
    {"N", " Do you qualify?.."},                                                      // 21
    {"3000\r", "Enter total expenses (other than depreciation):"},                    // 22
    {"4000\r", "Enter Income from Rental NUMBER 3:"},                                 // 23
    {"\r", "cost basis exclusive of land value for rental NUMBER 3:"},                // 24
    {"1993\r", "Enter year (in full) placed in service for rental NUMBER 3:"},        // 25
    {"7\r", "Enter month (number) placed in service for rental NUMBER 3:"},           // 26
    {"\r", "Enter the AMOUNT you have AT RISK in rental NUMBER 3:"},                  // 27
    {"14\r", "rented at fair rental:.."},                                             // 28
    {"\r", "When rented less than 15 days"},                                          // 29
    {"\r", "Enter Income from Rental NUMBER 4:"},                                     // 30
    {"800\r", "Enter Royalty Income NUMBER 1:"},                                      // 31
    {"100\r", "Enter your total expenses for royalty NUMBER 1:"},                     // 32
    {"\r", "Enter your depletion for royalty NUMBER 1:"},                             // 33
    {"600\r", "Enter Royalty Income NUMBER 2:"},                                      // 34
    {"\r", "Enter your total expenses for royalty NUMBER 2:"},                        // 35
    {"50\r", "Enter your depletion for royalty NUMBER 2:"},                           // 36
    {"\r", "Enter Royalty Income NUMBER 3:"},                                         // 37
    {"700\r", "PASSIVE incomes only (not losses)"},                                   // 38
    {"300\r", "PASSIVE losses (not incomes)"},                                        // 39
    {"-200\r", "Enter NET NONpassive income (or loss)"},                              // 40
    {"\r", "Operating Expenses to be carried over to next year for rental NUMBER 1:"},  // 41
    {"\r", "to next year for rental NUMBER 1:  $1600"},                               // 42
    {"\r", "Depreciation for rental NUMBER 1:  $0"},                                  // 43
    {"\r", "Depreciation for rental NUMBER 2:  $1000"},                               // 44
};

TEST_F(SupplementalInterview, EveryQuestionAndTheTotals) {
    std::string all;
    for (const Stop& stop : kWalk) all += stop.keys;
    // Typing every stop's keys at once runs the whole section to its end with no key left over and
    // no back-up or escape.
    Type(all);
    SupplementalIncomeInterview();
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_FALSE(Escaped() || BackedUp());
    const TaxReturn& r = Rec();
    // Rental 1, a vacation home: taxes 7300 x 200/365 = 4000 and 500
    // indirect leave 5500 of the 10000; operating 8000 x 200/250 = 6400,
    // of which 5500 is allowed (900 carried); depreciation 2000 x 0.8 =
    // 1600, all carried. Net 0, with active participation.
    EXPECT_DOUBLE_EQ(r.rentalExpenses[0], 10000);
    EXPECT_NEAR(r.operatingLossCarryover, 900, 1e-9);
    EXPECT_NEAR(r.casualtyLossCarryover, 1600, 1e-9);
    EXPECT_DOUBLE_EQ(r.rentalIncome, 0);
    EXPECT_DOUBLE_EQ(r.rentalLosses, 0);
    // Rental 2: 5000 - 3000 - 1000 entered, no active participation.
    EXPECT_DOUBLE_EQ(r.otherPassiveIncome, 700 + 1000);
    EXPECT_DOUBLE_EQ(r.otherPassiveLosses, 300);
    // Rental 3 was rented 14 days: nothing. Royalties 700 + 550, less 200.
    EXPECT_DOUBLE_EQ(r.nonpassiveIncome, 1050);
    EXPECT_DOUBLE_EQ(r.rentalYearPlaced[1], 1980);
    EXPECT_EQ(r.rentalDaysRented[2], 14);
    EXPECT_EQ(r.answerActiveParticipation[0], 'Y');
    // The notices reach rental 2's depreciation. Rental 3, rented only 14 days, gets no notice.
    EXPECT_TRUE(OnScreen(" Depreciation for rental NUMBER 2:  $1000"));
    EXPECT_FALSE(OnScreen("rental NUMBER 3"));
}

// For each stop, the keys of all earlier stops are typed and then B. The table gives where B
// lands. For example, B at rental 2's depreciation (18) goes back to its year placed in service
// (16), passing over the month, and B at the days rented (7) goes back to the rental's income (1).
TEST_F(SupplementalInterview, BackUpFromEveryStep) {
    const int count = static_cast<int>(std::size(kWalk));
    // B at stop `at` shows stop `target` next; -1: the section is left.
    const struct {
        int at, target;
    } backUps[] = {
        {0, -1},  {1, -1},  {2, 1},   {3, 1},   {4, 3},   {5, 4},   {6, 5},   {7, 1},   {8, 7},
        {9, 8},   {10, 9},  {11, 10}, {12, 11}, {13, 12}, {14, 1},  {15, 14}, {16, 15}, {17, 16},
        {18, 16}, {19, 14}, {20, 19}, {21, 20}, {22, 1},  {23, 1},  {24, 23}, {25, 24}, {26, 25},
        {27, 26}, {28, 23}, {29, 28}, {30, 1},  {31, 1},  {32, 31}, {33, 32}, {34, 31}, {35, 34},
        {36, 35}, {37, 34}, {38, 31}, {39, 38}, {40, 39}, {41, 40}, {42, 40}, {43, 40}, {44, 40},
    };
    // There is one entry per stop, so a stop added to kWalk fails here until its target is added
    // too.
    ASSERT_EQ(static_cast<int>(std::size(backUps)), count);
    for (const auto& b : backUps) {
        SCOPED_TRACE(std::string("B at ") + kWalk[b.at].shows);
        Fresh();
        std::string script;
        for (int i = 0; i < b.at; ++i) script += kWalk[i].keys;
        Type(script + "B");
        // A negative target means the section is left: the interview returns marked as backed up
        // and has used every key.
        if (b.target < 0) {
            SupplementalIncomeInterview();
            EXPECT_TRUE(BackedUp());
            EXPECT_EQ(keys.Remaining(), 0u);
            continue;
        }
        RunUntilWaiting();
        const std::string screen = ScreenText();
        // The target's latest appearance must come after the stop where B was pressed, which shows
        // the target was asked anew and not left over from the walk there.
        const size_t shown = screen.rfind(kWalk[b.target].shows);
        ASSERT_NE(shown, std::string::npos) << screen;
        const size_t left = screen.rfind(kWalk[b.at].shows);
        if (left != std::string::npos) {
            EXPECT_GT(shown, left);
        }
        // The stop after the one backed out of must never appear, so B was not taken as an answer.
        if (b.at + 1 < count) {
            EXPECT_EQ(screen.find(kWalk[b.at + 1].shows), std::string::npos);
        }
    }
}

TEST_F(SupplementalInterview, TenRentalsWithoutAnEleventh) {
    std::string script = "Y";
    // Each rental is answered with 1000 income, 365 days rented, Y to the participation question
    // and 500 expenses. Only the first rental is asked for the prior-year loss.
    for (int i = 0; i < 10; ++i) {
        script += "1000\r";
        if (i == 0) script += "\r";  // no prior-year loss
        script += "\r" "1990\r" "1\r" "\r" "365\r" "Y" "500\r";
    }
    Type(script);
    RunUntilWaiting();
    // After the tenth rental no eleventh is offered, and the royalties follow.
    EXPECT_TRUE(OnScreen("Enter Royalty Income NUMBER 1:"));
    const RentalTotals t = ComputeRentalTotals(Rec(), 0);
    EXPECT_EQ(t.rentalCount, 10);
    // Ten rentals of 1000 less 500 each give 5000.
    EXPECT_DOUBLE_EQ(t.rentalIncome, 5000);
}

TEST_F(SupplementalInterview, EscInTheMiddleOfARentalKeepsWhatWasTypedAndNoTotals) {
    TaxReturn& r = Rec();
    r.rentalLosses = 777;
    r.nonpassiveIncome = 55;
    // Esc comes after the cost basis, in the middle of rental 1.
    Type("Y" "10000\r" "\r" "40000\r" + std::string(kEsc));
    SupplementalIncomeInterview();
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_TRUE(Escaped());
    EXPECT_DOUBLE_EQ(r.rentalPropertyIncome[0], 10000);
    EXPECT_DOUBLE_EQ(r.rentalCostBasis[0], 40000);
    // The totals set beforehand survive: they are worked out only when the section runs to its
    // end.
    EXPECT_DOUBLE_EQ(r.rentalLosses, 777);
    EXPECT_DOUBLE_EQ(r.nonpassiveIncome, 55);
}

TEST_F(SupplementalInterview, NoClearsTheTotalsAndKeepsTheEntries) {
    TaxReturn& r = Rec();
    r.rentalPropertyIncome[0] = 9000;
    r.royaltyIncome[0] = 400;
    double* totals[] = {&r.rentalIncome,           &r.rentalLosses,           &r.rentalLossCarryover,
                        &r.otherPassiveIncome,     &r.otherPassiveLosses,     &r.operatingLossCarryover,
                        &r.casualtyLossCarryover,  &r.nonpassiveIncome,       &r.partnershipNonpassiveIncome,
                        &r.partnershipPassiveIncome, &r.partnershipPassiveLosses, &r.priorYearRentalLoss,
                        &r.passiveLossCarryover,   &r.allowablePassiveLoss};
    for (double* total : totals) *total = 123;
    // Answering N zeroes every total listed above but leaves the per-rental and per-royalty
    // entries in place.
    Type("N");
    SupplementalIncomeInterview();
    EXPECT_EQ(r.answerSupplementalIncome, 'N');
    for (double* total : totals) EXPECT_DOUBLE_EQ(*total, 0);
    EXPECT_DOUBLE_EQ(r.rentalPropertyIncome[0], 9000);
    EXPECT_DOUBLE_EQ(r.royaltyIncome[0], 400);
}

TEST_F(SupplementalInterview, LeavingTheOpeningQuestionLosesNoEntry) {
    // Whether the opening question is left with B or with Esc, the earlier Y answer and the
    // prior-year and partnership entries remain unchanged.
    for (const char* key : {"B", kEsc}) {
        Fresh();
        TaxReturn& r = Rec();
        r.answerSupplementalIncome = 'Y';
        r.priorYearRentalLoss = 3000;
        r.partnershipPassiveIncome = 700;
        r.partnershipNonpassiveIncome = 900;
        Type(key);
        SupplementalIncomeInterview();
        EXPECT_EQ(r.answerSupplementalIncome, 'Y');
        EXPECT_DOUBLE_EQ(r.priorYearRentalLoss, 3000);
        EXPECT_DOUBLE_EQ(r.partnershipPassiveIncome, 700);
        EXPECT_DOUBLE_EQ(r.partnershipNonpassiveIncome, 900);
    }
}

TEST_F(SupplementalInterview, YearAndMonthOnlyInTheirRanges) {
    // The years 1850 and 1994 are refused and 1991 is taken; the months 0 and 13 are refused and
    // 12 is taken. The at-risk question comes next.
    Type("Y" "10000\r" "\r" "50000\r" "1850\r" "1994\r" "1991\r" "0\r" "13\r" "12\r");
    RunUntilWaiting();
    EXPECT_DOUBLE_EQ(Rec().rentalYearPlaced[0], 1991);
    EXPECT_DOUBLE_EQ(Rec().rentalMonthPlaced[0], 12);
    EXPECT_TRUE(OnScreen("Enter the AMOUNT you have AT RISK in rental NUMBER 1:"));
}

TEST_F(SupplementalInterview, PersonalUseIsAskedOnlyWhenTheYearLeavesMoreThanTheLimit) {
    // 360 days rented: 5 left, under the limit of 36.
    Rec().rentalPersonalDays[0] = 50;
    // The participation question follows the days rented at once, and
    // the count stored, which stays, does not make a vacation home: the
    // ordinary expenses are asked.
    Type("Y" "10000\r" "\r" "50000\r" "1990\r" "1\r" "50000\r" "360\r" "Y" "3000\r");
    RunUntilWaiting();
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_TRUE(OnScreen("Enter Income from Rental NUMBER 2:"));
    // The personal days stored beforehand are not asked for again, nor changed.
    EXPECT_EQ(Rec().rentalPersonalDays[0], 50);
}

// The summary screen, from the figures given.
class SupplementalSummary : public Session {
protected:
    // Answer Y and a plain NavKey let the summary screen show and wait for one key.
    void SetUp() override {
        Session::SetUp();
        NewReturn();
        Rec().answerSupplementalIncome = 'Y';
        State().NavKey = ' ';
    }
};

TEST_F(SupplementalSummary, FiguresAndCarryovers) {
    Type("\r");
    // The two totals that are not arguments are worked out from those that are. Total passive
    // income is 2000 + 500 = 2500, and the total is 2500 − 27500 + 1200 = −23800.
    SupplementalIncomeSummary(2000, 30000, 1000, 500, 700, 27500, 1200, -23800, 4500, 4700, 0, 0.4, 0);
    EXPECT_EQ(keys.Remaining(), 0u);
    // 15 lines, the blank and two carryovers; the last two below 0.5 are
    // left out.
    const std::string expected =
        "\n\n       SUPPLEMENTAL INCOME SUMMARY            INCOME      LOSS    TOTALS\n\n"
        "       Rental real estate income                2000\n"
        "       Rental real estate losses                         30000\n"
        "       Unused prior year Rental loss                      1000\n"
        "       Other Passive income                      500\n"
        "       Other Passive losses                                700\n\n"
        "             TOTAL PASSIVE INCOME                                   2500\n"
        "             TOTAL ALLOWABLE PASSIVE LOSS                         -27500\n\n"
        "       Royalty & other NONpassive income                            1200\n\n"
        "             TOTAL SUPPLEMENTAL INCOME                            -23800\n\n"
        "       Rental loss Carryover to 1994                                4500\n"
        "       Passive loss carryover to 1994                               4700";
    EXPECT_NE(ScreenText().find(expected), std::string::npos) << ScreenText();
    EXPECT_FALSE(OnScreen("Operating Expense"));
    EXPECT_FALSE(OnScreen("Casualty/Theft"));
}

TEST_F(SupplementalSummary, NotShownWithoutSupplementalIncome) {
    // No key is typed: a screen that asked would end the script.
    EXPECT_NO_THROW(SupplementalIncomeSummary(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    Rec().answerSupplementalIncome = 'N';
    EXPECT_NO_THROW(SupplementalIncomeSummary(5000, 0, 0, 0, 0, 0, 0, 5000, 0, 0, 0, 0, 0));
    // Net passive income: an allowable loss of 0 prints as 0.
    Rec().answerSupplementalIncome = 'Y';
    Type("\r");
    SupplementalIncomeSummary(5000, 0, 0, 0, 0, 0, 0, 5000, 0, 0, 0, 0, 0);
    // Even with net passive income, the allowable-loss line is printed, showing 0 at the right
    // edge of its column.
    EXPECT_TRUE(OnScreen("             TOTAL ALLOWABLE PASSIVE LOSS                              0\n"));
}

}  // namespace
}  // namespace supplemental_income_test

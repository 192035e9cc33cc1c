// The credit sections of the estimator through the scripted console: a
// return that every credit section asks about, walked forward, twice,
// backwards and left with Esc at each section; then each section on its
// own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "estimator/child_care_credit.h"
#include "estimator/earned_income_credit.h"
#include "estimator/elderly_credit.h"
#include "estimator/estimator.h"
#include "estimator/mortgage_credit.h"
#include "estimator/other_credits.h"
#include "hang_guard.h"
#include "session.h"
#include "shell/prompts.h"

namespace credits_session_test {
namespace {

class CreditSections : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        Fresh();
    }
    // A new return, and a new interview: the number of qualifying persons
    // is still to be asked.
    void Fresh() {
        NewReturn();
        State().NavKey = ' ';
        State().qualifyingPersonsAsked = 0;
        State().excludedCareBenefits = 0;
    }
    // A single taxpayer of 70 with wages of 10000 and a child: every
    // credit section asks something.
    void RetiredWorker() {
        TaxReturn& r = Rec();
        r.filingStatus = 1;
        r.notDependent[0] = 1;
        r.age[0] = 70;
        r.age65[0] = 1;
        r.blind[0] = 0;
        r.wagesTotal[0] = r.personEarnedIncome[0] = 10000;
        r.earnedIncome = r.totalIncome = r.adjustedGrossIncome = 10000;
    }
    // A single wage earner of 30000 whose own facts are known.
    void Earner() {
        TaxReturn& r = Rec();
        MakeKnownSingle(r, 30000);
        r.wagesTotal[0] = r.personEarnedIncome[0] = r.totalIncome = 30000;
    }
    void Run(const std::string& script) {
        State().NavKey = ' ';
        Type(script);
        RunEstimator();
        EXPECT_EQ(keys.Remaining(), 0u);
    }
    void RunUntilWaiting(const std::string& script) {
        State().NavKey = ' ';
        Type(script);
        EXPECT_THROW(RunEstimator(), ScriptExhausted);
    }
    size_t Count(std::string_view text) const {
        const std::string screen = ScreenText();
        size_t n = 0;
        for (size_t at = screen.find(text); at != std::string::npos; at = screen.find(text, at + 1)) ++n;
        return n;
    }
};

// The retired worker's estimator, one section a step: the keys of a
// first run, and of a run again with Enter everywhere.
struct Section {
    const char* name;
    const char* first;
    const char* again;
};
const Section kSections[] = {
    {"deductions", "\r", "\r"},
    {"dependents", "\r", "\r"},
    {"additional taxes", "\r\r", "\r\r"},
    // No adjustments, preferences or energy preference; the summary.
    {"minimum tax", "\r\r\r" "\r", "\r\r\r" "\r"},
    // Expenses 1000, one qualifying person (asked once), the summary.
    {"care credit", "1000\r" "1\r" "\r", "\r" "\r"},
    // No other nontaxable benefits, the summary.
    {"elderly credit", "\r\r", "\r\r"},
    // Certified interest 1000 at 20%, no carryforwards, the summary.
    {"mortgage credit", "1000\r" ".2\r" "\r\r\r" "\r", "\r" "\r" "\r\r\r" "\r"},
    {"foreign tax credit", "\r", "\r"},
    // 100 of other credits, the summary.
    {"other credits", "100\r" "\r", "\r" "\r"},
    {"prior-year minimum tax credit", "N", "\r"},
    // Qualifies; a child born in 1990, no second; no health insurance.
    {"earned income credit", "Y" "1990\r" "0\r" "\r" "\r", "\r" "\r" "\r" "\r" "\r"},
    {"payments", "\r", "\r"},
};
constexpr int kSectionCount = static_cast<int>(std::size(kSections));

std::string Keys(int from, int to, bool again) {
    std::string keys;
    for (int i = from; i < to; ++i) keys += again ? kSections[i].again : kSections[i].first;
    return keys;
}

// By hand, single, 70:
//   taxable      10000 - (3700 + 900) - 2350 = 3050; tax 15%   =  457.50
//   care         1000 x 30% (AGI 10000)                          =  300
//   elderly      (5000 - (10000 - 7500) / 2) x 15% = 562.50, limited to
//                457.50 - 300                                    =  157.50
//   mortgage     200, other 100: no room left                    =    0
//   earned income credit, one child, 10000 on the flat part      = 1434
void ExpectRetiredWorkerCredits(const TaxReturn& r) {
    EXPECT_DOUBLE_EQ(r.regularTax, 457.5);
    EXPECT_DOUBLE_EQ(r.childCareCredit, 300);
    EXPECT_DOUBLE_EQ(r.elderlyCredit, 157.5);
    EXPECT_DOUBLE_EQ(r.mortgageCredits[0], 200);
    EXPECT_DOUBLE_EQ(r.mortgageInterestCredit, 0);
    EXPECT_DOUBLE_EQ(r.otherCredits, 0);
    EXPECT_DOUBLE_EQ(r.priorYearMinTaxCredit, 0);
    EXPECT_DOUBLE_EQ(r.earnedIncomeCredit, 1434);
    EXPECT_DOUBLE_EQ(r.totalTax, 0);
    EXPECT_DOUBLE_EQ(r.payments, 1434);
}

TEST_F(CreditSections, EverySectionInOrderAndARunAgainGivesTheSameResult) {
    RetiredWorker();
    Run(Keys(0, kSectionCount, false));
    ExpectRetiredWorkerCredits(Rec());
    // The number of qualifying persons is not asked again; every answer
    // is offered and taken with Enter.
    Run(Keys(0, kSectionCount, true));
    ExpectRetiredWorkerCredits(Rec());
}

TEST_F(CreditSections, TheSummariesOnTheWay) {
    RetiredWorker();
    RunUntilWaiting(Keys(0, 4, false) + "1000\r1\r");
    EXPECT_TRUE(OnScreen("       CHILD and DEPENDENT CARE EXPENSES CREDIT SUMMARY\n\n"
                         "       This credit is limited to the amount of your regular tax..\n\n"
                         "       Credit before limitation           300\n"
                         "       Credit allowed                     300"));
    Fresh();
    RetiredWorker();
    RunUntilWaiting(Keys(0, 5, false) + "\r");
    EXPECT_TRUE(OnScreen("       CREDIT FOR THE ELDERLY OR DISABLED SUMMARY\n\n"
                         "       This credit is limited to the amount of your regular tax..\n\n"
                         "       Credit before limitation           563\n"
                         "       Credit allowed                     158"));
    Fresh();
    RetiredWorker();
    RunUntilWaiting(Keys(0, 6, false) + "1000\r.2\r100\r50\r25\r");
    EXPECT_TRUE(OnScreen("       1993 credit carryforward from 1990       100\n"
                         "       1993 credit carryforward from 1991        50\n"
                         "       1993 credit carryforward from 1992        25\n\n"
                         "       Credit before limitation                 375\n"
                         "       Credit allowed                             0\n\n"
                         "       1991 credit carryforward to 1994          50\n"
                         "       1992 credit carryforward to 1994          25\n"
                         "       1993 credit carryforward to 1994         200"));
    Fresh();
    RetiredWorker();
    RunUntilWaiting(Keys(0, 10, false) + "Y1990\r0\r\r");
    EXPECT_TRUE(OnScreen("       EARNED INCOME CREDIT SUMMARY\n\n"
                         "       Basic Credit                              1434\n"
                         "       Health Insurance Credit                      0\n"
                         "       Extra Credit for Child Born in 1993          0\n\n"
                         "       Total Earned Income Credit                1434"));
}

TEST_F(CreditSections, BackingUpThroughEveryCreditSection) {
    // 'B' at the payments and then at each section that shows a question:
    // the elderly credit asks nothing before its amount and is passed.
    const char* const titles[] = {
        " EARNED INCOME CREDIT TEST",
        " CREDIT FOR PRIOR YEAR MINIMUM TAX (Form 8801)",
        " OTHER CREDITS",
        " FOREIGN TAX CREDIT",
        " MORTGAGE INTEREST CREDIT",
        " CREDIT FOR CHILD AND DEPENDENT CARE EXPENSES",
        " ALTERNATIVE MINIMUM TAX INFORMATION:",
    };
    for (int n = 1; n <= 7; ++n) {
        Fresh();
        RetiredWorker();
        RunUntilWaiting(Keys(0, kSectionCount - 1, false) + std::string(n, 'B'));
        EXPECT_EQ(Row(2), titles[n - 1]) << n << " B";
    }
}

TEST_F(CreditSections, BackingUpInsideTheSections) {
    struct Case {
        const char* name;
        int before;        // sections answered first
        const char* keys;  // then these
        const char* title;
        const char* gone;  // no longer on the screen
    };
    const Case cases[] = {
        {"care summary: the expenses", 4, "1000\r1\rB", " CREDIT FOR CHILD AND DEPENDENT CARE EXPENSES", "SUMMARY"},
        {"elderly amount: the section again, which passes back to the care credit", 5, "B",
         " CREDIT FOR CHILD AND DEPENDENT CARE EXPENSES", "Schedule R"},
        {"mortgage rate: the certified interest", 6, "1000\rB", " MORTGAGE INTEREST CREDIT", "decimal fraction"},
        {"other credits summary: the amount", 8, "100\rB", " OTHER CREDITS", "SUMMARY"},
        {"earned income credit summary: the youngest child", 10, "Y1990\r0\r\rB",
         " EARNED INCOME CREDIT (Schedule EIC)", "second qualifying child"},
    };
    for (const Case& c : cases) {
        Fresh();
        RetiredWorker();
        RunUntilWaiting(Keys(0, c.before, false) + c.keys);
        EXPECT_EQ(Row(2), c.title) << c.name;
        EXPECT_FALSE(OnScreen(c.gone)) << c.name;
    }
    // 'B' at the 1991 carryforward asks 1990 again; 'B' at the health
    // insurance asks the second child again.
    Fresh();
    RetiredWorker();
    RunUntilWaiting(Keys(0, 6, false) + "1000\r.2\r\rB");
    EXPECT_TRUE(OnScreen("Enter any credit carryforward from 1990:"));
    EXPECT_FALSE(OnScreen("from 1991"));
    Fresh();
    RetiredWorker();
    RunUntilWaiting(Keys(0, 10, false) + "Y1990\r0\rB");
    EXPECT_TRUE(OnScreen("Enter year of birth for the second qualifying child"));
    EXPECT_FALSE(OnScreen("Health Insurance"));
}

TEST_F(CreditSections, EscInEachSectionKeepsTheResultOfTheHeldAnswers) {
    for (int k = 4; k < kSectionCount; ++k) {
        SCOPED_TRACE(std::string("Esc at the ") + kSections[k].name);
        Fresh();
        RetiredWorker();
        Run(Keys(0, kSectionCount, false));
        Run(Keys(0, k, true) + kEsc);
        EXPECT_TRUE(Escaped());
        ExpectRetiredWorkerCredits(Rec());
    }
}

TEST_F(CreditSections, AForeignTaxCreditLowersTheTotalTaxByItsAmount) {
    struct Case {
        double foreign, totalTax;
    };
    // Single, 30000: 3833 of regular tax; no credit takes the other taxes.
    const Case cases[] = {{0, 3833 + 100}, {500, 3333 + 100}, {3833, 100}, {9000, 100}};
    for (const Case& c : cases) {
        Fresh();
        Earner();
        Rec().selfEmploymentTax[0] = 100;
        char foreign[32];
        std::snprintf(foreign, sizeof foreign, "%.0f\r", c.foreign);
        // A credit typed shows the minimum tax summary again, with it.
        const std::string minimumTaxAgain = c.foreign != 0 ? "\r" : "";
        Run(Keys(0, 4, false) + "\r" + "\r" + foreign + minimumTaxAgain + "\r" + "\r" + "\r");
        EXPECT_DOUBLE_EQ(Rec().foreignTaxCredit, c.foreign);
        EXPECT_DOUBLE_EQ(Rec().totalTax, c.totalTax) << c.foreign;
        // A credit above the tax leaves no negative regular tax for the
        // minimum tax to make up.
        EXPECT_DOUBLE_EQ(Rec().alternativeMinimumTax, 0) << c.foreign;
    }
}

TEST_F(CreditSections, TheForeignTaxCreditTakesRoomFromTheCreditsAfterIt) {
    Earner();
    // Foreign 3000 of the 3833; other credits 1000: 833 allowed.
    Run(Keys(0, 4, false) + "\r" "\r" "3000\r" "\r" "1000\r\r" "\r" "\r");
    EXPECT_DOUBLE_EQ(Rec().otherCredits, 833);
    EXPECT_DOUBLE_EQ(Rec().totalTax, 0);
    // The prior-year credit finds no room either.
    Rec().mtcCarryforwardIn = 700;
    Run(Keys(0, 4, false) + "\r" "\r" "\r" "\r\r" "Y" "\r\r" "\r" "\r\r" "\r" "\r");
    EXPECT_DOUBLE_EQ(Rec().priorYearMinTaxCredit, 0);
    EXPECT_DOUBLE_EQ(Rec().mtcCarryforward, 700);
}

TEST_F(CreditSections, OtherCreditsLimitedByTheTentativeMinimumTax) {
    Rec().regularTax = 3000;
    Rec().tentativeMinimumTax = 2800;
    Type("500\r\r");
    OtherCreditsSection();
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_DOUBLE_EQ(Rec().otherCredits, 200);
    EXPECT_TRUE(OnScreen("       Credit before limitation           500\n"
                         "       Credit allowed                     200"));
    // Nothing entered: no summary and nothing allowed.
    Type("0\r");
    OtherCreditsSection();
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_DOUBLE_EQ(Rec().otherCredits, 0);
}

TEST_F(CreditSections, PriorYearMinimumTax) {
    Rec().regularTax = 10000;
    struct Case {
        const char* name;
        const char* keys;
        double credit, carryforward;
        const char* shown;
    };
    const Case cases[] = {
        {"no exclusion items: lines 12, 13 and 21 are not asked", "Y" "0\r" "\r" "3000\r" "400\r" "100\r" "\r",
         3500, 0, "Tentative Minimum Tax on Exclusion Items: 0\n       Net Minimum Tax on Exclusion Items:       0"},
        {"exclusion items", "Y" "45000\r" "5000\r" "40000\r" "150000\r" "1000\r" "3000\r" "\r" "\r" "\r", 1600, 0,
         "Tentative Minimum Tax on Exclusion Items: 2400\n       Net Minimum Tax on Exclusion Items:       1400"},
        {"declined", "N", 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        Fresh();
        Rec().regularTax = 10000;
        Rec().priorYearMinTaxCredit = Rec().mtcCarryforward = 55;
        State().NavKey = ' ';
        Type(c.keys);
        PriorYearMinimumTaxCreditSection();
        EXPECT_EQ(keys.Remaining(), 0u) << c.name;
        EXPECT_DOUBLE_EQ(Rec().priorYearMinTaxCredit, c.credit) << c.name;
        EXPECT_DOUBLE_EQ(Rec().mtcCarryforward, c.carryforward) << c.name;
        if (c.shown) {
            EXPECT_TRUE(OnScreen(c.shown)) << c.name << "\n" << ScreenText();
        } else {
            EXPECT_FALSE(OnScreen("line 4")) << c.name;
        }
    }
    // 'B' at line 4 asks the question again; 'B' at the summary starts the
    // figures again.
    Fresh();
    State().NavKey = ' ';
    Type("YBY" "\r\r\r\r\r" "B");
    EXPECT_THROW(PriorYearMinimumTaxCreditSection(), ScriptExhausted);
    EXPECT_EQ(Row(2), " CREDIT FOR PRIOR YEAR MINIMUM TAX");
    EXPECT_FALSE(OnScreen("SUMMARY"));
}

class MortgageSession : public CreditSections {
protected:
    void Itemizer(double mortgageInterest) {
        Rec().answerItemize = 'Y';
        Rec().mortgageInterestPaid = mortgageInterest;
        Rec().regularTax = 5000;
    }
};

TEST_F(MortgageSession, AnItemizerAnswersInTheDeductionsAndTheEstimatorComputes) {
    Itemizer(900);
    // Certified 1000 is more than the 900 paid: asked again.
    Type("1000\r");
    EXPECT_THROW(MortgageInterestCreditSection('N'), ScriptExhausted);
    EXPECT_TRUE(OnScreen("*** Error..Certified greater than total interest! Try again.."));
    // A rate of 25 (a percentage) is asked again as a fraction.
    Fresh();
    Itemizer(900);
    Type("800\r" "25\r");
    EXPECT_THROW(MortgageInterestCreditSection('N'), ScriptExhausted);
    EXPECT_EQ(Count("Enter as a decimal fraction (25%=.25):"), 2u);
    Fresh();
    Itemizer(900);
    Type("1000\r" "800\r" "25\r" ".25\r" "\r\r\r");
    MortgageInterestCreditSection('N');
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_DOUBLE_EQ(Rec().mortgageCredits[0], 200);
    EXPECT_DOUBLE_EQ(Rec().mortgageInterestCredit, 0);  // not computed here
    EXPECT_FALSE(OnScreen("SUMMARY"));

    Type("\r");
    MortgageInterestCreditSection('Y');
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_DOUBLE_EQ(Rec().mortgageInterestCredit, 200);
    EXPECT_TRUE(OnScreen("MORTGAGE INTEREST CREDIT SUMMARY"));
}

TEST_F(MortgageSession, AnItemizerWithoutMortgageInterestHasNoCurrentCredit) {
    Itemizer(900);
    Type("800\r.25\r\r\r\r");
    MortgageInterestCreditSection('N');
    ASSERT_DOUBLE_EQ(Rec().mortgageCredits[0], 200);
    // The deductions section saw no mortgage interest this time and did
    // not ask about the certificate.
    Rec().mortgageInterestPaid = 0;
    MortgageInterestCreditSection('Y');
    EXPECT_DOUBLE_EQ(Rec().mortgageInterestCredit, 0);
    EXPECT_DOUBLE_EQ(Rec().certifiedInterest, 0);
    EXPECT_DOUBLE_EQ(Rec().mortgageCredits[0], 0);
    EXPECT_FALSE(OnScreen("SUMMARY"));
}

TEST_F(MortgageSession, ThoseWhoDoNotItemizeTakeTheCreditOnTheirCertificate) {
    Rec().answerItemize = 'N';
    Rec().regularTax = 5000;
    Rec().mortgageInterestPaid = 0;  // never asked
    Type("12000\r" ".3\r" "\r\r\r" "\r");
    MortgageInterestCreditSection('N');
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_FALSE(OnScreen("Certified greater"));
    EXPECT_DOUBLE_EQ(Rec().mortgageCredits[0], 2000);
    EXPECT_DOUBLE_EQ(Rec().mortgageInterestCredit, 2000);

    // Certified interest back to 0: no current credit any more.
    Type("0\r");
    MortgageInterestCreditSection('N');
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_DOUBLE_EQ(Rec().mortgageCredits[0], 0);
    EXPECT_DOUBLE_EQ(Rec().mortgageInterestCredit, 0);
}

TEST_F(MortgageSession, TheCreditLeavesRoomForTheEarlierCredits) {
    Rec().answerItemize = 'N';
    Rec().regularTax = 3000;
    Rec().childCareCredit = 1200;
    Rec().elderlyCredit = 300;
    Rec().tentativeMinimumTax = 500;
    // 1500 this year and 300, 200, 100 carried forward: 1000 of room.
    Type("6000\r" ".25\r" "300\r200\r100\r" "\r");
    MortgageInterestCreditSection('N');
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_DOUBLE_EQ(Rec().mortgageCreditAvailable, 2100);
    EXPECT_DOUBLE_EQ(Rec().mortgageInterestCredit, 1000);
}

class ElderlySession : public CreditSections {
protected:
    void Person(int status, double age, double spouseAge, double agi) {
        Fresh();
        State().NavKey = ' ';
        TaxReturn& r = Rec();
        r.filingStatus = static_cast<std::int16_t>(status);
        r.age[0] = age;
        r.age[1] = spouseAge;
        r.adjustedGrossIncome = agi;
        r.regularTax = 5000;
    }
};

TEST_F(ElderlySession, TheDisabilityQuestionsAndTheCredit) {
    struct Case {
        const char* name;
        int status;
        double age, spouseAge, agi;
        const char* keys;
        double credit;
    };
    const Case cases[] = {
        {"single, 70", 1, 70, 0, 10000, "\r\r", 562.5},
        {"single, 60, disabled with 2000", 1, 60, 0, 9000, "Y2000\r" "\r\r", (2000 - 750) * 0.15},
        {"single, 60, disabled without disability income", 1, 60, 0, 9000, "Y\r", 0},
        {"single, 60, not disabled", 1, 60, 0, 9000, "N", 0},
        {"joint, 67 and a disabled spouse with 1000", 2, 67, 60, 10000, "Y1000\r" "\r\r", 900},
        {"joint, 67 and a spouse not disabled, income over 20000", 2, 67, 60, 21000, "N", 0},
        {"joint, both under 65, the taxpayer disabled", 2, 60, 60, 10000, "Y3000\r" "N" "\r\r", 3000 * 0.15},
        {"separate, 70, living apart", 3, 70, 0, 8000, "N" "\r\r", 337.5},
        {"separate, 70, lived with the spouse", 3, 70, 0, 8000, "Y", 0},
        {"single, 70, income at the limit: nothing asked", 1, 70, 0, 17500, "", 0},
    };
    for (const Case& c : cases) {
        Person(c.status, c.age, c.spouseAge, c.agi);
        Rec().elderlyCredit = 99;
        Rec().disabled[0] = Rec().disabled[1] = -1;
        Type(c.keys);
        ElderlyCreditSection();
        EXPECT_EQ(keys.Remaining(), 0u) << c.name;
        EXPECT_DOUBLE_EQ(Rec().elderlyCredit, c.credit) << c.name;
    }
}

TEST_F(ElderlySession, TheDisabilityQuestionIsAskedOnce) {
    Person(1, 60, 0, 9000);
    Rec().disabled[0] = -1;
    Type("N");
    ElderlyCreditSection();
    EXPECT_EQ(Rec().disabled[0], 0);
    ElderlyCreditSection();  // asks nothing
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_DOUBLE_EQ(Rec().elderlyCredit, 0);
}

TEST_F(ElderlySession, DisabilityIncomeCountsOnlyForThoseFoundDisabledUnder65) {
    // Disabled once, with 1000 of disability income; 66 now. The full
    // 5000 is the amount: (5000 - 1250) x 15%, not nothing.
    Person(1, 66, 0, 10000);
    Rec().disabled[0] = 1;
    Rec().disabilityIncome[0] = 1000;
    Type("\r\r");
    ElderlyCreditSection();
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_DOUBLE_EQ(Rec().elderlyCredit, 562.5);

    // A spouse's disability income of an earlier joint return does not cap
    // a single taxpayer's amount.
    Person(1, 70, 0, 10000);
    Rec().disabled[1] = 1;
    Rec().disabilityIncome[1] = 800;
    Type("\r\r");
    ElderlyCreditSection();
    EXPECT_DOUBLE_EQ(Rec().elderlyCredit, 562.5);
}

TEST_F(ElderlySession, AnyOtherKeyAtTheDisabilityQuestionAsksAgainWithHyperSpeedOff) {
    Person(1, 60, 0, 9000);
    Rec().disabled[0] = -1;
    State().hyperSpeed = 1;
    Type("BN");
    ElderlyCreditSection();
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_EQ(Rec().disabled[0], 0);
    EXPECT_EQ(State().hyperSpeed, 0);
    EXPECT_EQ(Count("TAXPAYER DISABLED?"), 1u);  // the screen is cleared for each asking
}

class EicSession : public CreditSections {
protected:
    void Family(int status, double earned) {
        Fresh();
        Con().Clear();
        State().NavKey = ' ';
        TaxReturn& r = Rec();
        r.filingStatus = static_cast<std::int16_t>(status);
        r.earnedIncome = r.adjustedGrossIncome = earned;
    }
};

TEST_F(EicSession, WhoIsAsked) {
    struct Case {
        const char* name;
        int status;
        double earned;
        bool asked;
    };
    const Case cases[] = {
        {"married filing separately", 3, 10000, false},
        {"no earnings", 1, 0, false},
        {"at the limit", 4, 23050, false},
        {"a cent below it", 4, 23049.99, true},
        {"joint", 2, 15000, true},
    };
    for (const Case& c : cases) {
        Family(c.status, c.earned);
        Rec().earnedIncomeCredit = 99;
        if (c.asked) Type("N");
        EarnedIncomeCreditSection();
        EXPECT_EQ(OnScreen("EARNED INCOME CREDIT TEST"), c.asked) << c.name;
        EXPECT_EQ(keys.Remaining(), 0u) << c.name;
        EXPECT_DOUBLE_EQ(Rec().earnedIncomeCredit, 0) << c.name;
    }
    Family(4, 10000);
    Rec().adjustedGrossIncome = 23050;  // unearned income takes it over
    EarnedIncomeCreditSection();
    EXPECT_FALSE(OnScreen("EARNED INCOME CREDIT TEST"));
}

TEST_F(EicSession, ANewbornAndTheCareCredit) {
    struct Case {
        const char* name;
        double careCredit;
        const char* keys;
        double extra;
    };
    const Case cases[] = {
        {"no care credit: not asked", 0, "Y1993\r0\r\r\r", 388},
        {"care claimed for the child", 300, "Y1993\rY0\r\r\r", 0},
        {"care claimed for another child", 300, "Y1993\rN0\r\r\r", 388},
    };
    for (const Case& c : cases) {
        Family(1, 7750);
        Rec().childCareCredit = c.careCredit;
        Type(c.keys);
        EarnedIncomeCreditSection();
        EXPECT_EQ(keys.Remaining(), 0u) << c.name;
        EXPECT_DOUBLE_EQ(Rec().earnedIncomeCredit, 1434 + c.extra) << c.name;
    }
}

TEST_F(EicSession, YearsOfBirthInRange) {
    Family(1, 7750);
    // 1899 and 1994 are not years of a child's birth; 0 is not a year for
    // the youngest child, but means none for the second; 1850 neither.
    Type("Y" "1899\r" "1994\r" "0\r" "1990\r" "1850\r" "1989\r");
    EXPECT_THROW(EarnedIncomeCreditSection(), ScriptExhausted);  // at the health insurance
    EXPECT_EQ(Rec().youngestChildBirthYear, 1990);
    EXPECT_EQ(Rec().secondChildBirthYear, 1989);
    EXPECT_TRUE(OnScreen("***Input Error..Try again..."));
    // Two children, 100 of health insurance under the curve's 465.
    Family(1, 7750);
    Type("Y" "1990\r" "1989\r" "100\r" "\r");
    EarnedIncomeCreditSection();
    EXPECT_EQ(keys.Remaining(), 0u);
    EXPECT_DOUBLE_EQ(Rec().earnedIncomeCredit, 1511 + 100);
}

TEST_F(CreditSections, BackingUpInAReviewPassesAnsweredQuestionsWithoutLooping) {
    HangGuard guard;
    // The qualification answered yes, no year of birth: both passed over
    // in HyperSpeed, the 'B' leaves the section.
    Fresh();
    Rec().filingStatus = 1;
    Rec().earnedIncome = Rec().adjustedGrossIncome = 7750;
    Rec().answerEicQualify = 'Y';
    State().hyperSpeed = 1;
    State().NavKey = 'B';
    EarnedIncomeCreditSection();
    EXPECT_EQ(State().NavKey, 'B');
    // The same for the prior-year minimum tax with nothing entered.
    Fresh();
    Rec().answerPriorYearMinTax = 'Y';
    State().hyperSpeed = 1;
    State().NavKey = 'B';
    PriorYearMinimumTaxCreditSection();
    EXPECT_EQ(State().NavKey, 'B');
}

TEST_F(CreditSections, BackingUpInThePriorYearFigures) {
    struct Case {
        const char* name;
        const char* keys;
        const char* last;  // the question asked again
    };
    const Case cases[] = {
        {"B at the carryforward: line 22", "Y" "0\r\r" "\r" "B", "line 22 of 1992 Form 6251"},
        {"B at line 22 without exclusion items: the exclusion items", "Y" "0\r\r" "B",
         "treated as exclusion items"},
        {"B at line 22 with them: line 12", "Y" "50000\r\r" "40000\r150000\r" "\r" "B", "line 12 of 1992"},
        {"B at line 21: line 12", "Y" "50000\r\r" "40000\r150000\r" "B", "line 12 of 1992"},
        {"B at line 13: the exclusion items", "Y" "50000\r\r" "40000\r" "B", "treated as exclusion items"},
    };
    for (const Case& c : cases) {
        Fresh();
        Type(c.keys);
        EXPECT_THROW(PriorYearMinimumTaxCreditSection(), ScriptExhausted) << c.name;
        const std::string screen = ScreenText();
        const size_t last = screen.rfind("Enter");
        ASSERT_NE(last, std::string::npos) << c.name;
        EXPECT_NE(screen.find(c.last, last), std::string::npos) << c.name << "\n" << screen;
    }
}

TEST_F(CreditSections, EscBeforeTheNumberOfQualifyingPersonsUsesTheNumberOnRecord) {
    // Expenses 6000 and two persons on record: the limit of two persons,
    // 4800 x 20%, whether Esc comes at the expenses or at the number.
    for (const std::string& script : {std::string(kEsc), "6000\r" + std::string(kEsc)}) {
        Fresh();
        Earner();
        State().NavKey = ' ';
        Rec().childCareExpensesPaid = 6000;
        Rec().qualifyingPersonCount = 2;
        Rec().regularTax = 3833;
        Type(script);
        ComputeChildCareCredit();
        EXPECT_DOUBLE_EQ(Rec().childCareCredit, 960);
    }
}

}  // namespace
}  // namespace credits_session_test

namespace credits_session_test {
namespace {

// Review/Print mode passes every question over with the answer on record;
// a certified interest above the total interest, or a rate that is no
// fraction, would then fail its check for ever. The mode ends with the
// insufficient-data note and the question is asked.
TEST_F(CreditSections, AReviewStopsAtAMortgageCertificateThatFailsItsCheck) {
    struct Case {
        const char* name;
        double certified, rate;
        const char* keys;
    };
    const Case cases[] = {
        {"certified interest above the interest paid", 5000, 0.2, "800\r\r\r\r\r"},
        {"a rate typed as a percentage", 800, 20, ".2\r\r\r\r"},
    };
    for (const Case& c : cases) {
        Fresh();
        HangGuard guard;
        TaxReturn& r = Rec();
        r.answerItemize = 'Y';
        r.mortgageInterestPaid = 1000;
        r.certifiedInterest = c.certified;
        r.certificateRate = c.rate;
        State().hyperSpeed = State().reviewPrintMode = 1;
        Type(c.keys);
        MortgageInterestCreditSection('N');
        EXPECT_EQ(keys.Remaining(), 0u) << c.name;
        EXPECT_EQ(State().reviewPrintMode, 0) << c.name << ": the review ends for the question";
        EXPECT_DOUBLE_EQ(r.certifiedInterest, 800) << c.name;
        EXPECT_DOUBLE_EQ(r.certificateRate, 0.2) << c.name;
        EXPECT_DOUBLE_EQ(r.mortgageCredits[0], 160) << c.name;
    }
}

}  // namespace
}  // namespace credits_session_test

/*
 * Checks the standard deduction both as plain arithmetic and through the interview that fills in
 * unknown facts. The first three tests call StandardDeductionAmount, CountAgedBlindItems and
 * DeductionUsed directly and compare them with hand-worked amounts. The session tests run
 * ComputeStandardDeduction on a fresh record with scripted keys. They then read back the record's
 * flags, standardDeduction and deduction, along with the key queue, NavKey and the screen, to see
 * which questions were asked and how 'B' and Esc leave.
 */
#include <gtest/gtest.h>

#include "estimator/standard_deduction.h"
#include "session.h"

namespace estimator_standard_deduction_test {
namespace {

// Each aged or blind item adds 700 for the married statuses and widow(er), and 900 for single and
// head of household. A claimable dependent gets the larger of 600 and earned income less half the
// SE tax counted for the status, never above the status's full amount.
TEST(StandardDeduction, ByStatusDependencyAgeAndBlindness) {
    struct Case {
        const char* name;
        int status;
        bool dependent;
        double earned, seTax0, seTax1;
        int items;
        double expected;
    };
    // Worked: the joint dependent has 2000 - (400 + 600) / 2 = 1500, while filing separately
    // counts only seTax0, giving 2000 - 200 = 1800.
    const Case cases[] = {
        {"single", 1, false, 30000, 0, 0, 0, 3700},
        {"married jointly", 2, false, 0, 0, 0, 0, 6200},
        {"married separately", 3, false, 0, 0, 0, 0, 3100},
        {"head of household", 4, false, 0, 0, 0, 0, 5450},
        {"widow(er) takes the joint amount", 5, false, 0, 0, 0, 0, 6200},
        {"dependent with little earned income", 1, true, 400, 0, 0, 0, 600},
        {"dependent: earned less half the SE tax", 1, true, 3000, 1000, 0, 0, 2500},
        {"dependent: capped at the full amount", 1, true, 5000, 1000, 0, 0, 3700},
        {"dependent, joint: half of both SE taxes", 2, true, 2000, 400, 600, 0, 1500},
        {"dependent, separate: the spouse's SE tax is not his", 3, true, 2000, 400, 600, 0, 1800},
        {"dependent, widow(er): half of both SE taxes", 5, true, 3000, 0, 2000, 0, 2000},
        {"dependent who is 65 and blind", 1, true, 400, 0, 0, 2, 600 + 1800},
        {"joint, both 65 and one blind", 2, false, 0, 0, 0, 3, 8300},
        {"head of household, 65 and blind", 4, false, 0, 0, 0, 2, 7250},
        {"separate, 65", 3, false, 0, 0, 0, 1, 3800},
        {"widow(er), blind", 5, false, 0, 0, 0, 1, 6900},
    };
    for (const Case& c : cases) {
        StandardDeductionFacts facts;
        facts.filingStatus = c.status;
        facts.canBeClaimedAsDependent = c.dependent;
        facts.earnedIncome = c.earned;
        facts.selfEmploymentTax[0] = c.seTax0;
        facts.selfEmploymentTax[1] = c.seTax1;
        facts.agedBlindItems = c.items;
        // value_or(-1) turns an unexpected empty result into a value no case expects, so it fails
        // the comparison instead of throwing.
        EXPECT_DOUBLE_EQ(StandardDeductionAmount(facts).value_or(-1), c.expected) << c.name;
    }
    // A status of -1 is undetermined, and then no amount is given at all.
    StandardDeductionFacts undetermined;
    undetermined.filingStatus = -1;
    EXPECT_FALSE(StandardDeductionAmount(undetermined).has_value());
}

// Flags are 1 for yes, 0 for no and -1 for unknown, and only 1 counts. For example, a separate
// filer claiming the spouse's exemption with age65 {1, -1} and blind {-1, 1} gets 2.
TEST(StandardDeduction, OnlyDeterminedFlagsAreItems) {
    struct Case {
        const char* name;
        int status;
        std::int16_t age65[2], blind[2];
        bool spouseExemption;  // a separate filer claims the spouse's exemption
        int items;
    };
    const Case cases[] = {
        {"single: the spouse does not count", 1, {1, 1}, {1, 1}, false, 2},
        {"joint: both persons", 2, {1, 1}, {1, 0}, false, 3},
        {"separate, spouse's exemption claimed: both persons", 3, {1, -1}, {-1, 1}, true, 2},
        {"separate, spouse's exemption not claimed: taxpayer only", 3, {1, 1}, {-1, 1}, false, 1},
        {"head of household: taxpayer only", 4, {0, 1}, {1, 1}, true, 1},
        {"widow(er): taxpayer only", 5, {1, 1}, {0, 1}, true, 1},
        {"unknown flags count nothing", 2, {-1, -1}, {-1, -1}, false, 0},
        {"unknown beside known", 2, {1, -1}, {0, -1}, false, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountAgedBlindItems(c.status, c.age65, c.blind, c.spouseExemption), c.items) << c.name;
}

// Whichever argument is larger wins, so 0 against 3700 still gives 3700.
TEST(StandardDeduction, TheLargerDeductionIsUsedWhateverTheChoice) {
    EXPECT_EQ(DeductionUsed(5000, 6200), 6200);
    EXPECT_EQ(DeductionUsed(7000, 6200), 7000);
    EXPECT_EQ(DeductionUsed(0, 3700), 3700);
}

class StandardDeductionSession : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        NewReturn();
    }
};

TEST_F(StandardDeductionSession, AsksDependencyAgeAndBlindnessWhileUnknown) {
    Rec().filingStatus = 2;
    Rec().earnedIncome = 50000;
    Rec().itemizedDeductions = 5000;
    // Taxpayer: not claimable, 70, not blind. Spouse: 66, blind.
    Type("N70\rN66\rY");
    ComputeStandardDeduction();
    EXPECT_EQ(Rec().notDependent[0], 1);
    EXPECT_EQ(Rec().age[0], 70);
    EXPECT_EQ(Rec().age65[0], 1);
    EXPECT_EQ(Rec().blind[0], 0);
    EXPECT_EQ(Rec().age65[1], 1);
    EXPECT_EQ(Rec().blind[1], 1);
    EXPECT_EQ(Rec().standardDeduction, 6200 + 3 * 700);
    EXPECT_EQ(Rec().deduction, 8300);
    EXPECT_EQ(keys.Remaining(), 0u);

    // Known now: asks nothing and gives the same.
    ComputeStandardDeduction();
    EXPECT_EQ(Rec().deduction, 8300);
}

TEST_F(StandardDeductionSession, AFlagLeftUnknownByEscDoesNotLowerTheDeduction) {
    Rec().filingStatus = 2;
    Rec().notDependent[0] = 1;
    Rec().age65[0] = 1;
    Rec().blind[0] = 0;
    // Esc at the spouse's age: the spouse's flags stay -1.
    Type(kEsc);
    ComputeStandardDeduction();
    EXPECT_EQ(Rec().age65[1], -1);
    EXPECT_EQ(Rec().blind[1], -1);
    // Only the taxpayer's age counts as an item: 6200 + 700.
    EXPECT_EQ(Rec().standardDeduction, 6200 + 700);
    EXPECT_EQ(Rec().deduction, 6900);
}

TEST_F(StandardDeductionSession, AnUndeterminedStatusKeepsTheStandardDeduction) {
    Rec().standardDeduction = 1234;
    Rec().itemizedDeductions = 1000;
    // The fresh record's status is undetermined, so 1234 stays, and the deduction, the larger of
    // 1234 and the 1000 itemized, is 1234.
    Type(kEsc);  // the filing status interview, when it asks, is left by Esc
    ComputeStandardDeduction();
    EXPECT_EQ(Rec().standardDeduction, 1234);
    EXPECT_EQ(Rec().deduction, 1234);
}

TEST_F(StandardDeductionSession, BAtAQuestionBacksOutInsteadOfAskingOn) {
    // Married filing jointly with nothing known: the questions are the
    // taxpayer's dependency, then each person's age and blindness. 'B' at
    // the blindness goes back to the age; 'B' at any other clears the
    // screen and leaves: no question follows it (the age and blindness
    // prompts would take the pending 'B' for no answer and ask), and
    // nothing is set.
    struct Case {
        const char* name;
        const char* keys;
    };
    const Case cases[] = {
        {"at the dependency", "B"},
        {"at the taxpayer's age", "NB"},
        {"at the taxpayer's blindness", "N40\rBB"},
        {"at the spouse's age", "N40\rNB"},
        {"at the spouse's blindness", "N40\rN41\rBB"},
    };
    for (const Case& c : cases) {
        // A fresh record and a neutral NavKey for each case keep a 'B' left by the previous case
        // from carrying over.
        NewReturn();
        State().NavKey = ' ';
        Rec().filingStatus = 2;
        Rec().standardDeduction = 1234;
        Rec().deduction = 1234;
        Type(c.keys);
        ComputeStandardDeduction();
        EXPECT_EQ(keys.Remaining(), 0u) << c.name;
        EXPECT_EQ(State().NavKey, 'B') << c.name;
        // npos here means the screen holds nothing but line breaks, so no prompt was drawn after
        // the 'B'.
        EXPECT_EQ(ScreenText().find_first_not_of('\n'), std::string::npos)
            << c.name << ": shown after the 'B':\n" << ScreenText();
        EXPECT_EQ(Rec().standardDeduction, 1234) << c.name;
        EXPECT_EQ(Rec().deduction, 1234) << c.name;
    }
}

}  // namespace
}  // namespace estimator_standard_deduction_test

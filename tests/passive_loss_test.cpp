// The passive activity loss limitation: the special allowance and its
// phase-out, the carryovers, and the question a married person filing
// separately is asked.
#include <gtest/gtest.h>

#include "income/income_interview.h"
#include "income/passive_loss.h"
#include "shell/prompts.h"
#include "session.h"

namespace passive_loss_test {
namespace {

struct Case {
    const char* name;
    double rentalIncome, rentalLosses, priorLoss, passiveIncome, passiveLosses;
    double modifiedIncome;
    AllowanceLimits limits;
    // Expected: allowable loss, rental carryover, passive carryover,
    // supplemental income (with nonpassive income 1000).
    double allowable, rentalCarryover, passiveCarryover, supplemental;
};

constexpr AllowanceLimits kSingle{150000, 25000};
constexpr AllowanceLimits kApart{75000, 12500};
constexpr AllowanceLimits kTogether{0, 0};

TEST(PassiveActivityLoss, AllowanceAndCarryovers) {
    const Case cases[] = {
        {"net passive income: nothing limited", 10000, 4000, 0, 500, 0, 80000, kSingle, 0, 0, 0, 7500},
        {"rental loss 30000 at 80000: the whole allowance", 0, 30000, 0, 0, 0, 80000, kSingle, 25000, 5000,
         5000, -24000},
        {"at 130000 half of the 20000 below the threshold", 0, 30000, 0, 0, 0, 130000, kSingle, 10000, 20000,
         20000, -9000},
        {"at the threshold: no allowance", 0, 30000, 0, 0, 0, 150000, kSingle, 0, 30000, 30000, 1000},
        {"above it: losses only up to passive income", 0, 30000, 0, 4000, 0, 200000, kSingle, 4000, 26000,
         26000, 1000},
        {"married filing separately, lived together", 0, 30000, 0, 0, 0, 40000, kTogether, 0, 30000, 30000,
         1000},
        {"married filing separately, apart, at 40000", 0, 30000, 0, 0, 0, 40000, kApart, 12500, 17500, 17500,
         -11500},
        {"apart, near the threshold", 0, 30000, 0, 0, 0, 70000, kApart, 2500, 27500, 27500, -1500},
        {"other passive income offsets first: 6000 to allow", 0, 10000, 0, 4000, 0, 80000, kSingle, 10000, 0, 0,
         -5000},
        {"rental income offsets the rental losses: no carryover that does not exist", 10000, 30000, 0, 0, 0,
         80000, kSingle, 30000, 0, 0, -19000},
        {"rentals at a net income, larger other passive losses: no allowance", 5000, 0, 0, 0, 8000, 80000,
         kSingle, 5000, 0, 3000, 1000},
        {"prior-year loss counts as rental loss", 0, 10000, 5000, 0, 0, 140000, kSingle, 5000, 10000, 10000,
         -4000},
        {"rental carryover never above the passive carryover", 0, 20000, 0, 15000, 0, 140000, kSingle, 20000, 0,
         0, -4000},
        {"a negative modified income counts as 0", 0, 30000, 0, 0, 0, -5000, kSingle, 25000, 5000, 5000, -24000},
    };
    for (const Case& c : cases) {
        PassiveLossInputs in;
        in.hasSupplementalIncome = true;
        in.activeRentalIncome = c.rentalIncome;
        in.activeRentalLosses = c.rentalLosses;
        in.priorRentalLoss = c.priorLoss;
        in.passiveIncome = c.passiveIncome;
        in.passiveLosses = c.passiveLosses;
        in.nonpassiveIncome = 1000;
        in.modifiedIncome = c.modifiedIncome;
        in.limits = c.limits;
        const PassiveLossResult out = ComputePassiveActivityLoss(in);
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(out.allowableLoss, c.allowable);
        EXPECT_DOUBLE_EQ(out.rentalCarryover, c.rentalCarryover);
        EXPECT_DOUBLE_EQ(out.passiveCarryover, c.passiveCarryover);
        EXPECT_DOUBLE_EQ(out.supplementalTotal, c.supplemental);
    }
}

TEST(PassiveActivityLoss, NothingWithoutSupplementalIncome) {
    PassiveLossInputs in;
    in.activeRentalLosses = 30000;
    in.nonpassiveIncome = 1000;
    in.limits = kSingle;
    const PassiveLossResult out = ComputePassiveActivityLoss(in);
    EXPECT_DOUBLE_EQ(out.allowableLoss, 0);
    EXPECT_DOUBLE_EQ(out.rentalCarryover, 0);
    EXPECT_DOUBLE_EQ(out.supplementalTotal, 0);
}

TEST(PassiveActivityLoss, LimitsByFilingStatus) {
    const struct {
        int status;
        char lived;
        double threshold, maximum;
    } cases[] = {
        {1, ' ', 150000, 25000}, {2, ' ', 150000, 25000}, {4, ' ', 150000, 25000}, {5, ' ', 150000, 25000},
        {3, 'N', 75000, 12500},  {3, 'Y', 0, 0},          {3, ' ', 0, 0},          {0, ' ', 0, 0},
        {6, ' ', 0, 0},          {-1, 'N', 0, 0},
    };
    for (const auto& c : cases) {
        const AllowanceLimits limits = SpecialAllowanceLimits(c.status, c.lived);
        EXPECT_DOUBLE_EQ(limits.threshold, c.threshold) << c.status << " " << c.lived;
        EXPECT_DOUBLE_EQ(limits.maximum, c.maximum) << c.status << " " << c.lived;
    }
}

// The routine on the record: its arguments, the return's income and the
// married-filing-separately question.
class PassiveLossLimit : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        NewReturn();
        TaxReturn& r = Rec();
        r.filingStatus = 1;
        r.answerSupplementalIncome = 'Y';
        r.earnedIncome = 90000;
        r.unearnedIncome = 20000;
        r.otherAdjustments = 10500;  // modified income 100000, the nonpassive income in it
        r.nonpassiveIncome = 500;
        State().NavKey = ' ';
    }
    void Limit(double rentalIncome, double rentalLosses, double prior, double passiveIncome, double passiveLosses) {
        TaxReturn& r = Rec();
        PassiveActivityLossLimit(rentalIncome, rentalLosses, prior, passiveIncome, passiveLosses,
                                 r.allowablePassiveLoss, r.rentalLossCarryover, r.passiveLossCarryover,
                                 r.supplementalIncome);
    }
};

TEST_F(PassiveLossLimit, WorksFromItsArgumentsNotTheRegularTotals) {
    TaxReturn& r = Rec();
    // Regular totals on record that differ from what the caller passes,
    // as when the minimum tax limits its own.
    r.rentalLosses = 90000;
    r.priorYearRentalLoss = 7000;
    r.otherPassiveLosses = 3000;
    Limit(0, 30000, 0, 0, 0);
    EXPECT_DOUBLE_EQ(r.allowablePassiveLoss, 25000);
    EXPECT_DOUBLE_EQ(r.rentalLossCarryover, 5000);
    EXPECT_DOUBLE_EQ(r.passiveLossCarryover, 5000);
    EXPECT_DOUBLE_EQ(r.supplementalIncome, -24500);
    EXPECT_EQ(keys.Remaining(), 0u);
}

TEST_F(PassiveLossLimit, ModifiedIncomeIsEarnedAndUnearnedLessOtherAdjustments) {
    Rec().unearnedIncome = 50000;  // modified income 130000
    Limit(0, 30000, 0, 0, 0);
    EXPECT_DOUBLE_EQ(Rec().allowablePassiveLoss, 10000);
}

TEST(PassiveActivityLoss, ModifiedIncomeIsTheAdjustedGrossIncomeWithoutThePassiveLoss) {
    // unearnedIncome as the callers leave it: without the supplemental
    // income, the taxable benefits and the bond exclusion, so none of
    // those count; the IRA deduction is not among the adjustments here.
    struct Case {
        const char* name;
        double earned, unearned, nonpassive, seTax, keogh, other, modified;
    };
    const Case cases[] = {
        {"wages and interest", 140000, 5000, 0, 0, 0, 0, 145000},
        {"royalties and other nonpassive income count", 140000, 0, 20000, 0, 0, 0, 160000},
        {"a nonpassive loss counts too", 140000, 0, -15000, 0, 0, 0, 125000},
        {"half the SE tax and the Keogh/SEP come off", 120000, 0, 0, 9000, 6000, 0, 109500},
        {"the other adjustments come off", 100000, 0, 0, 0, 0, 2500, 97500},
        {"never below 0", 1000, 0, -5000, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        TaxReturn r{};
        r.earnedIncome = c.earned;
        r.unearnedIncome = c.unearned;
        r.nonpassiveIncome = c.nonpassive;
        r.selfEmploymentTax[0] = c.seTax;
        r.keoghSepDeduction = c.keogh;
        r.otherAdjustments = c.other;
        EXPECT_DOUBLE_EQ(ModifiedIncomeForAllowance(r), c.modified) << c.name;
    }
}

TEST_F(PassiveLossLimit, EscLeavesTheResultsAlone) {
    Rec().supplementalIncome = 1234;
    State().NavKey = kKeyEsc;
    Limit(0, 30000, 0, 0, 0);
    EXPECT_DOUBLE_EQ(Rec().supplementalIncome, 1234);
}

TEST_F(PassiveLossLimit, MarriedFilingSeparatelyIsAskedOnlyWithARentalLoss) {
    TaxReturn& r = Rec();
    r.filingStatus = 3;
    r.unearnedIncome = -50000;  // modified income 30000
    // Apart all year: 12500 at most.
    Type("N");
    Limit(0, 30000, 0, 0, 0);
    EXPECT_EQ(r.answerLivedWithSpouse, 'N');
    EXPECT_DOUBLE_EQ(r.allowablePassiveLoss, 12500);
    EXPECT_EQ(keys.Remaining(), 0u);

    // Together at any time: none; the remembered answer is the default.
    Type("Y");
    Limit(0, 30000, 0, 0, 0);
    EXPECT_DOUBLE_EQ(r.allowablePassiveLoss, 0);
    EXPECT_DOUBLE_EQ(r.passiveLossCarryover, 30000);

    // Net passive income: no question (a key asked for would end the
    // script).
    EXPECT_NO_THROW(Limit(5000, 3000, 0, 0, 0));
    EXPECT_DOUBLE_EQ(r.supplementalIncome, 2500);

    // 'B' leaves no allowance for the pass and the key for the caller.
    r.answerLivedWithSpouse = 'N';
    Type("B");
    Limit(0, 30000, 0, 0, 0);
    EXPECT_TRUE(BackedUp());
    EXPECT_DOUBLE_EQ(r.allowablePassiveLoss, 0);
    EXPECT_EQ(r.answerLivedWithSpouse, 'N');
}

// Through the income interview: a landlord married filing separately is
// asked when the totals are formed, after the adjustments, and the
// supplemental summary that follows the IRA question shows the allowance
// of the answer.
TEST_F(PassiveLossLimit, MarriedFilingSeparatelyLandlordThroughTheIncomeInterview) {
    const std::string upToTheQuestion =
        "40000\r" "\r\r\r\r\r"     // wages only
        "\r"                      // no dependent care benefits
        "\r\r\r" "\r" "\r" "\r"    // no interest, dividends, capital gains, 4797 gains, pension
        "Y" "12000\r" "\r" "110000\r" "1990\r" "3\r" "50000\r" "365\r" "Y" "18000\r"
        "\r" "\r" "\r\r" "\r"       // no second rental, royalty, partnership amounts
        "\r"                        // the depreciation notice
        "\r\r\r\r\r"                // no benefits, gambling, other income, loss, refund
        "\r\r";                     // no adjustments
    NewReturn();
    Rec().filingStatus = 3;
    State().NavKey = ' ';
    Type(upToTheQuestion + "N" "\r" "\r" "\r\r");
    RunIncomeInterview();
    EXPECT_EQ(keys.Remaining(), 0u);
    const TaxReturn& r = Rec();
    // Apart all year, modified income 40000: the 10000 loss is allowed.
    EXPECT_DOUBLE_EQ(r.allowablePassiveLoss, 10000);
    EXPECT_DOUBLE_EQ(r.supplementalIncome, -10000);
    EXPECT_DOUBLE_EQ(r.adjustedGrossIncome, 30000);
    EXPECT_EQ(r.incomeSectionState, 1);

    // B at the question goes back to the adjustments.
    NewReturn();
    Rec().filingStatus = 3;
    State().NavKey = ' ';
    Type(upToTheQuestion + "B");
    EXPECT_THROW(RunIncomeInterview(), ScriptExhausted);
    EXPECT_TRUE(OnScreen("Keogh retirement plan"));
    EXPECT_FALSE(OnScreen("SUPPLEMENTAL INCOME SUMMARY"));
}

}  // namespace
}  // namespace passive_loss_test

// Form 8615, the tax of a child under 14 at the parent's rate: the lines
// by case, and when the form applies.
#include <gtest/gtest.h>

#include "data/tax_year_constants.h"
#include "estimator/form_8615.h"

namespace form_8615_test {
namespace {

TEST(Form8615, TheChildsTaxAtTheParentsRateNeverBelowTheChildsOwn) {
    struct Case {
        const char* name;
        double investment, taxable, own;
        int parentStatus;
        double parentTaxable;
        double netUnearned, line13, line15, tax, parentsRate;
    };
    // The net unearned income is expected as the investment income less 1200, at most the taxable
    // income. line13 taxes it at the parent's rate (3800 x 0.28 = 1064), line15 taxes the rest at
    // the child's 15% (600 x 0.15 = 90), and the tax is their sum unless the child's own tax is
    // higher.
    const Case cases[] = {
        // 3800 at 28% and 600 at 15%.
        {"joint parents at 60000", 5000, 4400, 660, kMarriedJoint, 60000, 3800, 1064, 90, 1154, 0.28},
        // 20000 + 3800 crosses the single parent's 22100: 2100 x 15% + 1700 x 28%.
        {"a single parent across a bracket", 5000, 4400, 660, kSingle, 20000, 3800, 791, 90, 881, 0.28},
        // The parent's rate is the child's: the child's own tax, no higher.
        {"a parent in the 15% bracket", 5000, 4400, 660, kSingle, 0, 3800, 570, 90, 660, 0},
        {"taxable income below line 3: line 5 is the taxable income", 5000, 2000, 300, kMarriedJoint, 60000, 2000,
         560, 0, 560, 0.28},
        {"investment income of 1200: the child's own tax", 1200, 600, 90, kMarriedJoint, 60000, 0, 0, 0, 90, 0},
        {"no taxable income", 5000, 0, 0, kMarriedJoint, 60000, 0, 0, 0, 0, 0},
        {"a parent's status never given: the child's own tax", 5000, 4400, 660, 0, 60000, 0, 0, 0, 660, 0},
        {"a negative parent's income counts as 0", 5000, 4400, 660, kSingle, -500, 3800, 570, 90, 660, 0},
    };
    for (const Case& c : cases) {
        Form8615Inputs in;
        // The child is always single here, so only the parent's status and income vary.
        in.childFilingStatus = kSingle;
        in.investmentIncome = c.investment;
        in.childTaxableIncome = c.taxable;
        in.childOwnTax = c.own;
        in.parentFilingStatus = c.parentStatus;
        in.parentTaxableIncome = c.parentTaxable;
        const Form8615 f = ComputeForm8615(in);
        EXPECT_DOUBLE_EQ(f.netUnearnedIncome, c.netUnearned) << c.name;
        EXPECT_NEAR(f.line13, c.line13, 1e-9) << c.name;
        EXPECT_NEAR(f.line15, c.line15, 1e-9) << c.name;
        EXPECT_DOUBLE_EQ(f.line17, c.own) << c.name;
        EXPECT_NEAR(f.tax, c.tax, 1e-9) << c.name;
        EXPECT_DOUBLE_EQ(f.parentsRate, c.parentsRate) << c.name;
    }
}

TEST(Form8615, AppliesToAClaimedChildUnderFourteenWithInvestmentIncomeAbove1200) {
    struct Case {
        const char* name;
        double age;
        std::int16_t notDependent;
        double unearned;
        bool applies;
    };
    // The cases expect the form only for an age that is given and under 14, notDependent exactly
    // 0, and unearned income strictly above 1200. A -1 age or dependency, named as not given or
    // not settled, is refused.
    const Case cases[] = {
        {"12, claimed, 5000", 12, 0, 5000, true},
        {"13, claimed, just above 1200", 13, 0, 1200.01, true},
        {"exactly 1200", 12, 0, 1200, false},
        {"14 at the year's end", 14, 0, 5000, false},
        {"age never given", -1, 0, 5000, false},
        {"nobody can claim the child", 12, 1, 5000, false},
        {"dependency not yet settled", 12, -1, 5000, false},
    };
    for (const Case& c : cases) {
        TaxReturn r{};
        r.age[0] = c.age;
        r.notDependent[0] = c.notDependent;
        r.unearnedIncome = c.unearned;
        EXPECT_EQ(Form8615Applies(r), c.applies) << c.name;
    }
}

}  // namespace
}  // namespace form_8615_test
